#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

/// The store's review flow. A service of the root context.
class IReviewSdk {
 public:
  /// Called on a later frame with the name of an error code; empty on success.
  using Done = Delegate<void(std::string error)>;

  virtual ~IReviewSdk() = default;
  virtual void RequestReviewFlow(Done done) = 0;
  virtual void LaunchReviewFlow(Done done) = 0;
};

/// Asks the player to rate the game. Found through the type registry. The request goes on even if
/// this object does not.
class IRateAppPlatform {
 public:
  virtual ~IRateAppPlatform() = default;
  virtual void RequestReview(Context& context) = 0;
};

class AndroidRateAppPlatform final : public IRateAppPlatform {
 public:
  /// Ends an earlier request of this object that is still waiting.
  void RequestReview(Context& context) override;

 private:
  class Request;
  Ref<Request> request_;
};

class RateAppManager final : public SharedObject {
 public:
  void RequestReview();

 private:
  AndroidRateAppPlatform platform_;
};

}  // namespace zavudu
