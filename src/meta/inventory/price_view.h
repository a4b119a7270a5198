#pragma once

#include <string>

namespace zavudu {

class Context;
class MoneyBatch;
struct LabelIconHierarchy;

/// The price's last value: its amount, with its currency's icon when the currency row has one.
void ShowPrice(LabelIconHierarchy& view, const MoneyBatch& price, Context& context);
/// A text in place of an amount, such as an offer's price; the icon is hidden.
void ShowPriceText(LabelIconHierarchy& view, const std::string& text);

}  // namespace zavudu
