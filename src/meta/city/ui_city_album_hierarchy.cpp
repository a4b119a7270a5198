/*
 * Ties each reference of the album to a key of the same name. All of them go through Require and
 * none through Add, so no part is registered as optional. The engine headers are included here
 * because the header of this component only forward-declares the types it refers to.
 */
#include "meta/city/ui_city_album_hierarchy.h"

#include "engine/data/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"

namespace zavudu {

void UICityAlbumHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("title", title);
  fields.Require("topCard", topCard);
  fields.Require("bottomCard", bottomCard);
  fields.Require("animatedCard", animatedCard);
  fields.Require("topCardFader", topCardFader);
  fields.Require("infoGroup", infoGroup);
  fields.Require("question", question);
  fields.Require("leftButton", leftButton);
  fields.Require("rightButton", rightButton);
  fields.Require("backgroundButton", backgroundButton);
  fields.Require("closeButton", closeButton);
  fields.Require("progressSlider", progressSlider);
  fields.Require("progressLabel", progressLabel);
  fields.Require("cityNumber", cityNumber);
  fields.Require("futureUpdateLabel", futureUpdateLabel);
}

}  // namespace zavudu
