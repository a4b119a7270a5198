/*
 * Answers questions about registered classes and developer members from the `TypeRegistry` that
 * each scanner owns. The base class reads the lists as they stand, while the dynamic kind sends
 * questions for a base through `GetAllTypes`, which refuses an unlisted one. `GetAllTypes` only
 * reads `includeEditor`; `TypesFor`, `Strict` and `ScanMethods` clear it once they have their
 * answer. A method scan without `sync` works on its own copy of the request, on a thread that
 * `scans_` holds.
 */
#include "core/registry/assembly_scanner.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <regex>
#include <stdexcept>

#include "core/developer/debug_method.h"
#include "core/log/log.h"
#include "foundation/text/format.h"

namespace zavudu {

namespace {

// `kNonPublicMembers` has no say here: flags 4|32 select nothing for want of the public bit, while
// 4|16 select the members with a target and drop the static ones.
bool Selects(int flags, const DebugMember& member) {
  return (flags & (member.target ? kInstanceMembers : kStaticMembers)) != 0 &&
         (flags & kPublicMembers) != 0;
}

}  // namespace

// Ignores `args.sync`: the callback runs on the calling thread and receives the caller's own
// `args`.
void IAssemblyScanner::FillMethods(const std::type_info& marker, ScannerArgs& args) const {
  args.methods = Bearing(marker, args.flags);
  if (args.callback) args.callback(args);
}

std::vector<std::shared_ptr<const DebugMember>> IAssemblyScanner::Bearing(
    const std::type_info& marker, int flags) const {
  // A copy of the registry's pointers, so blanking an entry below leaves the registry's own list
  // as it was.
  std::vector<std::shared_ptr<const DebugMember>> members;
  if (marker == typeid(DebugMethodAttribute))
    members.assign(types_.Methods().begin(), types_.Methods().end());
  if (marker == typeid(DebugMethodArgumentsAttribute))
    members.assign(types_.Providers().begin(), types_.Providers().end());
  // Blanks rather than erases, so positions still match the registry's order. The method list can
  // hold empty entries already, hence the null test first.
  for (auto& member : members) {
    if (member && !Selects(flags, *member)) member = nullptr;
  }
  return members;
}

bool DynamicAssemblyScanner::TrySetEditorNextCall(bool enabled) {
  includeEditor = enabled;
  return true;
}

std::span<const RegisteredType> DynamicAssemblyScanner::GetAllTypes(
    const std::type_info& base) const {
  // With either flag set an unlisted base gets past this check, and `AllOf` then gives an empty
  // span if nothing is registered under it.
  if (!Types().IsListed(base) && !includeEditor && !includeLinkedAssemblies) {
    throw std::runtime_error(
        Format("Type {0} is not marked as cached! Kindly add {1} to {2} please! Thank you!", base,
               "CachedTypeAttribute", base));
  }
  return Types().AllOf(base);
}

TypeList DynamicAssemblyScanner::TypesFor(const std::type_info& base) const {
  // Called for its check alone. The answer comes from `TypesOf`, which keeps one class per key.
  GetAllTypes(base);
  includeEditor = false;
  return Types().TypesOf(base);
}

TypeList DynamicAssemblyScanner::Strict(const std::type_info& base) const {
  // Starts from the unmerged list: `TypesOf` would already have folded classes with equal keys
  // into one, and the check below could not find them.
  const auto all = GetAllTypes(base);
  const TypeList types(all.begin(), all.end());
  for (const RegisteredType& type : types) {
    // The count includes the type itself, so a unique key gives 1.
    if (std::ranges::count(types, type.key, &RegisteredType::key) > 1) {
      throw std::logic_error(Format("Two types of {0} have the key {1}", base, type.key));
    }
  }
  // The first class sets the rule for the rest. With keyed, unkeyed, keyed only the second is
  // logged. A text key counts as much as a number, and an empty list never reaches `front()`.
  for (const RegisteredType& type : types) {
    if (type.keyed == types.front().get().keyed) continue;
    if (type.keyed) {
      Log::Error(
          "Unexpected IdAttribute for type {0}. Kindly check that all types of {1} has or has not "
          "an IdAttribute defined please! Thank you!",
          type.Name(), base);
    } else {
      Log::Error(
          "Unable to get Id from type {0}. Kindly add IdAttribute to your class please! Thank you!",
          type.Name());
    }
  }
  includeEditor = false;
  return types;
}

std::vector<const RegisteredType*> DynamicAssemblyScanner::WithIds(
    const std::type_info& base) const {
  // The pointers lead into the registry's own entries, so they hold only until the list of that
  // base changes.
  std::vector<const RegisteredType*> types;
  for (const RegisteredType& type : GetAllTypes(base)) {
    // Looks at `id`, not at the key: a class given the text key "7" but no id is logged and left
    // out.
    if (int32_t id; TryGetId(type, id)) {
      types.push_back(&type);
    } else {
      Log::Error("Unable to get Id from type {0}. Kindly add {1} to your class please! Thank you!",
                 type.Name(), "IdAttribute");
    }
  }
  return types;
}

void DynamicAssemblyScanner::FillMethods(const std::type_info& marker, ScannerArgs& args) const {
  if (args.sync) return ScanMethods(marker, args);
  // The request is copied because the caller's `args` may be gone before the thread reads it.
  // `marker` may stay a reference, since `type_info` objects live as long as the program.
  scans_.Start([this, &marker, request = args]() mutable {
    // `MethodScans::Start` needs a function that does not throw, so a standard exception from the
    // scan, the progress handler or the callback ends here as a log line.
    try {
      ScanMethods(marker, request);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  });
}

// Every type the registry knows is one unit of work: the listed classes, the settings holders and
// the developer members' declaring types, each name once. A type's members that bear `marker` and
// that `args.flags` selects are what a worker finds, in no particular order.
void DynamicAssemblyScanner::ScanMethods(const std::type_info& marker, ScannerArgs& args) const {
  std::vector<std::string> types;
  const auto add = [&types](const std::string& name) {
    if (std::ranges::find(types, name) == types.end()) types.push_back(name);
  };
  for (const RegisteredType& type : Types().All()) add(type.Name());
  for (const DeveloperSettingsHolder& holder : Types().Holders()) add(holder.key);
  // Both kinds of member count towards the work, whichever marker was asked for.
  for (const auto& members : {Bearing(typeid(DebugMethodAttribute), args.flags),
                              Bearing(typeid(DebugMethodArgumentsAttribute), args.flags)}) {
    for (const auto& member : members) {
      if (member) add(member->typeName);
    }
  }
  // Built once before the workers start; they only read it, so only `found` needs the lock.
  const auto bearing = Bearing(marker, args.flags);
  std::mutex mutex;
  std::vector<std::shared_ptr<const DebugMember>> found;
  std::atomic<int> scanned = 0;
  const float total = static_cast<float>(types.size());
  ForEachInParallel(types.size(), [&](std::size_t i) {
    for (const auto& member : bearing) {
      if (!member || member->typeName != types[i]) continue;
      const std::lock_guard lock(mutex);
      found.push_back(member);
    }
    // Each worker gets its own count, so with four types the shares 0.25, 0.5, 0.75 and 1 are each
    // reported once. Calls may overlap or arrive out of order, so the handler must cope with
    // several threads.
    const int done = ++scanned;
    if (!args.sync && args.progressHandler) args.progressHandler(static_cast<float>(done) / total);
  });
  // Reached only when every worker has ended without an exception, so `found` can be moved without
  // the lock.
  includeEditor = false;
  args.methods = std::move(found);
  if (args.callback) args.callback(args);
}

// An id of -1 looks the same as none in `id`; only the return value tells them apart.
bool DynamicAssemblyScanner::TryGetId(const RegisteredType& type, int32_t& id) {
  id = type.id.value_or(-1);
  return type.id.has_value();
}

bool DynamicAssemblyScanner::TryGetNameFromAttribute(const RegisteredType& type, std::string& id) {
  id = type.keyed ? type.key : std::string();
  return type.keyed;
}

const RegisteredType* DynamicAssemblyScanner::GetTypeByName(std::string_view name) const {
  const TypeList all = Types().All();
  // A class keyed by its name carries its full name as its key.
  for (const RegisteredType& type : all) {
    // For a class registered as "A.B", "A.B" matches in this pass and "B" only in the next. An
    // explicit key is never compared, as it need not be a name.
    if ((type.keyed ? type.Name() : type.key) == name) return &type;
  }
  for (const RegisteredType& type : all) {
    if (type.Name() == name) return &type;
  }
  return nullptr;
}

TypeList DynamicAssemblyScanner::Find(const std::string& pattern) const {
  const std::regex matcher(pattern);
  TypeList found;
  for (const RegisteredType& type : Types().All()) {
    // A search, not a full match: "Pool" also finds "PoolItem". The bare class name is tested,
    // without its namespace.
    if (std::regex_search(type.Name(), matcher)) found.emplace_back(type);
  }
  return found;
}

std::shared_ptr<IAssemblyScanner> AssemblyScannerHolder::GetScanner(
    const AssemblyScannerHolder* holder, TypeRegistry (*makeFallback)()) {
  // `makeFallback` runs only when this test fails, and then anew on each call.
  if (holder && holder->Enabled() && holder->scanner && holder->scanner->Enabled())
    return holder->scanner;
  return std::make_shared<DynamicAssemblyScanner>(makeFallback());
}

}  // namespace zavudu
