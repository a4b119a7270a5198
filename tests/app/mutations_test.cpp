// Every kind of file that reaches the game from outside, mutated by seed, goes through the reader
// that the game uses for it. Each mutant must load or fail with an exception (which the game
// reports); a crash, a sanitizer finding or a hang fails the run. `ZAVUDU_MUTATIONS` sets the
// number of mutants of each kind (default 40); the seed of mutant n is n, so a failure names the
// seed that repeats it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "assets/scale_tables/scale_table_model.h"
#include "assets/tables/scale_table_entry.h"
#include "content/patches/patch_utils_tree_format.h"
#include "content/settings/settings_binding.h"
#include "content/store/content.h"
#include "content/store/deploy_manager.h"
#include "content/store/language_file.h"
#include "core/context/context.h"
#include "core/storage/key_value_data_holder.h"
#include "core/versions/content_version_info.h"
#include "engine/assets/bundle.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "model/save/save_serializers.h"
#include "model/save/save_system_controller.h"
#include "model/store/abstract_shared_model.h"
#include "model/store/shared_model_manager.h"
#include "support/app/game_test.h"
#include "support/engine/temp_folder.h"
#include "ui/framework/consent/gdpr_controller.h"

namespace zavudu::testing {
namespace {

namespace fs = std::filesystem;

// Unset gives 40. `atoi` turns text that is not a number into 0, and `max` lifts that to 1, so
// "0", "-5" and "abc" each still run one mutant.
int MutantsPerKind() {
  const char* count = std::getenv("ZAVUDU_MUTATIONS");
  return count ? std::max(1, std::atoi(count)) : 40;
}

/// The one file in `folder` whose name starts with `prefix`.
fs::path FindFile(const fs::path& folder, std::string_view prefix) {
  // Directory order is unspecified, so the prefix must match a single file for a stable sample; an
  // empty prefix takes whichever entry comes first. No match gives an empty path.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(prefix)) return entry.path();
  }
  return {};
}

/// One to four edits of the sample: bit flips, telling bytes, cuts, repeats and insertions.
std::string Mutate(std::string bytes, uint32_t seed) {
  // The whole mutant follows from this generator, so the same sample and seed repeat it under the
  // same standard library; the distributions may draw differently under another.
  std::mt19937 random(seed);
  // An index from 0 to size - 1. Size 0 is answered apart, because size - 1 would wrap round to
  // the largest `size_t`.
  const auto at = [&](size_t size) {
    return size == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, size - 1)(random);
  };
  // An array of single chars, not a string literal: no terminator is added, so `sizeof` is exactly
  // the number of choices.
  static constexpr char kTelling[] = {'\0', '\x7f', '\x80', '\xff', '"', '{', '[', ',', '9', '-'};
  const int edits = std::uniform_int_distribution(1, 4)(random);
  for (int edit = 0; edit < edits; ++edit) {
    // Drawn anew for each edit, since the one before may have changed the size or emptied the
    // string.
    const size_t position = at(bytes.size());
    // Stops at the end of the bytes: with 10 bytes, position 7 and a draw of 20, the length is 3.
    const size_t length = std::min<size_t>(bytes.size() - position, 1 + at(64));
    switch (std::uniform_int_distribution(0, 5)(random)) {
      case 0:
        // Flips one of the byte's eight bits: a draw of 5 gives the mask 0x20, which turns 'A'
        // into 'a'.
        if (!bytes.empty()) bytes[position] ^= char(1 << at(8));
        break;
      case 1:
        if (!bytes.empty()) bytes[position] = kTelling[at(sizeof(kTelling))];
        break;
      case 2: bytes.erase(position, length); break;
      // `substr` copies the piece first, and the copy lands just before the original: "abcd" at
      // position 1 with length 2 becomes "abcbcd".
      case 3: bytes.insert(position, bytes.substr(position, length)); break;
      // Keeps the first `position` bytes; position 0 leaves nothing, which is why the byte edits
      // above check for empty.
      case 4: bytes.resize(position); break;
      default:
        // Inserts one to eight random bytes, even into an empty string. `begin()` is taken again
        // on each pass because an insertion may move the buffer.
        for (size_t n = 1 + at(8); n > 0; --n)
          bytes.insert(bytes.begin() + position, char(random()));
    }
  }
  return bytes;
}

/// A kind of outside file: its sample, and what the game does with one.
struct Kind {
  std::string name;
  std::string sample;
  // Refuses by throwing a `std::exception`; returning counts as loaded. It must accept the
  // unchanged sample.
  std::function<void(const std::string&)> read;
};

// Each test starts its own game, and the kinds within one test share it.
class MutationsTest : public GameTest {
 protected:
  void SetUp() override {
    StartGame();
    // A fatal failure here keeps the test body from running.
    ASSERT_TRUE(
        StepUntil([this] { return bool(Permanent()->TryGetSharedObject<GDPRController>()); }, 600));
    TakeReports();
  }

  /// Runs every mutant of `kind`; a mutant that throws is a clear refusal.
  void Run(const Kind& kind) {
    ASSERT_FALSE(kind.sample.empty()) << "no sample of " << kind.name;
    // The unchanged sample goes first, outside the `try`: a sample that its reader no longer
    // accepts fails the test, instead of having all its mutants pass as refusals.
    kind.read(kind.sample);
    int loaded = 0;
    // Seeds run from 1 to the count inclusive, so a larger count keeps the earlier mutants and
    // adds new ones.
    for (int seed = 1; seed <= MutantsPerKind(); ++seed) {
      SCOPED_TRACE(kind.name + " seed " + std::to_string(seed));
      try {
        // Anything thrown that is not a `std::exception` escapes the handler and fails the test.
        kind.read(Mutate(kind.sample, uint32_t(seed)));
        ++loaded;
      } catch (const std::exception&) {
      }
      TakeReports();
    }
    std::printf("%s: %d of %d mutants loaded, the rest were refused\n", kind.name.c_str(), loaded,
                MutantsPerKind());
  }

  fs::path Deploy() const {
    return fs::path(engine::PackageFolder()) / "prod" / "deploy" / "1.0.0";
  }

  engine::testing::TempFolder temp_;
};

TEST_F(MutationsTest, DeployAndLanguageFiles) {
  const std::shared_ptr<IAssemblyScanner> scanner = Root().assemblyScanner;
  Run({"deploy", engine::ReadFile(FindFile(Deploy(), "deploy_1.0.0__")),
       [&](const std::string& bytes) {
         // New content and context for each mutant, so one that fails halfway leaves nothing in
         // them for the next.
         auto content = std::make_shared<Content>();
         Context context("mutant", content, scanner);
         DeployManager(context).Deserialize(bytes);
         BindSettingsAndContent(*content, *scanner);
       }});
  // One underscore and "en" pick the language file; the deploy file above has two underscores
  // after the version.
  Run({"language", engine::ReadFile(FindFile(Deploy(), "deploy_1.0.0_en")),
       [](const std::string& bytes) { ReadLanguageFile(bytes); }});
}

TEST_F(MutationsTest, VersionInfoAndPatch) {
  Run({"version info",
       R"({"deploy": "1.0.3", "deploy_min": "1.0.1", "env": "Prod", "api_url": "http://127.0.0.1:1/",
           "content_urls": ["http://127.0.0.1:1/", "http://127.0.0.1:2/"],
           "bundle_builds": [{"build": "1.0", "build_min": "0.9", "pf": "android", "maintenance": 0}],
           "patches": [{"version": "1.0.3", "url": "p/1.json"}]})",
       [](const std::string& text) { ContentVersionInfo::Parse(text); }});
  Run({"patch",
       R"({"version": "p1", "format": 2, "money": {"1": {"tech_title": "coin", "is_hard": 1},
           "2": "null", "9": {"id": 9}}, "sound_groups": {"11": {"avoid_overlay": "1"}}})",
       [this](const std::string& text) {
         PatchUtilsTreeFormat(*Permanent()).ApplyPatch(std::string_view(text));
       }});
}

TEST_F(MutationsTest, SaveAndKeyValueRecord) {
  const Ref<SaveSystemController> save = Permanent()->GetSharedObject<SaveSystemController>();
  const Ref<ISharedModelManager> model = Permanent()->GetSharedObject<ISharedModelManager>();
  Run({"save", save->GetSerializedData(), [&](const std::string& text) {
         // The whole text is parsed before the first write, so a mutant refused here never reaches
         // `Write`.
         const auto messages = SaveSystem::JsonSaveSerializer().Parse(text, *model);
         // Lives to the end of the lambda, so it spans every `Write` and is also released when one
         // throws.
         const ModelWriteScope writable;
         for (const SharedModelMessage& message : messages) message.Write(*model);
       }});
  Run({"key/value record",
       R"({"data": {"Boolean": {"GDPRAccepted": true}, "Int32": {"event_counter": 3},
           "String": {"FIRST_LAUNCH_DATE": "2026-12-28T10:00:00Z"}}})",
       [](const std::string& text) {
         const KeyValueDataHolder holder = KeyValueDataHolder::Parse(text);
         holder.Find("Boolean", "GDPRAccepted");
         KeyValueDataHolder::Parse(holder.ToJson());
       }});
}

TEST_F(MutationsTest, BundleAndScaleTable) {
  const fs::path content = fs::path(engine::PackageFolder()) / "content";
  Run({"bundle", engine::ReadFile(FindFile(content / "effects" / "bundle", "")),
       [](const std::string& bytes) {
         const auto bundle = engine::Bundle::FromMemory(bytes);
         for (const std::string& name : bundle->FileNames()) bundle->ReadFile(name);
       }});
  const auto& rows = Permanent()->FindContent()->GetSorted<ScaleTableEntry>();
  // The reader below dereferences `rows.front()`, which needs at least one row.
  ASSERT_FALSE(rows.empty());
  const fs::path path = fs::path(temp_.Path()) / "scale.csv";
  Run({"scale table", engine::ReadFile(FindFile(content / "scale_table" / "file", "")),
       [&](const std::string& text) {
         // The temporary stream closes at the end of this statement, so the file is complete
         // before the model gets its path. Opening it truncates the previous mutant, and binary
         // mode keeps the bytes unchanged.
         std::ofstream(path, std::ios::binary) << text;
         ScaleTableModel(Permanent()->FindContent(), *rows.front(), path.string());
       }});
}

}  // namespace
}  // namespace zavudu::testing
