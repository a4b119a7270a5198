#pragma once

#include <cstdint>

#include "core/config/compile_constants.h"

/// The status codes that the servers and the transport speak of.
namespace zavudu::HttpStatus {

inline constexpr int64_t SUCCESS = 0;
inline constexpr int64_t OK = 200;
inline constexpr int64_t STATUS_UNAUTHORIZED = 401;
inline constexpr int64_t NOT_FOUND = 404;
inline constexpr int64_t HTTP_DOUBLE_LOGIN = 409;
inline constexpr int64_t STATUS_GONE = 410;
inline constexpr int64_t INTERNAL_SERVER_ERROR = 500;
inline constexpr int64_t HTTP_STATUS_SERVICE_UNAVAILABLE = 503;
inline constexpr int64_t GATEWAY_TIMEOUT = 504;
inline constexpr int64_t TIME_ACCURACY_OUT_OF_RANGE = 10007;
inline constexpr int64_t SHARED_LOGIC_RELOADING = 10011;
inline constexpr int64_t WWW_ERROR = 100500;

/// A retry would get the same answer.
constexpr bool NoRetryRequired(int64_t code) {
  return code == STATUS_UNAUTHORIZED || code == NOT_FOUND || code == HTTP_DOUBLE_LOGIN ||
         code == INTERNAL_SERVER_ERROR;
}
constexpr bool IsSuccess(int64_t code) { return code == OK || code == SUCCESS; }
constexpr bool IsFallback404(int64_t code) {
  return code == NOT_FOUND && !CompileConstants::RELEASE;
}
constexpr bool IsHandled(int64_t code) {
  return code == STATUS_UNAUTHORIZED || IsFallback404(code);
}

}  // namespace zavudu::HttpStatus
