/*
 * Turns version texts into single integers that can be compared and stepped, and builds deploy
 * file paths from them. Nearly everything passes through `Parse`, which reports malformed text and
 * answers with no parts; each caller then picks its own fallback, such as -1 or "1.1.1".
 */
#include "core/versions/version_util.h"

#include <algorithm>
#include <vector>

#include "core/config/compile_constants.h"
#include "core/errors/exc.h"
#include "core/log/log.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu::VersionUtil {
namespace {

/// Unsigned, so that a huge part wraps in the code.
using Parts = std::vector<uint32_t>;

/// Empty, after a report, unless there are at least `least` parts and all are numbers.
Parts Parse(std::string_view version, size_t least = 3) {
  try {
    Parts parts;
    for (const std::string& part : Split(version, '.')) {
      // Rejects signs and inner spaces, as in "1.-2.3". An empty part passes this test and is left
      // to `ParseInt`.
      if (!std::ranges::all_of(part, IsDigit)) throw FormatError("a part is not a number");
      parts.push_back(static_cast<uint32_t>(ParseInt(part)));
    }
    if (parts.size() < least) throw FormatError("a part is missing");
    return parts;
  } catch (const FormatError& error) {
    Exc::Report(ExcMap::RUNTIME_ERROR, {}, {}, Format("Unable to parse version {0}", version),
                error);
    return {};
  }
}

}  // namespace

int32_t StringToInt(std::string_view version) {
  // An empty text gives -1 without a report; malformed text is reported by `Parse`.
  const Parts parts = version.empty() ? Parts() : Parse(Trim(version));
  if (parts.empty()) return -1;
  // "1.2.3" gives 10000000 + 20000 + 3 = 10020003. Codes sort like versions only while the second
  // part stays below 1000 and the third below 10000. Parts after the third are ignored.
  return static_cast<int32_t>(parts[0] * MainScale + parts[1] * MajorScale + parts[2]);
}

std::string IntToString(int32_t value) {
  const int32_t rest = value % MainScale;
  return Format("{0}.{1}.{2}", value / MainScale, rest / MajorScale, rest % MajorScale);
}

int32_t StringToBundleCode(std::string_view version) {
  Parts parts = Parse(Trim(version));
  if (parts.empty()) return -1;
  parts.resize(4);
  return static_cast<int32_t>(parts[0] * BundleMainScale + parts[1] * BundleMajorScale +
                              parts[2] * BundleMinorScale + parts[3]);
}

std::string GetThreePartsVersion(std::string_view version) {
  const std::vector<std::string> parts = Split(Trim(version), '.');
  // Too few parts is answered without a report; an empty text goes on to `Parse`, which reports
  // it.
  if (parts.size() < 4 && !Trim(version).empty()) return "1.1.1";
  if (Parse(Trim(version), 4).empty()) return "1.1.1";
  return Format("{0}{1}.{2}.{3}", parts[0], parts[1], parts[2], parts[3]);
}

bool IsCurrentNew(std::string_view a, std::string_view b) {
  // Compares codes, not characters: "1.10.0" (10100000) is newer than "1.9.5" (10090005).
  return b.empty() || (!a.empty() && StringToInt(a) >= StringToInt(b));
}

std::string PickNew(std::string_view a, std::string_view b) {
  return std::string(IsCurrentNew(a, b) ? a : b);
}

void PickNewTest(std::string_view a, std::string_view b) { Log::Info("{0}", PickNew(a, b)); }

std::string Up(std::string_view version, int32_t scale) {
  // Adding to the code carries over: `UpMinor("1.2.9999")` goes from 10029999 to 10030000, which
  // is "1.3.0". The 64-bit sum cannot overflow before the cast.
  return IntToString(static_cast<int32_t>(int64_t{StringToInt(version)} + scale));
}

std::string Set(std::string_view version, int32_t scale, int32_t value) {
  const Parts parts = Parse(version);
  if (parts.empty()) return std::string(version);
  const auto term = [&](size_t index, int32_t ownScale) {
    // With `MajorScale` and 50000, "1.2.3" becomes 10000000 + 50000 + 3, so "1.5.3". A scale that
    // matches no term changes nothing.
    return ownScale == scale ? static_cast<uint32_t>(value)
                             : parts[index] * static_cast<uint32_t>(ownScale);
  };
  return IntToString(
      static_cast<int32_t>(term(0, MainScale) + term(1, MajorScale) + term(2, MinorScale)));
}

std::string DeployDirectory() { return ToLower(CompileConstants::CONTENT_TYPE) + "/deploy"; }

std::string GetSettingsUrl(std::string_view version, std::string_view lang,
                           std::optional<std::string_view> type) {
  // One numeric part is enough here, and the text is used untrimmed.
  if (Parse(version, 1).empty()) return {};
  // An absent `type` adds the bundle type, while an empty one adds nothing: "en" with an empty
  // type ends in "_en" and the extension.
  return Format("{0}/{1}/deploy_{1}_{2}{3}.{4}", DeployDirectory(), version, lang,
                type ? std::string(*type) : Format("_{0}", CompileConstants::BUNDLE_TYPE),
                CompileConstants::DEPLOY_PROTOBUFF ? "pb" : "amf3");
}

}  // namespace zavudu::VersionUtil
