/*
 * Does the arithmetic of amounts and of batches keyed by currency id. Additions to a batch end in
 * `Add(type, amount)`, which keeps out amounts below 1 and currencies without a row, and which
 * keeps `LastValue` in step.
 */
#include "model/money/money_batch.h"

#include <stdexcept>

#include "engine/math/scalar.h"
#include "foundation/numbers/saturating.h"
#include "foundation/text/format.h"

namespace zavudu {

void MoneyValue::Add(int32_t amount) {
  if (amount > 0) Value = SaturatingAdd(Value, amount);
}

void MoneyValue::Add(const MoneyValue& other) {
  if (Type() != other.Type()) {
    throw std::invalid_argument(Format("type mismatch {0} => {1}", Type(), other.Type()));
  }
  Value = SaturatingAdd(Value, other.Value);
}

void MoneyValue::Multiply(float multiplier) {
  // 25 times 1.5 is 37.5 and is stored as 37.
  if (multiplier >= 0) Value = engine::FloorToInt(static_cast<float>(Value) * multiplier);
}

MoneyValue MoneyValue::operator*(int32_t multiplier) const {
  return {link, SaturatingMultiply(Value, multiplier)};
}

std::string MoneyValue::ToString() const {
  return Format("{0} {1}", link ? link->Title() : "", Value);
}

MoneyBatch::MoneyBatch(const std::vector<MoneyValue>& resources) {
  for (const MoneyValue& money : resources) Add(money);
}

MoneyBatch::MoneyBatch(const RowRef<MoneyBatchEntry>& entry) {
  if (!entry) return;
  for (const auto& element : entry->Element) Add(element->Money, element->Amount);
}

void MoneyBatch::Add(const CachedContentLink<MoneyEntry>& type, int32_t amount) {
  if (amount < 1 || !type) return;
  // Makes a zero entry only for a new currency; a known one keeps its amount and its place in the
  // order.
  Values.TryAdd(type.Id(), {type, 0});
  MoneyValue& stored = Values.At(type.Id());
  stored.Add(amount);
  // Copied after the sum, so it holds the total: adding 10 and then 5 of one currency leaves 15
  // here.
  LastValue = stored;
}

void MoneyBatch::Add(const MoneyBatch& batch) {
  for (const auto& [type, money] : batch.Values) Add(type, money.Value);
}

void MoneyBatch::Multiply(const CachedContentLink<MoneyEntry>& type, float multiplier) {
  if (MoneyValue* stored = Values.Find(type.Id()); stored && type) stored->Multiply(multiplier);
}

MoneyBatch MoneyBatch::operator*(int32_t multiplier) const {
  MoneyBatch product;
  // Going through `Add` drops products below 1, which is why a multiplier of 0 gives an empty
  // batch.
  for (const auto& [type, money] : Values) product.Add(money * multiplier);
  return product;
}

}  // namespace zavudu
