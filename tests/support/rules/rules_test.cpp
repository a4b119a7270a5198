/*
 * Loads a small economy, changes money through a command as play would, and reads balances, time
 * and reports back from the shared objects.
 */
#include "support/rules/rules_test.h"

#include "model/money/money_commands.h"
#include "model/money/money_utils.h"

namespace zavudu::testing {

void RulesTest::LoadRules(std::string_view tables) {
  // The fixed part ends in a comma, so `tables` must be one or more members without a trailing
  // comma.
  LoadContent(R"({
    "money": [{"id": 2, "title": "Bucks"}, {"id": 3, "title": "Crystals"}],
    "bonus_element_type": [
      {"id": 1, "tech_title": "money", "group_on_receive": 1, "sort": 2},
      {"id": 2, "tech_title": "item", "sort": 1},
      {"id": 3, "tech_title": "bonus"}, {"id": 4, "tech_title": "no_ads"}],)" +
              std::string(tables) + "}");
}

void RulesTest::Give(int32_t currency, int32_t amount) {
  Run(AddMoneyCommand{.Id = currency, .Value = amount});
}

int32_t RulesTest::Balance(int32_t currency) { return MoneyUtils::GetValue(Model(), currency); }

int32_t RulesTest::Now() { return permanent_->GetSharedObject<ITimeManager>()->CurrentTimestamp(); }

void RulesTest::SetNow(int32_t timestamp) {
  permanent_->GetSharedObject<ITimeManager>()->SetTime(timestamp);
}

std::string RulesTest::TakeTitles() {
  std::string titles;
  // Titles "a" and "b" give "a | b"; no reports give an empty string.
  for (const ExceptionArgs& report : TakeReports())
    titles += (titles.empty() ? "" : " | ") + report.title;
  return titles;
}

}  // namespace zavudu::testing
