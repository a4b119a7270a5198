#pragma once

#include <optional>
#include <string>

#include "core/context/context_instance.h"

namespace zavudu {

/// The content version held on the device: the newer of the one in the download cache and the
/// packaged one. Made by its users for their context.
class LocalDeployUtils : public ContextBound {
 public:
  /// The preference key of the developer's version override.
  static constexpr char LOCAL_DEPLOY_VERSION[] = "localDeployVersion";
  /// A second switch beside the developer switch of the same name.
  static inline bool useLocalDeployVersion = false;

  explicit LocalDeployUtils(Ref<Context> owner) { Init(std::move(owner)); }

  /// The override, when either switch is on and one is stored.
  static std::optional<std::string> TryGetDebugDeploy();
  /// Stores the override. A developer method.
  static void SetLocalDeployVersion(const std::string& version);

  /// Nothing in the `Online` mode, or without a local version.
  std::optional<std::string> TryGetLocalDeploy() const;
  /// The newer of the cached and the packaged version; empty with neither.
  std::string GetLocalVersion() const;
  /// The version of the content file written last into the download cache. Only a version folder
  /// that holds its content file counts, so a half-fetched version is never taken.
  std::optional<std::string> GetCachedVersion() const;
  /// The version of the packaged-assets database.
  std::optional<std::string> GetStreamedVersion() const;
};

}  // namespace zavudu
