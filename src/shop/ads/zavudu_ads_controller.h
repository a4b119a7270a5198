#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

/// The level's switch of ads: while a subscription runs, no ad is to be shown.
class IZavuduAdsController {
 public:
  virtual ~IZavuduAdsController() = default;
  virtual bool SubscribedNoAds() const = 0;
  virtual void SetSubscribedNoAds(bool subscribed) = 0;
};

class ZavuduAdsController final : public SharedObject, public IZavuduAdsController {
 public:
  bool SubscribedNoAds() const override { return subscribedNoAds_; }
  void SetSubscribedNoAds(bool subscribed) override { subscribedNoAds_ = subscribed; }

 private:
  bool subscribedNoAds_ = false;
};

}  // namespace zavudu
