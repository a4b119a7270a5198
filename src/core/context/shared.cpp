#include "core/context/shared.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "core/context/context_instance.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

/// How many contexts hold each service type, as far as they are strict.
std::unordered_map<std::type_index, int> allServices;

}  // namespace

Shared::~Shared() {
  services_.clear();
  for (Owned& service : instances_) Unclaim(service);
  // Newest first: a service may hold plain references to those that were there before it.
  while (!instances_.empty()) instances_.pop_back();
}

bool Shared::Strict() const { return strict && !context_.editor; }

Tracked* Shared::TryGet(const std::type_info& type) const {
  const auto found = services_.find(type);
  return found == services_.end() ? nullptr : found->second;
}

Tracked* Shared::Get(const ServiceType& service) {
  if (Tracked* existing = TryGet(*service.type)) return existing;
  if (service.create) return Add(service);
  Exc::Report(
      ExcMap::SHARED_OBJECT_ERROR,
      "Trying to load interface which is not supported. Add interface realization beforehand.",
      *service.type);
  return nullptr;
}

Tracked* Shared::Add(const ServiceType& service, const std::type_info* alias,
                     bool (*fits)(const Tracked&)) {
  const std::type_info& type = *service.type;
  if (Tracked* existing = TryGet(type)) {
    if (alias && fits && !fits(*existing)) RefuseAlias(type, *alias);
    if (alias) {
      BindAlias(*alias, existing);
    } else {
      Log::Warning("Trying to service {0} but it already exists", type);
    }
    return existing;
  }
  if (!service.create) throw std::logic_error(Format("{0} cannot be made as a service", type));
  if (Strict() && allServices[type] > 0 && !service.multipleInstances) {
    throw std::logic_error(Format("Trying to add singleton {0} but it already exists", type));
  }

  std::unique_ptr<Tracked> created(service.create());
  if (alias && fits && !fits(*created)) RefuseAlias(type, *alias);
  Tracked* const instance = created.get();
  if (alias) BindAlias(*alias, instance);
  services_[type] = instance;
  instances_.push_back({std::move(created), Strict()});
  if (Strict()) ++allServices[type];
  if (auto* bound = dynamic_cast<IContextInstance*>(instance)) bound->Init(context_);
  return instance;
}

void Shared::BindAlias(const std::type_info& alias, Tracked* instance) {
  if (services_.try_emplace(alias, instance).first->second != instance) {
    throw std::logic_error(Format("Trying to add alias {0} but it already exists", alias));
  }
}

void Shared::RefuseAlias(const std::type_info& type, const std::type_info& alias) {
  throw std::logic_error(
      Format("Trying to add alias {0} but it is not assignable from {1}", type, alias));
}

void Shared::RemoveService(const Tracked* instance) {
  const auto found = std::ranges::find(instances_, instance,
                                       [](const Owned& each) { return each.instance.get(); });
  if (found == instances_.end()) return;
  Owned service = std::move(*found);
  instances_.erase(found);
  std::erase_if(services_, [&](const auto& entry) { return entry.second == instance; });
  DisposeService(service);
  Retire(std::move(service.instance));
}

void Shared::Dispose() {
  services_.clear();
  std::vector<Owned> services;
  // A disposal may create a service by looking it up; that one is disposed in its turn. It stays
  // findable meanwhile, so each type is made at most once more and the loop ends.
  while (!instances_.empty()) {
    std::vector<Owned> round = std::exchange(instances_, {});
    for (Owned& service : round) DisposeService(service);
    std::ranges::move(round, std::back_inserter(services));
  }
  services_.clear();
  for (; !services.empty(); services.pop_back()) Retire(std::move(services.back().instance));
}

void Shared::Unclaim(Owned& service) {
  const Tracked& instance = *service.instance;
  if (std::exchange(service.claimed, false)) --allServices[typeid(instance)];
}

void Shared::DisposeService(Owned& service) {
  Unclaim(service);
  try {
    if (auto* disposable = dynamic_cast<IDisposable*>(service.instance.get()))
      disposable->Dispose();
  } catch (const std::exception& exception) {
    Exc::Report(ExcMap::RUNTIME_ERROR, exception);
  }
}

}  // namespace zavudu
