#pragma once

#include <string>
#include <vector>

namespace engine {
class FieldList;
}

namespace zavudu {

/// The addresses of one content environment.
struct ServerConfigData {
  void Fields(engine::FieldList& fields);

  /// One of the environment names of `CompileConstants`.
  std::string Server{};
  /// Complete addresses of the version info, tried in order.
  std::vector<std::string> versionUrls{};
  /// One more base address, to which "versions.info" is appended.
  std::string versionURL{};
  /// The content server; may hold several addresses separated by ";".
  std::string contentURL{};
  /// The web service of the starting-characters tool.
  std::string adminURL{};
  std::string moduleURL{};
  std::string statisticsURL{};
};

/// A configuration asset; see `ProjectConfigs`.
struct ServerConfig {
  void Fields(engine::FieldList& fields);

  /// The first entry for the build's environment; null when there is none.
  const ServerConfigData* GetData() const;

  // The fields of that entry. No address is ever guessed: without one these throw
  // `std::runtime_error`.
  const std::vector<std::string>& versionUrls() const { return Data().versionUrls; }
  const std::string& versionURL() const { return Data().versionURL; }
  const std::string& contentURL() const { return Data().contentURL; }
  const std::string& adminURL() const { return Data().adminURL; }
  const std::string& moduleURL() const { return Data().moduleURL; }

  std::vector<ServerConfigData> Configs;

 private:
  const ServerConfigData& Data() const;
};

/// A configuration asset; see `ProjectConfigs`.
struct ProjectSettingsConfig {
  void Fields(engine::FieldList& fields);

  std::string additionalDefines;
  /// The page that the options window's privacy button opens.
  std::string privacyPolicyUrl;
};

}  // namespace zavudu
