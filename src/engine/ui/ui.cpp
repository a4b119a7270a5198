/*
 * Paints the listed canvases and world texts into draw lists and hands them to the renderer. Root
 * screen canvases share one list, painted back to front, while each world canvas or world text
 * that has something to draw gets a list of its own. World texts first go through PlaceTexts,
 * which projects those that keep apart to boxes on the screen, spreads the boxes, and turns the
 * pixel moves back into world matrices. The constructor ties this work to the input phase and to
 * the two collecting events of the graphics.
 */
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
#include "engine/ui/layout/texts_keep_clear.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// Pixels that the texts which keep apart leave between their glyphs and the screen's edges.
constexpr float kScreenMargin = 8;

}  // namespace

Ui::Ui() : screen_(Engine::Current().Screen()) {
  Engine::Current().Phase(FramePhase::Input).Add(this, &Ui::FollowScreenSize);
  Get<Layouts>();
  Get<PointerRouter>();
  Get<Graphics>().CollectingOverlays.Add(this, &Ui::SubmitScreen);
  Get<Graphics>().CollectingWorld.Add(this, &Ui::SubmitWorld);
}

// Inserting at the upper bound keeps canvases of equal order in the order they were listed: orders
// 5, 0, 5 come out as 0, the first 5, the second 5.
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
  // Stores the new size and compares the old one in a single step, so canvases are refitted only
  // when the size has changed.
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
  const auto submit = [&](const auto& source, auto paint, bool overScreen, const Mat4& placement) {
    // The queue gets pointers to these lists, so they sit in a deque, whose emplace_back leaves
    // earlier elements where they are. A list that stays empty is not counted and serves the next
    // source: if the second of three paints nothing, the first and third take lists 0 and 1. The
    // next call clears and refills the same lists.
    DrawList& list = used < worldLists_.size() ? worldLists_[used] : worldLists_.emplace_back();
    list.Clear();
    paint(source, list);
    if (list.IsEmpty()) return;
    ++used;
    queue.Add(ListDraw{.list = &list,
                       .world = placement * source.DrawnMatrix(),
                       .layer = source.Object().Layer(),
                       .sortingOrder = source.SortingOrder(),
                       .onTop = source.OnTop(),
                       .overScreen = overScreen,
                       .opening = overScreen ? opening_ : std::nullopt});
  };
  for (const Canvas* canvas : canvases_) {
    if (worldCanvasesShown_ && canvas->Space() == CanvasSpace::World && canvas->IsRoot())
      submit(*canvas, PaintCanvas, false, Mat4(1));
  }
  // One entry for each world text, under the same index, so worldTexts_ must not change during the
  // loop.
  const std::vector<std::optional<Mat4>> placements = PlaceTexts().placements;
  for (size_t index = 0; index < worldTexts_.size(); ++index) {
    const WorldText& text = *worldTexts_[index];
    if (!placements[index]) continue;
    submit(text, PaintWorldText, textsOverScreen_ && text.OverScreen(), *placements[index]);
  }
}

// Works the spread out afresh on each call, so it reflects the camera and texts of this moment,
// not those last drawn.
std::vector<std::pair<const WorldText*, Rect>> Ui::PlacedTextBoxes() const {
  return PlaceTexts().boxes;
}

Ui::TextPlaces Ui::PlaceTexts() const {
  // Identity leaves a text where it is. That stays the answer for all texts without a main camera,
  // and otherwise for those that do not keep apart or have no box on the screen.
  TextPlaces places{.placements = std::vector<std::optional<Mat4>>(worldTexts_.size(), Mat4(1))};
  const Camera* camera = Camera::Main();
  if (!camera) return places;
  const bool over = textsOverScreen_;
  struct Placed {
    size_t index;
    ScreenBox box;
    float scale;
  };
  std::vector<Placed> placed;
  for (size_t index = 0; index < worldTexts_.size(); ++index) {
    if (!worldTexts_[index]->KeepsApart()) continue;
    auto box = ScreenBoxOf(*worldTexts_[index], *camera);
    if (!box) continue;
    const float scale = over ? LensFit(box->rect, opening_) : 1.0f;
    // Shrunk before the spreading, so that room is shared out by the size at which the texts are
    // drawn.
    box->rect = ScaledAboutCentre(box->rect, scale);
    placed.push_back({index, *box, scale});
  }
  // The older texts, drawn first, stay where they are; the newer give way.
  std::ranges::stable_sort(
      placed, {}, [&](const Placed& text) { return worldTexts_[text.index]->SortingOrder(); });
  // From here on, boxes, sources, moves and covered all follow the sorted order of placed; only
  // its index field leads back to worldTexts_.
  std::vector<Rect> boxes;
  std::vector<uintptr_t> sources;
  for (const Placed& text : placed) {
    boxes.push_back(text.box.rect);
    sources.push_back(worldTexts_[text.index]->Source());
  }
  // Declared here so that the rectangles RoomOnScreen fills in last through the spreading.
  std::vector<Rect> keepClear;
  const std::vector<Vec2> moves = SpreadApart(boxes, RoomOnScreen(*camera, keepClear), sources);
  const std::vector<bool> covered = CoveredByLater(boxes, moves);
  for (size_t at = 0; at < placed.size(); ++at) {
    const auto& [index, box, scale] = placed[at];
    // One that a newer text was drawn over for want of room goes first.
    if (covered[at]) {
      places.placements[index] = std::nullopt;
      continue;
    }
    const Rect& rect = box.rect;
    places.boxes.emplace_back(worldTexts_[index], Rect{rect.x + moves[at].x, rect.y + moves[at].y,
                                                       rect.width, rect.height});
    const Vec3 shift = WorldShift(*camera, box.rect.Center(), box.depth, moves[at]);
    // Narrowed about the text's own origin, which stands at the middle of a centred text.
    const Vec3 origin(worldTexts_[index]->DrawnMatrix()[3]);
    // Read from right to left: the origin goes to zero, the text is scaled, then it goes back with
    // the shift added. With origin x 10, scale 0.5 and shift 2, a point at x 16 goes to 6, 3 and
    // then 15.
    places.placements[index] = glm::translate(Mat4(1), origin + shift) *
                               glm::scale(Mat4(1), Vec3(scale)) * glm::translate(Mat4(1), -origin);
  }
  return places;
}

TextRoom Ui::RoomOnScreen(const Camera& camera, std::vector<Rect>& keepClear) const {
  const bool over = textsOverScreen_;
  if (over) keepClear = keepClear_;
  for (TextsKeepClear* part : keptClear_) keepClear.push_back(part->ClearRect());
  const Rect screen = camera.PixelRect();
  // The margin comes off both sides, hence twice off each size: a 1920 by 1080 screen at 0, 0
  // leaves 1904 by 1064 at 8, 8.
  const Rect inset{screen.x + kScreenMargin, screen.y + kScreenMargin,
                   screen.width - 2 * kScreenMargin, screen.height - 2 * kScreenMargin};
  return {.screen = inset, .keepClear = keepClear, .opening = over ? opening_ : std::nullopt};
}

}  // namespace engine
