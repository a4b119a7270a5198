#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/context/context.h"
#include "core/context/disposable_list.h"
#include "core/events/event.h"

namespace zavudu {

class HttpCommandTask;

/// Pings several addresses at once and tells the first that answers with a non-empty body. Once
/// every ping has come back empty, it raises `CheckFailed`.
class HttpUrlChecker : public DisposableList {
 public:
  /// A silent checker logs its failure instead of reporting it.
  HttpUrlChecker(Ref<Context> context, bool silent);
  ~HttpUrlChecker() override;

  /// Pings every non-empty address; an empty list raises nothing.
  void CheckUrls(const std::vector<std::string>& urls);
  void SendPing(const std::string& url);

  Event<const std::string&> UrlReceived;
  Event<> CheckFailed;

 protected:
  void OnDispose() override;

 private:
  void HandlePingCompleted(HttpCommandTask& task);
  void DisposePings();

  bool silent_ = false;
  int missedChecksCounter_ = 0;
  int checksCounter_ = 0;
  std::vector<std::unique_ptr<HttpCommandTask>> tasks_;
  Ref<Context> context_;
};

}  // namespace zavudu
