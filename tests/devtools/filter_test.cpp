/*
 * Checks which items the console's text filter lets through, in what order, and what it marks in
 * them. Found sets the filter's text, hands it pointers into items_ and returns the hashes in the
 * order the filter gave, so the expectations cover order as well as membership. The text stays set
 * afterwards, and a later MarkItem marks by whatever the last Found left there.
 */
#include <gtest/gtest.h>

#include "devtools/console/debug_runtime_layout.h"
#include "devtools/console/filter_utility.h"
#include "devtools/console/json_prefs.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

struct Item {
  std::string hash;
};

class FilterTest : public CoreTest {
 protected:
  std::vector<std::string> Found(std::string text) {
    filter_.SetValue(std::move(text));
    std::vector<Item*> all;
    for (Item& item : items_) all.push_back(&item);
    std::vector<std::string> found;
    for (Item* item :
         filter_.Filter<Item>(all, [](const Item& i) -> const std::string& { return i.hash; })) {
      found.push_back(item->hash);
    }
    return found;
  }

  DebugRuntimeLayout layout_;
  JsonPrefs prefs_;
  FilterUtility filter_{{root_.get(), true, &layout_, &prefs_}, "filter"};
  std::vector<Item> items_ = {{"setting"}, {"moneydebug.addmoney"}, {"money add"}, {"reset"}};
};

TEST_F(FilterTest, FindsByTheSameKeysInEitherLayout) {
  EXPECT_EQ(Found("Set"), (std::vector<std::string>{"setting", "reset"}));
  // These Cyrillic letters are on the same keys of a Russian layout as "Set" on a Latin one.
  EXPECT_EQ(Found("Ыуе"), (std::vector<std::string>{"setting", "reset"}));
  EXPECT_EQ(Found("ыуе"), (std::vector<std::string>{"setting", "reset"}));
  EXPECT_EQ(filter_.MarkItem("Setting"), "<b>Set</b>ting");
}

TEST_F(FilterTest, WholeTextMatchesComeBeforeMatchesOfEveryWord) {
  EXPECT_EQ(Found("add money"), (std::vector<std::string>{"moneydebug.addmoney", "money add"}));
  // Only "money add" holds this text whole, so it overtakes the item listed before it. With "add
  // money" neither item holds the whole text, both match word by word, and the order of items_
  // stays.
  EXPECT_EQ(Found("money add"), (std::vector<std::string>{"money add", "moneydebug.addmoney"}));
  EXPECT_EQ(filter_.MarkItem("MoneyDebug.AddMoney"), "<b>Money</b>Debug.<b>Add</b><b>Money</b>");
}

TEST_F(FilterTest, ABlankTextLetsEverythingThroughAndMarksNothing) {
  EXPECT_EQ(Found("  ").size(), items_.size());
  EXPECT_EQ(filter_.MarkItem("Setting"), "Setting");
}

TEST_F(FilterTest, CaseFoldingWorksOnCodePoints) {
  // Each of these Cyrillic letters takes two bytes in UTF-8, so folding case byte by byte would
  // miss the match.
  items_ = {{"щит"}, {"straße"}};
  EXPECT_EQ(Found("ЩИТ"), (std::vector<std::string>{"щит"}));
  EXPECT_EQ(filter_.MarkItem("Щит"), "<b>Щит</b>");
}

}  // namespace
}  // namespace zavudu::testing
