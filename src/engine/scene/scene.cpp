/*
 * Builds a scene around a holder object whose children are the roots, and switches it off while
 * Fill moves them in.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::Scene(std::string name) : holder_(SceneObject::CreateDetached(std::move(name))) {
  holder_->heldScene_ = this;
  holder_->activeInHierarchy_ = true;
}

void Scene::Fill(SceneObject& content) {
  holder_->SetActive(false);
  for (SceneObject* root : content.Children()) Adopt(root->Detach());
  holder_->SetActive(true);
}

}  // namespace engine
