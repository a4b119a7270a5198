#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

/// The message of a caught exception; empty for none.
std::string MessageOf(const std::exception_ptr& error);

/// How work on another thread ended: with a value (`Outcome<>` has none) or with an exception.
template <class T = std::monostate>
class Outcome {
 public:
  explicit Outcome(T value) : value_(std::move(value)) {}
  explicit Outcome(std::exception_ptr error) : error_(std::move(error)) {}

  bool Ok() const { return !error_; }
  /// Empty when all went well.
  std::string Error() const { return MessageOf(error_); }

  /// Throws what the work threw. The value may be moved out.
  T& Value() {
    if (error_) std::rethrow_exception(error_);
    return *value_;
  }

 private:
  std::optional<T> value_;
  std::exception_ptr error_;
};

}  // namespace engine
