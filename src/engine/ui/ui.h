#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_queue.h"
#include "engine/ui/graphics/world_text_layout.h"

namespace engine {

class Camera;
class Canvas;
class TextsKeepClear;
class WorldText;

/// Knows the running canvases and world texts, and hands their pictures to the graphics.
class Ui final : public Module {
 public:
  Ui();

  /// The screen's root canvases, the one at the back first. Good until the next call.
  const std::vector<Canvas*>& ScreenCanvases();

  // They list themselves.
  void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
  void Add(WorldText& text) { worldTexts_.push_back(&text); }
  void Remove(WorldText& text) { std::erase(worldTexts_, &text); }
  void Add(TextsKeepClear& part) { keptClear_.push_back(&part); }
  void Remove(TextsKeepClear& part) { std::erase(keptClear_, &part); }
  /// While on, the world texts marked `overScreen` go over the screen's interface; while off, as
  /// by default, they only show through the world.
  void SetTextsOverScreen(bool on) { textsOverScreen_ = on; }
  bool TextsOverScreen() const { return textsOverScreen_; }
  /// Where those texts show over the screen, such as the lens of a scope whose surround hides the
  /// rest; all of the screen when none, as by default.
  void SetOverScreenOpening(std::optional<ScreenOpening> opening) { opening_ = opening; }
  const std::optional<ScreenOpening>& OverScreenOpening() const { return opening_; }
  /// Screen rectangles, in pixels from the bottom left, that the world texts which keep apart
  /// leave clear while texts go over the screen, such as a warning that must be read.
  void SetOverScreenKeepClear(std::vector<Rect> rects) { keepClear_ = std::move(rects); }
  const std::vector<Rect>& OverScreenKeepClear() const { return keepClear_; }
  /// Where each shown world text that keeps apart stands on the main camera's screen now, in pixels
  /// from the bottom left, once spread; a text that a newer one covers is left out.
  std::vector<std::pair<const WorldText*, Rect>> PlacedTextBoxes() const;
  /// While off, the world's canvases are not drawn: a view through a zoomed lens would blow them
  /// up over the whole screen. On by default.
  void SetWorldCanvasesShown(bool on) { worldCanvasesShown_ = on; }
  bool WorldCanvasesShown() const { return worldCanvasesShown_; }

 private:
  void FollowScreenSize();
  void SubmitScreen();
  void SubmitWorld(RenderQueue& queue);
  /// Where the world texts are drawn in this frame.
  struct TextPlaces {
    /// The world placement, applied over its own matrix, of each of `worldTexts_`; none for one
    /// that is not drawn now, for a newer text covers it.
    std::vector<std::optional<Mat4>> placements;
    /// Each drawn text that keeps apart, with its box on the main camera's screen.
    std::vector<std::pair<const WorldText*, Rect>> boxes;
  };
  /// Those which keep apart are spread, kept whole on the camera's screen and clear of the
  /// `TextsKeepClear` parts, and narrowed to fit the lens while the texts show through it.
  TextPlaces PlaceTexts() const;
  /// Where the texts that keep apart may stand on `camera`'s screen.
  TextRoom RoomOnScreen(const Camera& camera, std::vector<Rect>& keepClear) const;

  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> screenCanvases_;
  std::vector<WorldText*> worldTexts_;
  std::vector<TextsKeepClear*> keptClear_;
  ScreenSize screen_;
  DrawList screenList_;
  std::deque<DrawList> worldLists_;
  bool textsOverScreen_ = false;
  std::optional<ScreenOpening> opening_;
  std::vector<Rect> keepClear_;
  bool worldCanvasesShown_ = true;
};

}  // namespace engine
