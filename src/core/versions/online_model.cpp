/*
 * Chooses the start mode and folds the connection flag and the content flag into `valid`.
 * `Initialize` subscribes `UpdateValid` to both flags before it sets them, so `valid` follows from
 * their changes and is not set anywhere else here.
 */
#include "core/versions/online_model.h"

#include "core/config/compile_constants.h"
#include "core/versions/deploy_loader_developer_settings.h"

namespace zavudu {

OnlineModel::Mode OnlineModel::GetDefaultMode() const {
  using Switches = DeployLoaderDeveloperSettings;
  // Developer switches win over the editor and release defaults. With several on, the first in
  // this order decides: `lazyOnline` beats `offlineDeploy`.
  if (Switches::lazyOnline) return Mode::LazyOnlineAnyNew;
  if (Switches::lazyOnlineCritOnly) return Mode::LazyOnlineCritOnly;
  if (Switches::offlineDeploy) return Mode::Offline;
  if (context->editor || CompileConstants::EDITOR) return Mode::Online;
  return CompileConstants::RELEASE ? Mode::LazyOnlineCritOnly : Mode::LazyOnlineAnyNew;
}

void OnlineModel::Initialize() {
  mode = GetDefaultMode();
  hasInternetConnection.SubscribeChanged(this, &OnlineModel::UpdateValid);
  hasActualDeploy.SubscribeChanged(this, &OnlineModel::UpdateValid);

  hasActualDeploy.log = true;
  hasActualDeploy.debugName = "hasActualDeploy";
  hasInternetConnection.Set(true);
  hasInternetConnection.log = true;
  hasInternetConnection.debugName = "hasInternetConnection";
  hasActualDeploy.Set(true);
}

void OnlineModel::UpdateValid() {
  valid.Set(hasActualDeploy.Value() && hasInternetConnection.Value());
}

void OnlineModel::DisposeIfInitialized() {
  valid.Dispose();
  hasInternetConnection.Dispose();
  hasActualDeploy.Dispose();
}

}  // namespace zavudu
