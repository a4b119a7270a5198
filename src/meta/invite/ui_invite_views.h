#pragma once

#include "engine/images/sprite.h"
#include "ui/framework/views.h"

namespace zavudu {

/// The invitation to a meta feature: a title and a picture over the level's background, an accept
/// and a close button. The picture is one of the two sprites.
struct UIContractsInviteHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  /// One line on what the invitation leads to; the screen does without it.
  Ref<engine::Text> description;
  Ref<UILabeledButton> button;
  Ref<UILabeledButton> closeButton;
  Ref<engine::Button> backgroundButton;
  Ref<engine::UiImage> background;
  Ref<engine::UiImage> art;
  engine::Asset<engine::Sprite> contractsSprite;
  engine::Asset<engine::Sprite> buildingSprite;
};

}  // namespace zavudu
