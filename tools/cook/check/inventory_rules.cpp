#include "cook/check/inventory_rules.h"

#include "cook/check/rows.h"

namespace zavudu::cook {
namespace {

/// The element types of each bonus, in order.
std::map<int64_t, std::vector<int64_t>> ElementsOfBonuses(const CookedData& data) {
  std::map<int64_t, std::vector<int64_t>> elements;
  ForEachRow(data, "bonus_elements", [&](const AuthoredRow& row) {
    elements[Number(row, "bonus")].push_back(Number(row, "type"));
  });
  return elements;
}

int64_t ItemElementType(const CookedData& data) {
  int64_t id = -1;
  ForEachRow(data, "bonus_element_type", [&](const AuthoredRow& row) {
    const engine::DataNode* title = row.cooked.Find("tech_title");
    if (title && title->AsText() == "item") id = row.id;
  });
  return id;
}

/// The armory rolls each row's bonus once to find what it sells, and takes only a lone item.
void CheckShelfBonuses(CookedData& data) {
  const auto elements = ElementsOfBonuses(data);
  const int64_t item = ItemElementType(data);
  ForEachRow(data, "inventory_item", [&](const AuthoredRow& row) {
    const auto found = elements.find(Number(row, "bonus"));
    const bool one = found != elements.end() && found->second.size() == 1;
    if (!one || found->second.front() != item)
      data.problems.Add(row.source, "its bonus must yield exactly one item");
  });
}

void CheckDefaultWeapons(CookedData& data) {
  std::set<int64_t> armed;
  ForEachRow(data, "inventory_item", [&](const AuthoredRow& row) {
    if (Number(row, "default_item") == 1) armed.insert(Number(row, "inventory_tab"));
  });
  std::set<int64_t> named;
  ForEachRow(data, "weapon_types", [&](const AuthoredRow& row) {
    const int64_t tab = Number(row, "inventory_tab");
    if (tab == 0 || armed.contains(tab) || !named.insert(tab).second) return;
    data.problems.Add(row.source, fmt::format("its inventory tab {} has no default item", tab));
  });
}

/// A trial sells the armory row of its bonus, and is skipped when there is none.
void CheckTrials(CookedData& data) {
  std::set<int64_t> sold;
  ForEachRow(data, "inventory_item",
             [&](const AuthoredRow& row) { sold.insert(Number(row, "bonus")); });
  ForEachRow(data, "weapon_try", [&](const AuthoredRow& row) {
    if (!sold.contains(Number(row, "bonus")))
      data.problems.Add(row.source,
                        "no \"inventory_item\" sells its bonus, so it is never offered");
  });
}

}  // namespace

void CheckInventory(CookedData& data) {
  CheckShelfBonuses(data);
  CheckDefaultWeapons(data);
  CheckTrials(data);
}

}  // namespace zavudu::cook
