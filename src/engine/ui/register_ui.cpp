/*
 * Enters the UI's component types in a catalog, grouped as rectangles and canvases, graphics,
 * controls, and layout.
 */
#include "engine/ui/register_ui.h"

#include "engine/scene/component_catalog.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/burst.h"
#include "engine/ui/graphics/idle_motion.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/view_share_ceiling.h"
#include "engine/ui/graphics/world_text.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/layout/stands_under.h"
#include "engine/ui/layout/texts_keep_clear.h"

namespace engine {

// Only concrete types belong here: `LayoutGroup` is abstract and `LineLayout` has a protected
// constructor, so their subclasses are listed instead. A new component has to be added to one of
// these calls to enter the catalog. Some types, such as `LayoutElement`, arrive through another
// type's header.
void RegisterUiComponents(ComponentCatalog& catalog) {
  catalog.Add<RectTransform, Canvas, CanvasGroup>();
  catalog.Add<UiImage, RawImage, Text, WorldText, Mask, IdleMotion, Burst, ViewShareCeiling>();
  catalog.Add<Button, Toggle, Slider, Dropdown, ScrollView, RecyclingList, ListCell>();
  catalog.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, TextsKeepClear,
              StandsUnder>();
}

}  // namespace engine
