/*
 * Asks the store for a review in two steps. A Request starts the review flow as soon as it is
 * constructed, and its callback launches the flow once the first step reports no error. An error
 * at either step is logged and ends the attempt.
 */
#include "services/review/rate_app.h"

#include "core/log/log.h"

namespace zavudu {

class AndroidRateAppPlatform::Request final : public Tracked {
 public:
  explicit Request(Ref<IReviewSdk> sdk) : sdk_(std::move(sdk)) {
    sdk_->RequestReviewFlow({this, &Request::Launch});
  }

  // The SDK interface has no cancel call; the callbacks are bound to this object, so marking it
  // gone ends the wait.
  void Dispose() { MarkGone(); }

 private:
  void Launch(const std::string& error) {
    if (!error.empty()) return Log::Error("Error while requesting Android app review: {0}", error);
    sdk_->LaunchReviewFlow({this, &Request::End});
  }

  void End(const std::string& error) {
    if (!error.empty()) return Log::Error("Error in request Android app review flow: {0}", error);
    Log::Info("AndroidRateAppPlatform review successfully requested");
  }

  Ref<IReviewSdk> sdk_;
};

void AndroidRateAppPlatform::RequestReview(Context& context) {
  if (request_) request_->Dispose();
  request_ =
      context.AddDisposable(std::make_unique<Request>(context.GetSharedObject<IReviewSdk>()));
}

void RateAppManager::RequestReview() {
  Log::Info("Requesting app review");
  platform_.RequestReview(*context);
}

}  // namespace zavudu
