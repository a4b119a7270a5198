#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/graphics/world_text.h"
#include "engine/ui/input/pointer_router.h"
#include "engine/ui/layout/layouts.h"

namespace engine {

Ui::Ui() : screen_(Engine::Current().Screen()) {
  Engine::Current().Phase(FramePhase::Input).Add(this, &Ui::FollowScreenSize);
  Get<Layouts>();
  Get<PointerRouter>();
  Get<Graphics>().CollectingOverlays.Add(this, &Ui::SubmitScreen);
  Get<Graphics>().CollectingWorld.Add(this, &Ui::SubmitWorld);
}

const std::vector<Canvas*>& Ui::ScreenCanvases() {
  screenCanvases_.clear();
  for (Canvas* canvas : canvases_) {
    if (canvas->Space() != CanvasSpace::Screen || !canvas->IsRoot()) continue;
    const auto place = std::ranges::upper_bound(screenCanvases_, canvas->SortingOrder(), {},
                                                &Canvas::SortingOrder);
    screenCanvases_.insert(place, canvas);
  }
  return screenCanvases_;
}

void Ui::FollowScreenSize() {
  const ScreenSize screen = Engine::Current().Screen();
  if (std::exchange(screen_, screen) == screen) return;
  for (Canvas* canvas : canvases_) canvas->FitScreen();
}

void Ui::SubmitScreen() {
  screenList_.Clear();
  for (const Canvas* canvas : ScreenCanvases()) PaintCanvas(*canvas, screenList_);
  Get<Graphics>().SubmitOverlay(screenList_);
}

void Ui::SubmitWorld(RenderQueue& queue) {
  size_t used = 0;
  const auto submit = [&](const auto& source, auto paint, bool overScreen) {
    DrawList& list = used < worldLists_.size() ? worldLists_[used] : worldLists_.emplace_back();
    list.Clear();
    paint(source, list);
    if (list.IsEmpty()) return;
    ++used;
    queue.Add(ListDraw{.list = &list,
                       .world = source.DrawnMatrix(),
                       .layer = source.Object().Layer(),
                       .sortingOrder = source.SortingOrder(),
                       .onTop = source.OnTop(),
                       .overScreen = overScreen,
                       .opening = overScreen ? opening_ : std::nullopt});
  };
  for (const Canvas* canvas : canvases_) {
    if (worldCanvasesShown_ && canvas->Space() == CanvasSpace::World && canvas->IsRoot())
      submit(*canvas, PaintCanvas, false);
  }
  for (const WorldText* text : worldTexts_)
    submit(*text, PaintWorldText, textsOverScreen_ && text->OverScreen());
}

}  // namespace engine
