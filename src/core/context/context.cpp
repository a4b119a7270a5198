#include "core/context/context.h"

#include <algorithm>

#include "core/developer/vornhelm_utils_developer_settings.h"
#include "core/errors/exc.h"
#include "core/log/log.h"
#include "core/registry/assembly_scanner.h"

namespace zavudu {

Context::Context(std::string name, std::shared_ptr<Content> content,
                 std::shared_ptr<IAssemblyScanner> scanner)
    : assemblyScanner(scanner ? std::move(scanner) : std::make_shared<CachedAssemblyScanner>()),
      name(std::move(name)),
      content(std::move(content)) {}

Context::~Context() { MarkGone(); }

Ref<Context> Context::CreateChild(std::string childName, std::shared_ptr<Content> childContent,
                                  std::shared_ptr<IAssemblyScanner> scanner) {
  auto child =
      std::make_unique<Context>(std::move(childName), childContent ? childContent : content,
                                scanner ? scanner : assemblyScanner);
  child->parent_ = this;
  child->editor = editor;
  return *children_.emplace_back(std::move(child));
}

Tracked* Context::GetSharedObject(const ServiceType& service, bool allowLazy) {
  if (Tracked* found = FindUpwards(*service.type)) return found;
  if (!allowLazy) return nullptr;
  if (VornhelmUtilsDeveloperSettings::logLazyInstantiation) {
    Log::Info("Lazy instantiate {0} in {1}", *service.type, this);
  }
  return shared.Get(service);
}

Tracked* Context::FindUpwards(const std::type_info& type) const {
  for (const Context* context = this; context; context = context->Parent()) {
    if (Tracked* found = context->shared.TryGet(type)) return found;
  }
  return nullptr;
}

Tracked* Context::TryFindServiceInChildrenDebug(const std::type_info& type) const {
  if (Tracked* own = shared.TryGet(type)) return own;
  for (const auto& child : children_) {
    if (Tracked* found = child->TryFindServiceInChildrenDebug(type)) return found;
  }
  return nullptr;
}

Ref<Context> Context::TryFindContext(std::string_view wanted) {
  if (name == wanted) return this;
  for (const auto& child : children_) {
    if (Ref<Context> found = child->TryFindContext(wanted)) return found;
  }
  return nullptr;
}

std::shared_ptr<Content> Context::FindContent() const {
  if (content) return content;
  for (const auto& child : children_) {
    if (auto found = child->FindContent()) return found;
  }
  return nullptr;
}

void Context::InvokeEvent(void (*raise)(GlobalEventsController&), bool bubbleUp, bool fallDown) {
  if (fallDown) {
    for (const Ref<Context>& child : Children()) {
      if (child) child->InvokeEvent(raise, false, true);
    }
  }
  raise(events);
  if (bubbleUp && parent_) parent_->InvokeEvent(raise, true, false);
}

std::vector<Ref<Context>> Context::Children() const {
  std::vector<Ref<Context>> children;
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

void Context::Dispose() {
  if (std::exchange(disposing_, true)) return;
  events.Invoke<ContextDisposed>();
  for (const Ref<Context>& child : Children()) {
    if (child) child->Dispose();
  }
  DisposeOwnDisposables();
  shared.Dispose();
  events.Dispose();
  Log::Info("Disposed {0}", name);
  disposed = true;
  RetireDisposed();
  if (parent_) parent_->Disown(*this);
}

void Context::DisposeOwnDisposables() {
  // A half-disposed level would keep its pump running, so one failure must not stop the rest.
  for (bool done = false; !done;) {
    try {
      DisposeEntries();
      done = true;
    } catch (const std::exception& exception) {
      Exc::Report(ExcMap::RUNTIME_ERROR, exception);
    }
  }
}

void Context::Disown(const Context& child) {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Context>::get);
  Retire(std::move(*found));
  children_.erase(found);
}

std::string Context::ToString() const {
  return "Context " + name + (parent_ ? " child of " + parent_->name : "");
}

}  // namespace zavudu
