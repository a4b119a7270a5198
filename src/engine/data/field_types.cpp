/*
 * Turns document nodes into the plain values that fields hold. Vectors, rectangles, colours,
 * rotations and curve keys share `ReadNumbers`, while integers and enumerations share a range
 * check. Each loader throws a `DataError` at the node's place when the form does not fit.
 */
#include "engine/data/field_types.h"

#include <fmt/format.h>

#include "engine/data/enum_names.h"

namespace engine::detail {
namespace {

// Components past `count` are left for the caller to ignore. A single number fills all four, so 2
// read as a `Vec3` is (2, 2, 2).
Vec4 ReadNumbers(const DataNode& node, int count) {
  if (node.IsNumber()) return Vec4(node.AsFloat());
  if (!node.IsList() || std::ssize(node.Items()) != count) {
    node.Fail(fmt::format("expected a list of {} numbers", count));
  }
  Vec4 numbers;
  for (int i = 0; i < count; ++i) numbers[i] = node.Items()[i].AsFloat();
  return numbers;
}

}  // namespace

void LoadPlain(bool& value, const DataNode& node) { value = node.AsBool(); }
void LoadPlain(float& value, const DataNode& node) { value = node.AsFloat(); }
void LoadPlain(double& value, const DataNode& node) { value = node.AsNumber(); }
void LoadPlain(std::string& value, const DataNode& node) { value = node.AsText(); }
void LoadPlain(DataNode& value, const DataNode& node) { value = node; }
void LoadPlain(Vec2& value, const DataNode& node) { value = Vec2(ReadNumbers(node, 2)); }
void LoadPlain(Vec3& value, const DataNode& node) { value = Vec3(ReadNumbers(node, 3)); }
void LoadPlain(Vec4& value, const DataNode& node) { value = ReadNumbers(node, 4); }

void LoadPlain(Quat& value, const DataNode& node) {
  if (node.AsList().size() == 4) {
    const Vec4 parts = ReadNumbers(node, 4);
    // The constructor takes w first, though the document has it last. Normalizing lets rounded
    // authored numbers still give a pure rotation.
    value = glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
  } else {
    value = FromEuler(Vec3(ReadNumbers(node, 3)));
  }
}

void LoadPlain(Rect& value, const DataNode& node) {
  const Vec4 numbers = ReadNumbers(node, 4);
  value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void LoadPlain(Color& value, const DataNode& node) {
  if (node.IsList()) {
    const bool hasAlpha = node.Items().size() == 4;
    // Any length but 4 is read as three channels, so a list of two fails asking for 3; without
    // alpha the colour is opaque.
    const Vec4 channels = ReadNumbers(node, hasAlpha ? 4 : 3);
    value = {channels.x, channels.y, channels.z, hasAlpha ? channels.w : 1};
    return;
  }
  const std::optional<Color> color = Color::FromHex(node.AsText());
  if (!color) node.Fail(fmt::format("\"{}\" is not a colour like \"#RRGGBB\"", node.AsText()));
  value = *color;
}

void LoadPlain(Curve& value, const DataNode& node) {
  if (node.IsNumber()) {
    value = Curve::Constant(node.AsFloat());
    return;
  }
  // The first key decides the form for all; a later key of another length is an error.
  const bool hasTangents = !node.AsList().empty() && node.Items()[0].Items().size() == 4;
  std::vector<Curve::Key> keys;
  for (const DataNode& item : node.Items()) {
    const Vec4 key = ReadNumbers(item, hasTangents ? 4 : 2);
    keys.push_back({key.x, key.y, key.z, key.w});
  }
  value = hasTangents ? Curve(std::move(keys)) : Curve::Polyline(std::move(keys));
}

int64_t LoadInteger(const DataNode& node, int64_t min, int64_t max) {
  const int64_t value = node.AsInteger();
  // The limits are inclusive: with 0 to 255, 255 passes and 256 fails.
  if (value < min || value > max) node.Fail(fmt::format("{} is outside {} to {}", value, min, max));
  return value;
}

int64_t LoadEnum(const DataNode& node, std::string_view names) {
  // A number need not match a declared name; it only has to fit 32 bits. Without names, a text
  // fails here as not a whole number.
  if (names.empty() || !node.IsText()) return LoadInteger(node, INT32_MIN, INT32_MAX);
  for (const auto& [name, value] : ReadEnumNames(names)) {
    if (name == node.AsText()) return value;
  }
  node.Fail(fmt::format("\"{}\" is not one of: {}", node.AsText(), names));
}

}  // namespace engine::detail
