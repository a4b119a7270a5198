/*
 * Joins the tabs' separate providers into one service that answers for a tab and forwards updates.
 * Providers are created from the registry, keyed by tab value, and each gets its key as `Index`;
 * when one raises its event, that index is turned back into the tab, and the badge is worked out
 * afresh.
 */
#include "meta/menu/main_menu_notifications_provider.h"

#include "core/context/context.h"
#include "core/registry/assembly_scanner_utils.h"

namespace zavudu {

void MainMenuNotificationsProvider::Initialize() {
  providers_ = AssemblyScannerUtils::CreateInstancesMap<MainMenuButtonNotificationsProvider>(
      *context->assemblyScanner);
  for (auto& [tab, provider] : providers_) {
    provider->Init(*context, tab);
    // The map owns the providers, but their own subscriptions end through `Dispose`, which is tied
    // to this object here.
    AddDisposable(*provider);
    AddDisposable(
        provider->OnUpdated.Subscribe(this, &MainMenuNotificationsProvider::HandleProviderUpdated));
  }
}

MainMenuButtonNotificationsProvider* MainMenuNotificationsProvider::TryGetProvider(Tab tab) const {
  const auto* provider = providers_.Find(static_cast<int>(tab));
  return provider ? provider->get() : nullptr;
}

bool MainMenuNotificationsProvider::HasNotification(Tab tab) {
  MainMenuButtonNotificationsProvider* provider = TryGetProvider(tab);
  // The order matters: the city provider's `IsLocked` collects the model that its
  // `HasNotifications` reads.
  return provider && !IsLocked(tab) && provider->HasNotifications();
}

bool MainMenuNotificationsProvider::IsLocked(Tab tab, std::string& message,
                                             std::string& requirement) {
  // Cleared here as well, since a tab without a provider returns before any provider could clear
  // them.
  message.clear();
  requirement.clear();
  MainMenuButtonNotificationsProvider* provider = TryGetProvider(tab);
  return provider && provider->IsLocked(message, requirement);
}

bool MainMenuNotificationsProvider::IsLocked(Tab tab) {
  std::string message;
  std::string requirement;
  return IsLocked(tab, message, requirement);
}

void MainMenuNotificationsProvider::Update(Tab tab) {
  if (MainMenuButtonNotificationsProvider* provider = TryGetProvider(tab)) provider->InvokeUpdate();
}

void MainMenuNotificationsProvider::HandleProviderUpdated(
    MainMenuButtonNotificationsProvider& provider) {
  const Tab tab = static_cast<Tab>(provider.Index);
  OnUpdated.SafeInvoke(tab, HasNotification(tab));
}

}  // namespace zavudu
