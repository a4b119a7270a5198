#include "engine/ui/ui.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/graphics/world_text.h"
#include "engine/ui/graphics/world_text_layout.h"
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
  const auto submit = [&](const auto& source, auto paint, bool overScreen, Vec3 shift) {
    DrawList& list = used < worldLists_.size() ? worldLists_[used] : worldLists_.emplace_back();
    list.Clear();
    paint(source, list);
    if (list.IsEmpty()) return;
    ++used;
    queue.Add(ListDraw{.list = &list,
                       .world = glm::translate(Mat4(1), shift) * source.DrawnMatrix(),
                       .layer = source.Object().Layer(),
                       .sortingOrder = source.SortingOrder(),
                       .onTop = source.OnTop(),
                       .overScreen = overScreen,
                       .opening = overScreen ? opening_ : std::nullopt});
  };
  for (const Canvas* canvas : canvases_) {
    if (worldCanvasesShown_ && canvas->Space() == CanvasSpace::World && canvas->IsRoot())
      submit(*canvas, PaintCanvas, false, Vec3(0));
  }
  const std::vector<Vec3> shifts = SpreadTexts();
  for (size_t index = 0; index < worldTexts_.size(); ++index) {
    const WorldText& text = *worldTexts_[index];
    submit(text, PaintWorldText, textsOverScreen_ && text.OverScreen(), shifts[index]);
  }
}

std::vector<Vec3> Ui::SpreadTexts() const {
  std::vector<Vec3> shifts(worldTexts_.size(), Vec3(0));
  const Camera* camera = Camera::Main();
  if (!camera) return shifts;
  struct Placed {
    size_t index;
    ScreenBox box;
  };
  std::vector<Placed> placed;
  for (size_t index = 0; index < worldTexts_.size(); ++index) {
    if (!worldTexts_[index]->KeepsApart()) continue;
    if (auto box = ScreenBoxOf(*worldTexts_[index], *camera)) placed.push_back({index, *box});
  }
  // The older texts, drawn first, stay where they are; the newer give way.
  std::ranges::stable_sort(
      placed, {}, [&](const Placed& text) { return worldTexts_[text.index]->SortingOrder(); });
  std::vector<Rect> boxes;
  for (const Placed& text : placed) boxes.push_back(text.box.rect);
  const bool over = textsOverScreen_;
  const std::vector<Vec2> moves =
      SpreadApart(boxes, over ? keepClear_ : std::vector<Rect>{}, over ? opening_ : std::nullopt);
  for (size_t at = 0; at < placed.size(); ++at) {
    const ScreenBox& box = placed[at].box;
    shifts[placed[at].index] = WorldShift(*camera, box.rect.Center(), box.depth, moves[at]);
  }
  return shifts;
}

}  // namespace engine
