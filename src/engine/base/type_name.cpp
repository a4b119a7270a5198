/*
 * Turns a `type_info` into a short readable name by demangling it and cutting out the scopes, and
 * keeps each result in a process-wide table.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// Goes scope by scope and keeps only what precedes a qualifier up to its last `<` or `,`. So
// `std::pair<a::X, b::Y>` gives `pair<`, then `X,`, then `Y>`: `pair<X,Y>`, without the space.
std::string WithoutScopes(std::string_view qualified) {
  std::string name;
  for (size_t scope; (scope = qualified.find("::")) != std::string_view::npos;) {
    const size_t bracket = qualified.substr(0, scope).find_last_of("<,");
    if (bracket != std::string_view::npos) name += qualified.substr(0, bracket + 1);
    qualified.remove_prefix(scope + 2);
  }
  return name += qualified;
}

}  // namespace

const std::string& TypeName(const std::type_info& type) {
  static std::mutex mutex;
  // Never deleted, so returned references stay valid even during static destruction; rehashing
  // does not move the strings either.
  static auto* names = new std::unordered_map<std::type_index, std::string>;
  const std::lock_guard lock(mutex);
  const auto [entry, isNew] = names->try_emplace(type);
  if (isNew) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    entry->second = WithoutScopes(demangled ? demangled : type.name());
    std::free(demangled);
  }
  return entry->second;
}

}  // namespace engine
