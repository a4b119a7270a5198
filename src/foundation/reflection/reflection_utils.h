#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership.h"
#include "engine/base/console.h"
#include "engine/data/field_types.h"
#include "foundation/text/to_text.h"

/// Sets members from the texts of patches. An object's members are those of its field list.
namespace zavudu::ReflectionUtils {

/// A patch cannot make a list longer than this.
inline constexpr int32_t kMaxPatchedListSize = 4096;

namespace detail {

void Read(std::string_view source, int32_t& value);
void Read(std::string_view source, float& value);
void Read(std::string_view source, bool& value);
void Read(std::string_view source, std::string& value);
void Read(std::string_view source, engine::Vec2& value);
void Read(std::string_view source, engine::Vec3& value);
void Read(std::string_view source, engine::Vec4& value);
void Read(std::string_view source, engine::Color& value);
void Read(std::string_view source, Ref<engine::SceneObject>& value);

template <class T>
void Read(std::string_view source, std::optional<T>& value) {
  Read(source, value.emplace());
}

}  // namespace detail

/// "null" gives the empty value. Numbers take every style; a flag is set only by "1" and "true";
/// vectors are "x;y;z" and colours hex; a scene object is found by name or path in the loaded
/// scenes. Throws FormatError.
template <class T>
T Convert(std::string_view source) {
  T value{};
  if (source != "null") detail::Read(source, value);
  return value;
}

/// Sets a member to `Convert` of the text. A member that is not a list has no items: an index
/// throws std::invalid_argument and leaves it as it was.
template <class T>
void Assign(T& member, std::string_view source, std::optional<int32_t> index = {}) {
  if (index) throw std::invalid_argument("the member is not a list");
  member = Convert<T>(source);
}

/// Sets one item, by default the first. An empty list grows to hold the index; for any other an
/// index outside it throws std::out_of_range.
template <class T>
void Assign(std::vector<T>& list, std::string_view source, std::optional<int32_t> index = {}) {
  const int32_t position = index.value_or(0);
  T value = Convert<T>(source);
  if (list.empty() && position >= 0 && position < kMaxPatchedListSize) list.resize(position + 1);
  list.at(position) = std::move(value);
}

/// Null for an unknown name when `silent`; otherwise that throws std::invalid_argument.
const engine::FieldList::Field* GetMemberInfo(const engine::FieldList& fields,
                                              std::string_view typeName, std::string_view name,
                                              bool silent);

/// The warning of a patch that could not be applied.
void WarnOfFailedPatch(std::string_view instance, std::string_view fieldName,
                       std::string_view value, std::optional<int32_t> index);

/// The untyped form of `SetValue`; `instance` names the object in messages.
bool SetField(const engine::FieldList& fields, std::string_view instance,
              std::string_view fieldName, std::string_view value, std::optional<int32_t> index,
              bool silent);

/// Assigns the text to the named field. A field of a type that `Convert` does not know takes the
/// text as it would be authored. A failure is a warning and changes nothing; `silent` leaves out
/// the warning for an unknown name. True when the field was set.
template <engine::HasFields T>
bool SetValue(T& instance, std::string_view fieldName, std::string_view value,
              std::optional<int32_t> index = {}, bool silent = false) {
  const auto fields = engine::FieldList::Of(instance);
  if (!SetField(fields, ToText(instance), fieldName, value, index, silent)) return false;
  if constexpr (requires { instance.OnFieldsChanged(); }) {
    engine::Guarded([&] { instance.OnFieldsChanged(); });
  }
  return true;
}

}  // namespace zavudu::ReflectionUtils
