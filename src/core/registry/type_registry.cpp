/*
 * Stores the registered classes by base, along with the developer switches, methods and argument
 * providers, and answers lookups over them. Entries are appended first; the order and naming calls
 * then rearrange or rename what is already there, so they must come after the additions they name.
 * The order calls share one scheme: `next` marks the end of the part already placed, and each
 * match is rotated to it, which leaves unnamed entries behind in their old order.
 */
#include "core/registry/type_registry.h"

#include <algorithm>
#include <stdexcept>

#include "core/developer/debug_method.h"
#include "foundation/text/format.h"

namespace zavudu {

const std::string& RegisteredType::Name() const { return TypeName(*service.type); }

void* RegisteredType::Make() const {
  if (!create) {
    throw std::logic_error(
        Format("{0} is only listed: its owner makes it with constructor arguments", Name()));
  }
  return create();
}

void TypeRegistry::Add(const std::type_info& base, TypeMarks marks, ServiceType service,
                       void* (*create)()) {
  // A key wins over an id: key "a" with id 5 gives "a", id 5 alone gives "5", and neither gives
  // the class name with `keyed` false.
  const std::string given = marks.key.empty() ? ToText(marks.id) : marks.key;
  RegisteredType added{given.empty() ? TypeName(*service.type) : given,
                       !given.empty(),
                       marks.id,
                       marks.sort,
                       std::move(marks.filters),
                       service,
                       create};
  std::vector<RegisteredType>& types = Listed(base);
  // Only keys taken from the class name are checked, and the same class may be added again. Equal
  // explicit keys get in; `TypesOf` later settles them by letting the last one win.
  if (!added.keyed) {
    const auto taken = std::ranges::find(types, added.key, &RegisteredType::key);
    if (taken != types.end() && *taken->service.type != *service.type) {
      throw std::logic_error(
          Format("Two classes of {0} are named {1}; give them keys", base, added.key));
    }
  }
  types.push_back(std::move(added));
}

void TypeRegistry::SetOrder(const std::type_info& base,
                            std::initializer_list<std::string_view> names) {
  std::vector<RegisteredType>& types = Listed(base);
  auto next = types.begin();
  for (const std::string_view name : names) {
    const auto named = [&](const RegisteredType& type) {
      return type.key == name || type.Name() == name;
    };
    // Tested apart from the loop below, which would pass over a missing name in silence. A name
    // given twice also throws, since its entries already lie before `next`.
    if (std::find_if(next, types.end(), named) == types.end())
      throw std::logic_error(Format("{0} is no registered {1}", name, base));
    // Moves every match, not just the first. From A, B, C, D the names C, A give C, A, B, D. After
    // a rotation `found + 1` is still the first entry not yet looked at.
    for (auto found = std::find_if(next, types.end(), named); found != types.end();
         found = std::find_if(found + 1, types.end(), named)) {
      std::rotate(next++, found, found + 1);
    }
  }
}

void TypeRegistry::QualifyKeys(const std::type_info& base,
                               std::span<const std::string_view> names) {
  std::vector<RegisteredType>& types = Listed(base);
  auto next = types.begin();
  for (const std::string_view name : names) {
    // "a.b.C" gives "C". Without a dot, `npos + 1` wraps to 0 and the whole name is kept.
    const std::string_view bare = name.substr(name.rfind('.') + 1);
    // Each name takes one entry, so equal keys are told apart by order: keys X, Y, X with the
    // names "a.X" and "b.X" become "a.X", "b.X", Y.
    const auto found = std::find_if(next, types.end(), [&](const RegisteredType& type) {
      return type.keyed && type.key == bare;
    });
    if (found == types.end())
      throw std::logic_error(Format("{0} is no registered {1}", name, base));
    // Must come before the rotation, after which `found` may point at another entry.
    found->key = name;
    std::rotate(next++, found, found + 1);
  }
}

void TypeRegistry::SetQualifiedNames(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    const std::string_view bare = name.substr(name.rfind('.') + 1);
    bool found = false;
    for (auto& [base, types] : types_) {
      for (RegisteredType& type : types) {
        // Explicit keys are left alone. The match is on the class name, which a new key does not
        // change, and every base that lists the class gets the qualified key.
        if (type.keyed || type.Name() != bare) continue;
        type.key = name;
        found = true;
      }
    }
    if (!found) throw std::logic_error(Format("{0} names no class registered by its name", name));
  }
}

void TypeRegistry::SetHolderOrder(std::initializer_list<std::string_view> names) {
  auto next = holders_.begin();
  for (const std::string_view name : names) {
    const size_t point = name.rfind('.');
    const std::string_view key = point == name.npos ? name : name.substr(point + 1);
    const auto found =
        std::find_if(next, holders_.end(), [&](const auto& holder) { return holder.key == key; });
    // A name without a holder is passed over, where `SetOrder` would throw.
    if (found == holders_.end()) continue;
    // "a.b.C" sets the space to "a.b"; a bare "C" leaves the holder's space as it was.
    if (point != name.npos) found->space = name.substr(0, point);
    std::rotate(next++, found, found + 1);
  }
}

void TypeRegistry::AddSwitches(std::string holder, std::vector<DeveloperSwitch> switches,
                               int sort) {
  holders_.push_back({std::move(holder), std::move(switches), sort});
}

namespace {

bool Named(const DebugMember& member, std::string_view typeName, std::string_view name) {
  return member.typeName == typeName && member.name == name;
}

}  // namespace

void TypeRegistry::SetMethodOrder(std::initializer_list<std::string_view> names) {
  auto next = methods_.begin();
  for (const std::string_view full : names) {
    // Splits at the first dot, unlike the class names above: "T.M" is the method M of type T.
    const size_t point = full.find('.');
    const auto found = std::find_if(next, methods_.end(), [&](const auto& method) {
      return method && Named(*method, full.substr(0, point), full.substr(point + 1));
    });
    if (found == methods_.end()) {
      // An unknown name leaves an empty entry to hold its place: T.A, T.B ordered by T.B, T.X, T.A
      // become T.B, empty, T.A. Readers of the list must therefore expect nulls. `next` is taken
      // from the result because inserting invalidates the old iterator.
      next = methods_.insert(next, nullptr) + 1;
      continue;
    }
    std::rotate(next++, found, found + 1);
  }
}

void TypeRegistry::SetProviderOrder(std::initializer_list<std::string_view> names) {
  auto next = providers_.begin();
  for (const std::string_view full : names) {
    const size_t point = full.find('.');
    const auto found = std::find_if(next, providers_.end(), [&](const auto& provider) {
      return Named(*provider, full.substr(0, point), full.substr(point + 1));
    });
    // A missing provider leaves no empty entry, so the search above needs no null test.
    if (found != providers_.end()) std::rotate(next++, found, found + 1);
  }
}

void TypeRegistry::AddMethod(std::shared_ptr<const DebugMethod> method) {
  // Empty entries are skipped, not filled: a method added after `SetMethodOrder` goes to the end
  // even if a place was held for its name.
  for (const auto& each : methods_) {
    if (each && Named(*each, method->typeName, method->name))
      throw std::logic_error(Format("The developer method {0}.{1} is registered twice",
                                    method->typeName, method->name));
  }
  methods_.push_back(std::move(method));
}

void TypeRegistry::AddProvider(std::shared_ptr<const DebugArgumentsProvider> provider) {
  providers_.push_back(std::move(provider));
}

TypeList TypeRegistry::TypesOf(const std::type_info& base) const {
  TypeList types;
  for (const RegisteredType& type : AllOf(base)) {
    // A later class with the same key takes over the earlier one's position: A with key 1, B with
    // key 2 and C with key 1 give C, B. Only the reference in the answer changes, not the
    // registry's entry.
    const auto taken = std::ranges::find_if(
        types, [&](const RegisteredType& each) { return each.key == type.key; });
    if (taken == types.end()) {
      types.emplace_back(type);
    } else {
      *taken = type;
    }
  }
  return types;
}

TypeList TypeRegistry::All() const {
  TypeList all;
  // Goes by `bases_`, which records the order in which bases were first listed. A class under
  // several bases appears once, with the key, sort and `create` of its first entry.
  for (const std::type_index& base : bases_) {
    for (const RegisteredType& type : types_.at(base)) {
      const bool seen = std::ranges::any_of(all, [&](const RegisteredType& each) {
        return *each.service.type == *type.service.type;
      });
      if (!seen) all.emplace_back(type);
    }
  }
  return all;
}

const std::string& TypeRegistry::FullName(const std::type_info& type) const {
  for (const auto& [base, types] : types_) {
    for (const RegisteredType& each : types) {
      // An unkeyed entry whose key differs from its class name was renamed by `SetQualifiedNames`.
      // The result refers to that entry's key, so it should not be kept across changes to the
      // registry.
      if (!each.keyed && *each.service.type == type && each.key != each.Name()) return each.key;
    }
  }
  return TypeName(type);
}

std::vector<RegisteredType>& TypeRegistry::Listed(const std::type_info& base) {
  const auto [found, added] = types_.try_emplace(base);
  // Adds the base to both containers together, which is why `All` can use `at` without a check.
  if (added) bases_.emplace_back(base);
  return found->second;
}

std::span<const RegisteredType> TypeRegistry::AllOf(const std::type_info& base) const {
  // Uses `find` so that asking about an unknown base does not create it, as `Listed` would. The
  // span is valid only until that base's list changes.
  const auto found = types_.find(base);
  if (found == types_.end()) return {};
  return found->second;
}

}  // namespace zavudu
