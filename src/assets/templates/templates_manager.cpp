#include "assets/templates/templates_manager.h"

#include "core/log/log.h"
#include "engine/assets/asset_source.h"
#include "engine/scene/scenes.h"

namespace zavudu {

void TemplatesManager::Load(const std::string& holderName) {
  if (!holdersByType_) holdersByType_.emplace();
  if (holdersByType_->contains(holderName)) return;
  if (!templateHoldersContainer_) {
    engine::SceneObject& container =
        engine::SceneObject::Create("TemplatesHolders_" + context->name);
    engine::MakePersistent(container);
    templateHoldersContainer_ = container;
  }
  const auto holder = engine::Resources().Load<engine::Template>(holderName);
  engine::SceneObject& instance = engine::Instantiate(*holder, templateHoldersContainer_.Get());
  if (!templatesByName_) templatesByName_.emplace();
  if (const auto* templates = instance.GetComponent<TemplatesHolder>()) {
    TemplatesHolderUtils::Read(*templates, *templatesByName_);
  }
  (*holdersByType_)[holderName] = instance;
}

bool TemplatesManager::Contains(const std::string& name) const {
  return templatesByName_ && templatesByName_->contains(name);
}

engine::Asset<engine::Template> TemplatesManager::GetTemplate(const std::string& name) const {
  if (templatesByName_) {
    if (const auto found = templatesByName_->find(name); found != templatesByName_->end()) {
      return found->second;
    }
  }
  if (const auto parent = context->TryFindServiceInParents<TemplatesManager>()) {
    return parent->GetTemplate(name);
  }
  return nullptr;
}

engine::SceneObject* TemplatesManager::Instantiate(const std::string& name,
                                                   const std::string& prefix,
                                                   engine::SceneObject* parent) {
  const auto source = GetTemplate(name);
  if (!source) {
    Log::Error("No template \"{0}\" in {1} or the layers above it", name, context->name);
    return nullptr;
  }
  engine::SceneObject& made = GetInstance(*source, parent);
  made.SetName(prefix + TemplatesHolderUtils::NameOf(*source));
  return &made;
}

engine::SceneObject& TemplatesManager::GetInstance(const engine::Template& source,
                                                   engine::SceneObject* parent) {
  return engine::Instantiate(source, parent);
}

void TemplatesManager::UnloadUnusedAssets(bool gcOnly) {
  if (!gcOnly) engine::Resources().ReleaseUnused();
}

void TemplatesManager::DisposeIfInitialized() {
  if (templateHoldersContainer_) templateHoldersContainer_->Destroy();
  templateHoldersContainer_ = nullptr;
  holdersByType_.reset();
  templatesByName_.reset();
}

}  // namespace zavudu
