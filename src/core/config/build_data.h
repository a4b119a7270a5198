#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class FieldList;
}

// Configuration assets that describe builds to a build pipeline; the running game reads neither.

namespace zavudu {

struct BuildDataHolder {
  enum class BuildPlatform { Android, iOS };
  enum class Target { Test, Prod, Dev };

  void Fields(engine::FieldList& fields);

  /// "Android Prod".
  std::string title() const;
  /// The target's colour as six hex digits.
  std::string GetColorString() const;

  BuildPlatform platform = BuildPlatform::Android;
  Target target = Target::Test;
  std::string bundleIdentifier;
  std::string productName;
  std::string define;
  /// The name of a texture.
  std::string iconNew;
  bool development = false;
  bool dontClearBuildFolder = false;
  bool includeSymbols = false;
  bool logOnly = false;
  int32_t facebookAppIndex = 0;
  bool useApkExpansionFiles = false;
  std::string minSdkVersion;
  std::string firebaseConfigPath;
  bool gradle = false;
  bool buildApkPerCpuArchitecture = false;
  int32_t overrideArchitecture = 0;
  bool nativeCodeBuild = false;
  bool appBundle = false;
};

struct BuildDataHolders {
  enum class Company { Vornhelm };

  void Fields(engine::FieldList& fields);

  /// The name of the build server's configuration.
  std::string teamcityName;
  Company company = Company::Vornhelm;
  std::vector<BuildDataHolder> holders;
};

/// The compile defines of each project: for every build, for development and for release.
struct ProjectsDefineSettings {
  struct Project {
    void Fields(engine::FieldList& fields);

    std::string name;
    int32_t id = 0;
    bool engine = false;
    std::vector<std::string> commonDefines;
    std::vector<std::string> debugDefines;
    std::vector<std::string> releaseDefines;
  };

  void Fields(engine::FieldList& fields);

  std::vector<Project> projects;
};

}  // namespace zavudu
