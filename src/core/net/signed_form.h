#pragma once

#include <string>
#include <string_view>

#include "engine/net/web_form.h"

// A form for the maker's servers starts with "sig", "ts" and, when there is a command, "cmd". The
// signature is the MD5 of command, time stamp and key. An empty `newKey` means `SigningKey()`.

namespace zavudu {

/// The 8 characters shared with the servers: the environment's ZAVUDU_SIGNING_KEY, or the key of a
/// local host. It is never sent or logged.
std::string SigningKey();

/// What "sig" must hold.
std::string Signature(std::string_view cmd, std::string_view timeStamp, std::string_view key);

/// For the game server's API.
namespace HttpUtils {

/// Stamped with Unix seconds.
engine::WebForm GetForm(std::string_view cmd = {}, std::string_view newKey = {});

}  // namespace HttpUtils

/// For the content server's reports.
namespace ContentStandard {

/// Stamped with `GetTimeStamp()`.
engine::WebForm GetForm(std::string_view cmd = {}, std::string_view newKey = {});

/// The local time as "yyyyMMddHHmmssffff".
std::string GetTimeStamp();

}  // namespace ContentStandard
}  // namespace zavudu
