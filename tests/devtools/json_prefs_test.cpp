/*
 * Checks how the preferences are written to their file and read back from it. Load picks the
 * folder and reads the file there, and after that a setter or DeleteKey that changes something
 * writes the whole file at once, with no separate save. The tests therefore look at the file right
 * after a call, or load a second JsonPrefs from the same folder.
 */
#include "devtools/console/json_prefs.h"

#include <gtest/gtest.h>

#include <clocale>

#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

class JsonPrefsTest : public CoreTest {
 protected:
  std::string Folder() const { return engine::DataFolder(); }
  std::string File() const { return Folder() + "/ZavududebugPrefs.txt"; }
  void Write(std::string_view text) const { engine::WriteFileAtomically(File(), text); }
  std::string Read() const { return engine::ReadFile(File()); }

  JsonPrefs prefs_;
};

TEST_F(JsonPrefsTest, WritesCompactTextWhateverTheLocale) {
  const char* oldLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  prefs_.Load(Folder());
  prefs_.SetFloat("DebugMethodCallerUiscale", 0.75f);
  prefs_.SetBool("on", true);
  prefs_.SetInt("count", -3);
  // German numbers have a decimal comma, so text formatted by the locale would hold 0,75 here.
  // Keys and values are two parallel arrays in the order of setting, and every value is stored as
  // a string.
  EXPECT_EQ(Read(),
            R"({"keys":["DebugMethodCallerUiscale","on","count"],"values":["0.75","True","-3"]})");
  JsonPrefs again;
  again.Load(Folder());
  EXPECT_EQ(again.GetFloat("DebugMethodCallerUiscale"), 0.75f);
  EXPECT_TRUE(again.GetBool("on"));
  EXPECT_EQ(again.GetInt("count"), -3);
  EXPECT_EQ(again.GetString("missing"), "");
  EXPECT_EQ(again.GetInt("missing"), 0);
  std::setlocale(LC_NUMERIC, oldLocale ? oldLocale : "C");
}

TEST_F(JsonPrefsTest, WritesOnlyWhenSomethingChanges) {
  prefs_.Load(Folder());
  prefs_.SetString("filter", "set");
  // With the file gone, any further write would bring it back, which shows that setting an equal
  // value or deleting an absent key writes nothing.
  engine::RemoveFile(File());
  prefs_.SetString("filter", "set");
  prefs_.DeleteKey("absent");
  EXPECT_FALSE(engine::FileExists(File()));
  prefs_.DeleteKey("filter");
  EXPECT_EQ(Read(), R"({"keys":[],"values":[]})");
}

TEST_F(JsonPrefsTest, ReadsAnEditedFileSafely) {
  struct Case {
    std::string_view file;
    std::string_view key;
    std::string_view value;
  };
  // The last of two equal keys wins, a key without a value at its index reads as empty, and text
  // that is cut off or of the wrong shape gives no keys.
  const Case cases[] = {
      {R"({"keys":["a","a"],"values":["1","2"]})", "a", "2"},
      {R"({"keys":["a","b"],"values":["1"]})", "a", "1"},
      {R"({"keys":["a","b"],"values":["1"]})", "b", ""},
      {R"({"keys":["a"],)", "a", ""},
      {R"({"keys":"a","values":[]})", "a", ""},
  };
  for (const Case& each : cases) {
    Write(each.file);
    JsonPrefs prefs;
    prefs.Load(Folder());
    EXPECT_EQ(prefs.GetString(std::string(each.key)), each.value) << each.file;
  }
  TakeLog();
}

TEST_F(JsonPrefsTest, AnEmptyFolderKeepsTheFileAlreadyLoaded) {
  const std::string other = Folder() + "/other";
  prefs_.Load(other);
  prefs_.SetInt("x", 1);
  // An empty folder changes neither the path nor the values, however often it is given.
  prefs_.Load({});
  prefs_.Load({});
  EXPECT_EQ(prefs_.Path(), other + "/ZavududebugPrefs.txt");
  EXPECT_EQ(prefs_.GetInt("x"), 1);
}

}  // namespace
}  // namespace zavudu::testing
