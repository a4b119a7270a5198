/*
 * Applies the text of a patch to one field. SetField looks the field up, AssignField tries the
 * types that Convert can read, singly and as lists, and hands what is left to the loader of the
 * field's own type. Errors travel as exceptions from the parsers and from Assign up to SetField,
 * which turns them into a warning and false.
 */
#include "foundation/reflection/reflection_utils.h"

#include "core/log/log.h"
#include "engine/scene/scenes.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/geometry/vector3_utils.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/format.h"

namespace zavudu::ReflectionUtils {
namespace {

using engine::SceneObject;
using Field = engine::FieldList::Field;

// "/Root/Arm/Hand" looks up Root first and then asks it for "Arm/Hand". Without a slash, substr(0,
// npos) takes the whole name. If the first object is missing, the result is null.
SceneObject* FindByNameOrPath(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  const size_t slash = path.find('/');
  SceneObject* first = engine::FindObject(path.substr(0, slash));
  return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

// True means only that the type matched; a bad text or index leaves by exception.
template <class T>
bool TryAssign(const Field& field, std::string_view value, std::optional<int32_t> index) {
  T* member = field.As<T>();
  if (member) Assign(*member, value, index);
  return member;
}

// The fold stops at the first match, so the member is assigned at most once.
template <class... Types>
bool TryAssignAny(const Field& field, std::string_view value, std::optional<int32_t> index) {
  return (... || (TryAssign<Types>(field, value, index) ||
                  TryAssign<std::vector<Types>>(field, value, index)));
}

void AssignField(const Field& field, std::string_view value, std::optional<int32_t> index) {
  if (TryAssignAny<int32_t, float, bool, std::string, engine::Vec2, engine::Vec3, engine::Vec4,
                   engine::Color, Ref<SceneObject>>(field, value, index)) {
    return;
  }
  engine::DataNode authored;
  engine::LoadContext context;
  // The loader gets a number for "12", a string for "Idle" and the untouched node for "null". A
  // reference gets the found object as origin, or the untouched node if there is none.
  if (field.type->isReference) {
    context.origin = FindByNameOrPath(value);
    if (context.origin) authored = ".";
  } else if (const auto number = TryParseLong(value)) {
    authored = *number;
  } else if (value != "null") {
    authored = std::string(value);
  }
  field.type->load(field.value, authored, context);
}

}  // namespace

namespace detail {

void Read(std::string_view source, int32_t& value) { value = ParseInt(source, NumberStyle::Any); }
void Read(std::string_view source, float& value) { value = ParseFloat(source, NumberStyle::Any); }
// Other text, such as "True", clears the flag without an error.
void Read(std::string_view source, bool& value) { value = source == "1" || source == "true"; }
void Read(std::string_view source, std::string& value) { value = source; }
void Read(std::string_view source, engine::Vec2& value) {
  value = Vector3Utils::SafeParse2(source);
}
void Read(std::string_view source, engine::Vec3& value) {
  value = Vector3Utils::SafeParse3(source);
}
void Read(std::string_view source, engine::Vec4& value) {
  value = Vector3Utils::SafeParse4(source);
}
void Read(std::string_view source, engine::Color& value) { value = ColorUtils::HexToColor(source); }
// A name that finds nothing stores a null reference and still counts as set.
void Read(std::string_view source, Ref<SceneObject>& value) { value = FindByNameOrPath(source); }

}  // namespace detail

const Field* GetMemberInfo(const engine::FieldList& fields, std::string_view typeName,
                           std::string_view name, bool silent) {
  const Field* field = fields.Find(name);
  if (field || silent) return field;
  throw std::invalid_argument(Format("unknown prop {0} in {1}", name, typeName));
}

void WarnOfFailedPatch(std::string_view instance, std::string_view fieldName,
                       std::string_view value, std::optional<int32_t> index) {
  Log::Warning(
      "{0}", Format("Unable to apply patch {0}.{1} = {2} {3}", instance, fieldName, value, index));
}

bool SetField(const engine::FieldList& fields, std::string_view instance,
              std::string_view fieldName, std::string_view value, std::optional<int32_t> index,
              bool silent) {
  try {
    const Field* field = GetMemberInfo(fields, instance, fieldName, silent);
    if (field) AssignField(*field, value, index);
    // The field is null here only when silent, since GetMemberInfo throws otherwise.
    return field;
  } catch (const std::exception&) {
    WarnOfFailedPatch(instance, fieldName, value, index);
    return false;
  }
}

}  // namespace zavudu::ReflectionUtils
