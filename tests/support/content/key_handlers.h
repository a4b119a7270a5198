#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/context/context_instance.h"
#include "core/errors/exception_handlers.h"

namespace zavudu::testing {

/// Stands in for the exception manager where only the handlers of keys matter: every report of a
/// key reaches its handlers, last added first, until one takes it.
class KeyHandlers final : public SharedObjectWithDisposeFlagCheck, public IExceptionHandlers {
 public:
  void AddHandler(ExceptionHandler handler, const std::vector<std::string>& keys) override;
  void RemoveHandler(const ExceptionHandler& handler) override;

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  void Handle(ExceptionArgs args);

  std::map<std::string, std::vector<ExceptionHandler>, std::less<>> handlers_;
};

}  // namespace zavudu::testing
