/*
 * Overrides component fields and scale when the window is wide enough, and does nothing otherwise.
 * On waking it matches each entry to a sibling component by type name and loads the entry's data
 * into it.
 */
#include "ui/framework/widgets/landscape_layout.h"

#include "engine/base/type_name.h"
#include "engine/data/data_error.h"
#include "engine/data/field_types.h"
#include "engine/loop/engine.h"
#include "engine/ui/rect_transform.h"

namespace zavudu {

void LandscapeLayout::Fields(engine::FieldList& fields) {
  fields.Add("fields", fields_);
  fields.Add("scale", scale_);
  fields.Add("widest", widest_);
}

bool LandscapeLayout::IsLandscape(float widest) {
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  // The bound is inclusive: at 1.6, a 1920 by 1200 window is landscape.
  return screen.width >= widest * screen.height;
}

void LandscapeLayout::OnWake() {
  if (!IsLandscape(widest_)) return;
  if (scale_ != 1) Object().SetLocalScale(engine::Vec3(scale_, scale_, 1));
  for (const auto& [name, node] : fields_) {
    engine::Component* target = nullptr;
    for (const auto& component : Object().Components()) {
      if (engine::TypeName(typeid(*component)) == name) target = component.get();
    }
    // A name that matches no component stops with an error instead of being skipped.
    if (!target) throw engine::DataError("no " + name + " beside the landscape layout");
    const engine::LoadContext context{.origin = &Object()};
    if (auto* rect = dynamic_cast<engine::RectTransform*>(target)) {
      rect->Reauthor(node, context);
      continue;
    }
    engine::FieldList::Of(*target).Load(node, context);
    // Loading only writes the fields, so the component is told afterwards to bring whatever it
    // derives from them up to date.
    target->OnFieldsChanged();
  }
}

}  // namespace zavudu
