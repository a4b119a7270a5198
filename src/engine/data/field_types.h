#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/data/fields.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/shapes.h"

namespace engine {
namespace detail {

void LoadPlain(bool& value, const DataNode& node);
void LoadPlain(float& value, const DataNode& node);
void LoadPlain(double& value, const DataNode& node);
void LoadPlain(std::string& value, const DataNode& node);
/// Any JSON, kept as it is.
void LoadPlain(DataNode& value, const DataNode& node);
/// [x, y], [x, y, z] and [x, y, z, w]; one number fills them all.
void LoadPlain(Vec2& value, const DataNode& node);
void LoadPlain(Vec3& value, const DataNode& node);
void LoadPlain(Vec4& value, const DataNode& node);
/// Euler degrees [x, y, z], or a quaternion [x, y, z, w].
void LoadPlain(Quat& value, const DataNode& node);
/// [x, y, width, height].
void LoadPlain(Rect& value, const DataNode& node);
/// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
void LoadPlain(Color& value, const DataNode& node);
/// A constant; keys [time, value] joined by lines; or keys [time, value, inTangent, outTangent].
void LoadPlain(Curve& value, const DataNode& node);

int64_t LoadInteger(const DataNode& node, int64_t min, int64_t max);
int64_t LoadEnum(const DataNode& node, std::string_view names);

template <class T>
concept PlainField = requires(T& value, const DataNode& node) {
  static_cast<void (*)(T&, const DataNode&)> (&LoadPlain)(value, node);
};

}  // namespace detail

template <detail::PlainField T>
struct FieldTraits<T> {
  static void Load(T& value, const DataNode& node, const LoadContext&) {
    detail::LoadPlain(value, node);
  }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct FieldTraits<T> {
  static void Load(T& value, const DataNode& node, const LoadContext&) {
    using Limits = std::numeric_limits<T>;
    constexpr int64_t kMax = std::min<uint64_t>(Limits::max(), INT64_MAX);
    value = static_cast<T>(detail::LoadInteger(node, Limits::min(), kMax));
  }
};

/// An enumeration is authored by number, or by name when this function stands beside it:
///   constexpr const char* EnumNames(Side) { return "Left Right Both=5"; }
template <class T>
requires std::is_enum_v<T>
struct FieldTraits<T> {
  static void Load(T& value, const DataNode& node, const LoadContext&) {
    std::string_view names;
    if constexpr (requires { EnumNames(value); }) names = EnumNames(value);
    value = static_cast<T>(detail::LoadEnum(node, names));
  }
};

template <class T>
struct FieldTraits<std::optional<T>> {
  static void Load(std::optional<T>& value, const DataNode& node, const LoadContext& context) {
    if (node.IsNull()) return value.reset();
    LoadValue(value ? *value : value.emplace(), node, context);
  }
  static void Remap(std::optional<T>& value, const CloneMap& map) {
    if (value) RemapValue(*value, map);
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Load(std::vector<T>& items, const DataNode& node, const LoadContext& context) {
    DataErrors errors;
    items.clear();
    for (const DataNode& item : node.AsList()) {
      errors.Try([&] { items.push_back(ReadValue<T>(item, context)); });
    }
    errors.ThrowIfAny();
  }
  static void Remap(std::vector<T>& items, const CloneMap& map) {
    if constexpr (!std::is_arithmetic_v<T>) {
      for (T& item : items) RemapValue(item, map);
    }
  }
};

template <class T, class Order>
struct FieldTraits<std::map<std::string, T, Order>> {
  using Map = std::map<std::string, T, Order>;
  static void Load(Map& entries, const DataNode& node, const LoadContext& context) {
    DataErrors errors;
    for (const DataNode& member : node.AsMap()) {
      errors.Try([&] { LoadValue(entries[member.Key()], member, context); });
    }
    errors.ThrowIfAny();
  }
  static void Remap(Map& entries, const CloneMap& map) {
    for (auto& entry : entries) RemapValue(entry.second, map);
  }
};

}  // namespace engine
