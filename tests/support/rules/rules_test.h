#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/rules/model_test.h"

namespace zavudu::testing {

/// `ModelTest` for the rules of commands.
class RulesTest : public ModelTest {
 protected:
  enum Currency : int32_t { kBucks = 2, kCrystals = 3 };
  /// The element types of `LoadRules`, for reading the tables of a test.
  enum ElementType : int32_t { kMoneyType = 1, kItemType = 2, kBonusType = 3, kNoAdsType = 4 };

  /// Loads these members of a content object, with the two currencies and the four element types.
  void LoadRules(std::string_view tables = R"("rarity": [])");

  void Give(int32_t currency, int32_t amount);
  int32_t Balance(int32_t currency);
  int32_t Now();
  void SetNow(int32_t timestamp);

  template <class T>
  bool Run(T command) {
    return Commands().Add(std::move(command))->Accepted();
  }
  /// Runs a command that must be refused, and answers the titles of its reports.
  template <class T>
  std::string Refusal(T command) {
    EXPECT_EQ(Commands().Add(std::move(command))->Status, CommandStatus::Refused);
    return TakeTitles();
  }
  /// Of the reports since the last call, with " | " between them.
  std::string TakeTitles();
};

}  // namespace zavudu::testing
