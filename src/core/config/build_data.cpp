/*
 * Lists the fields of the build configuration records by name, and derives a build's title and
 * colour from its platform and target. The outer records add their vectors as single fields, while
 * the element types list their own members.
 */
#include "core/config/build_data.h"

#include "engine/data/field_types.h"

namespace zavudu {

// The names are strings apart from the members, so renaming a member does not change its field
// name.
void BuildDataHolder::Fields(engine::FieldList& fields) {
  fields.Add("platform", platform);
  fields.Add("target", target);
  fields.Add("bundleIdentifier", bundleIdentifier);
  fields.Add("productName", productName);
  fields.Add("define", define);
  fields.Add("iconNew", iconNew);
  fields.Add("development", development);
  fields.Add("dontClearBuildFolder", dontClearBuildFolder);
  fields.Add("includeSymbols", includeSymbols);
  fields.Add("logOnly", logOnly);
  fields.Add("facebookAppIndex", facebookAppIndex);
  fields.Add("useApkExpansionFiles", useApkExpansionFiles);
  fields.Add("minSdkVersion", minSdkVersion);
  fields.Add("firebaseConfigPath", firebaseConfigPath);
  fields.Add("gradle", gradle);
  fields.Add("buildApkPerCpuArchitecture", buildApkPerCpuArchitecture);
  fields.Add("overrideArchitecture", overrideArchitecture);
  fields.Add("nativeCodeBuild", nativeCodeBuild);
  fields.Add("appBundle", appBundle);
}

// Every platform but iOS is titled Android, and every target but Prod and Dev is titled Test, so a
// new enum value needs its own case here. A default record gives "Android Test".
std::string BuildDataHolder::title() const {
  const std::string platformName = platform == BuildPlatform::iOS ? "iOS" : "Android";
  if (target == Target::Prod) return platformName + " Prod";
  return platformName + (target == Target::Dev ? " Dev" : " Test");
}

// Splits the targets as `title` does, with Test as the remaining case; keep the two in step.
std::string BuildDataHolder::GetColorString() const {
  if (target == Target::Prod) return "c31112";
  return target == Target::Dev ? "000099" : "5ABD22";
}

void BuildDataHolders::Fields(engine::FieldList& fields) {
  fields.Add("teamcityName", teamcityName);
  fields.Add("company", company);
  fields.Add("holders", holders);
}

void ProjectsDefineSettings::Project::Fields(engine::FieldList& fields) {
  fields.Add("name", name);
  fields.Add("id", id);
  fields.Add("engine", engine);
  fields.Add("commonDefines", commonDefines);
  fields.Add("debugDefines", debugDefines);
  fields.Add("releaseDefines", releaseDefines);
}

void ProjectsDefineSettings::Fields(engine::FieldList& fields) { fields.Add("projects", projects); }

}  // namespace zavudu
