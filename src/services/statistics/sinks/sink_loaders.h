#pragma once

#include "core/registry/plugin_loader.h"

namespace zavudu {

class TypeRegistry;

namespace FirebaseModule {
/// Starts Firebase and its crash reports at start; its sink once the deploy is loaded.
class FacebookLoader final : public IPluginLoader {
 public:
  void Execute(Context& context) override;
  void OnDeployLoaded(Context& context) override;
};
}  // namespace FirebaseModule

namespace FacebookModule {
/// Starts Facebook at start; its sink once the deploy is loaded.
class FacebookLoader final : public IPluginLoader {
 public:
  void Execute(Context& context) override;
  void OnDeployLoaded(Context& context) override;
};
}  // namespace FacebookModule

/// Starts the attribution service at start; its sink once the deploy is loaded.
class AppsflyerLoader final : public IPluginLoader {
 public:
  void Execute(Context& context) override;
  void OnDeployLoaded(Context& context) override;
};

/// Passes ad revenue on to Firebase.
class FirebaseAdImpressionLoader final : public IPluginLoader {
 public:
  void OnDeployLoaded(Context& context) override;
};

/// Starts the attribution service's ad-revenue module, and passes ad revenue on to it.
class AppsflyerAdRevenueLoader final : public IPluginLoader {
 public:
  void Execute(Context& context) override;
  void OnDeployLoaded(Context& context) override;
};

/// The advertising identifier's loader. The identifier needs no set-up and no permission here, so
/// it takes part in start-up and does nothing in either step.
class IdfaLoader final : public IPluginLoader {};

/// Adds the loaders of the outside analytics services.
void RegisterSinkLoaders(TypeRegistry& registry);

}  // namespace zavudu
