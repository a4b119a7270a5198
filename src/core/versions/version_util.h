#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Version texts: "main.major.minor" for content, four parts for a client build. A text that is not
/// just digits and single dots, or that lacks a part, is reported as "RUNTIME_ERROR".
namespace zavudu::VersionUtil {

inline constexpr int32_t MainScale = 10000000;
inline constexpr int32_t MajorScale = 10000;
inline constexpr int32_t MinorScale = 1;
inline constexpr int32_t BundleMainScale = 10000000;
inline constexpr int32_t BundleMajorScale = 100000;
inline constexpr int32_t BundleMinorScale = 1000;

/// The code of the first three parts; -1 for an empty text and for one that does not parse.
int32_t StringToInt(std::string_view version);
std::string IntToString(int32_t value);
/// The code of a client version of three or four parts; -1 when it does not parse.
int32_t StringToBundleCode(std::string_view version);

/// How a client version is shown: "1.2.3.4" gives "12.3.4", and fewer parts give "1.1.1".
std::string GetThreePartsVersion(std::string_view version);

/// `a` is at least as new as `b`. An empty text is the oldest.
bool IsCurrentNew(std::string_view a, std::string_view b);
/// `a` wins a tie.
std::string PickNew(std::string_view a, std::string_view b);
/// Logs the pick. A developer method.
void PickNewTest(std::string_view a, std::string_view b);

/// Adds `scale` to the code.
std::string Up(std::string_view version, int32_t scale);
inline std::string UpMinor(std::string_view version) { return Up(version, MinorScale); }
inline std::string UpMajor(std::string_view version) { return Up(version, MajorScale); }
/// Replaces the part of that scale; `value` is already multiplied by it.
std::string Set(std::string_view version, int32_t scale, int32_t value);

/// "prod/deploy".
std::string DeployDirectory();

/// The relative path of a deploy file: with neither `lang` nor `type` the content file
/// ("prod/deploy/1.2.3/deploy_1.2.3__android_atc.amf3"), with a language and an empty `type` that
/// language's file. The version comes from a server and ends up in a file path, so a malformed one
/// is reported and gives empty text.
std::string GetSettingsUrl(std::string_view version, std::string_view lang = {},
                           std::optional<std::string_view> type = std::nullopt);

}  // namespace zavudu::VersionUtil
