#pragma once

#include <string>
#include <vector>

#include "foundation/collections/ordered_map.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

/// An amount of one currency. Sums and products saturate.
struct MoneyValue {
  MoneyValue() = default;
  MoneyValue(CachedContentLink<MoneyEntry> link, int32_t value)
      : Value(value), link(std::move(link)) {}

  /// The currency's id.
  int32_t Type() const { return link.Id(); }
  /// Empty when the id names no row.
  const RowRef<MoneyEntry>& Entry() const { return link.Entry(); }

  /// Ignores an amount below 1.
  void Add(int32_t amount);
  /// Of either sign. Throws `std::invalid_argument` for another currency.
  void Add(const MoneyValue& other);
  /// Rounds down, and ignores a negative multiplier.
  void Multiply(float multiplier);
  MoneyValue operator*(int32_t multiplier) const;

  bool operator==(const MoneyValue&) const = default;
  /// "Bucks 25".
  std::string ToString() const;

  int32_t Value = 0;
  CachedContentLink<MoneyEntry> link;
};

/// A price or a reward: amounts of several currencies.
struct MoneyBatch {
  MoneyBatch() = default;
  explicit MoneyBatch(const std::vector<MoneyValue>& resources);
  /// Empty without a row.
  explicit MoneyBatch(const RowRef<MoneyBatchEntry>& entry);

  /// Ignores an amount below 1 and a currency without a row.
  void Add(const CachedContentLink<MoneyEntry>& type, int32_t amount);
  void Add(const MoneyValue& money) { Add(money.link, money.Value); }
  void Add(const MoneyBatch& batch);
  /// As `MoneyValue::Multiply`; it may leave an amount of 0, and `LastValue` stays as it is.
  void Multiply(const CachedContentLink<MoneyEntry>& type, float multiplier);
  bool Remove(int32_t type) { return Values.Remove(type); }

  /// By currency id; throws `std::out_of_range` on a miss.
  const MoneyValue& operator[](int32_t type) const { return Values.At(type); }
  /// Empty for a multiplier below 1.
  MoneyBatch operator*(int32_t multiplier) const;

  int32_t Count() const { return static_cast<int32_t>(Values.size()); }
  bool IsEmpty() const { return Values.empty(); }
  bool HasValues() const { return !IsEmpty(); }

  /// By currency id, in the order in which the currencies were first added.
  OrderedMap<int32_t, MoneyValue> Values;
  /// The currency added last, with its total: what a one-currency price shows.
  MoneyValue LastValue;
};

}  // namespace zavudu
