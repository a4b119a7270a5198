#pragma once

#include <string>

#include "core/ownership.h"

namespace zavudu {

/// Asks for what the console needs before its preferences file is opened.
class IPermissionHelper {
 public:
  virtual ~IPermissionHelper() = default;
  /// Calls back once asked, whatever the answers.
  virtual void Ask(Action callback) = 0;
  /// The folder of the preferences file.
  virtual std::string GetPath() const = 0;
};

/// Needs no permission; the file lies in the data folder. What the desktop uses.
class DefaultPermissionHelper final : public IPermissionHelper {
 public:
  void Ask(Action callback) override { callback(); }
  std::string GetPath() const override;
};

}  // namespace zavudu
