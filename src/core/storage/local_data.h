#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/storage/stored_record.h"
#include "engine/base/type_name.h"
#include "foundation/time/date_time.h"

/// Small facts that survive a restart but are no part of the player's model. A value is a bool, an
/// int32_t, a float, a std::string, a `DateTime` or a flat record with a field list; one key can
/// hold one value of each type. Main thread only.
namespace zavudu::LocalData {

inline constexpr std::string_view KEY_VALUE_DATA_KEY = "KeyValues";

/// Starts loading; `Context::root` must be set. An unreadable record is reported and set aside, and
/// the store starts empty.
void Initialize();

/// Whether loading has ended; reports "RUNTIME_WARNING" when it has not, unless `silent`.
bool CheckInitialization(bool silent = false);

/// Starts writing the whole record. Every change does so, as do focus changes, pause and quit.
void Save();

/// Empties the store without saving. A developer method.
void ClearLocalDataDebug();

namespace detail {

template <class T>
std::string_view StorageName() {
  if constexpr (std::is_same_v<T, bool>) return "Boolean";
  if constexpr (std::is_same_v<T, int32_t>) return "Int32";
  if constexpr (std::is_same_v<T, float>) return "Single";
  if constexpr (std::is_same_v<T, std::string>) return "String";
  return engine::TypeName<T>();
}

template <class T>
engine::DataNode Write(T& value) {
  if constexpr (engine::HasFields<T>) {
    return WriteRecord(engine::FieldList::Of(value));
  } else {
    return value;
  }
}
engine::DataNode Write(DateTime& value);

template <class T>
void Read(const engine::DataNode& node, T& value) {
  if constexpr (engine::HasFields<T>) {
    ReadRecord(engine::FieldList::Of(value), node);
  } else {
    engine::LoadValue(value, node);
  }
}
void Read(const engine::DataNode& node, DateTime& value);

const engine::DataNode* Find(std::string_view storage, std::string_view key);
void Store(std::string_view storage, std::string_view key, engine::DataNode value);
void ReportUnreadable(std::string_view key, const std::exception& exception);

}  // namespace detail

/// Before loading has ended this is reported, and only sees what has been set meanwhile.
template <class T>
bool HasValue(std::string_view key) {
  return detail::Find(detail::StorageName<T>(), key) != nullptr;
}

/// `defaultValue` unless `HasValue`, and, after a report, for a value that is no `T`.
template <class T>
T GetValueSafe(std::string_view key, T defaultValue = {}) {
  const engine::DataNode* node = detail::Find(detail::StorageName<T>(), key);
  if (!node) return defaultValue;
  try {
    T value{};
    detail::Read(*node, value);
    return value;
  } catch (const engine::DataError& error) {
    detail::ReportUnreadable(key, error);
    return defaultValue;
  }
}

/// Stores and saves. A value that is set before loading has ended wins over the loaded one.
template <class T>
void SetValue(std::string_view key, T value) {
  static_assert(!std::is_pointer_v<T>, "Pass text as a std::string");
  detail::Store(detail::StorageName<T>(), key, detail::Write(value));
}

}  // namespace zavudu::LocalData
