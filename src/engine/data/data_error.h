#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Something wrong with authored data or an asset. Each line of the text is one fault, starting
/// with its file and place.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Gathers faults so that an author sees all of them at once.
class DataErrors {
 public:
  /// Runs `body`, keeping any `DataError` that it throws.
  template <class Body>
  void Try(Body&& body) {
    try {
      body();
    } catch (const DataError& error) {
      if (!text_.empty()) text_ += '\n';
      text_ += error.what();
    }
  }

  void ThrowIfAny() const {
    if (!text_.empty()) throw DataError(text_);
  }

 private:
  std::string text_;
};

}  // namespace engine
