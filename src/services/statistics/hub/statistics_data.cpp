/*
 * Looks up event rows in the bound content, and falls back to the decimal code as a name when
 * there is no row.
 */
#include "services/statistics/hub/statistics_data.h"

#include "content/store/content.h"
#include "core/errors/exc.h"
#include "foundation/text/format.h"

namespace zavudu {

bool StatisticsData::IsInitialized() const {
  return context->content && context->content->TryGetMap(typeid(StatEventsEntry));
}

RowRef<StatEventsEntry> StatisticsData::TryGetSetting(int32_t code) const {
  return IsInitialized() ? context->content->Get<StatEventsEntry>(code) : nullptr;
}

std::string StatisticsData::GetName(int32_t code) const {
  if (const auto row = TryGetSetting(code)) return row->Name;
  // Reported just when the catalogue is bound, as before that every code lacks a row. For code 99
  // and rows 2 and 4 the text ends in "2,4,".
  if (IsInitialized()) {
    std::string title = Format("GetName {0} Not contained in ", code);
    for (const auto& row : context->content->GetMap<StatEventsEntry>()) {
      title += Format("{0},", row->Id);
    }
    Exc::Report(ExcMap::RUNTIME_WARNING, title);
  }
  return std::to_string(code);
}

}  // namespace zavudu
