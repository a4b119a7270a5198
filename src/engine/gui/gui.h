#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/engine.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace engine {

class GuiContext;

/// How one control looks. Lengths are pixels.
struct GuiStyle {
  /// On each side of a control's text.
  static constexpr float kPadding = 6;

  float fontSize = 16;
  /// 0 takes what the text needs.
  float width = 0;
  float height = 0;
  bool bold = false;
  bool centered = false;
  Color textColor;
  /// Without one, each kind of control has its own.
  std::optional<Color> background;
};

/// An immediate-mode GUI over everything else, for developers' tools. It runs late in each frame,
/// drawn or not, and keeps touches on it from the canvases. Controls go from the top down, or along
/// a row; their texts may have the <b> and <color> tags. Call them only during `Pass`.
class Gui final : public Module {
 public:
  struct Shown {
    /// Without its tags; for a text field, its name.
    std::string text;
    /// The part in sight, in screen pixels from the bottom left.
    Rect rect;
  };

  Gui();
  ~Gui() override;

  /// Listeners make their controls, starting at the top left of the screen.
  Signal<Gui&> Pass;

  // An exception from `content` leaves these properly closed.
  /// A dark panel; `pixels` is counted from the top left.
  void Area(Rect pixels, const std::function<void()>& content);
  void Row(const std::function<void()>& content);
  /// Takes the rest of the area. It remembers its own position.
  void Scroll(float scrollbarWidth, const std::function<void()>& content);

  void Space(float pixels);
  void Label(std::string_view text, const GuiStyle& style = {});
  /// True in the pass in which it is clicked.
  bool Button(std::string_view text, const GuiStyle& style = {});
  /// Answers the text as edited. `name` is not shown. Without a width it takes the rest of the row.
  std::string TextField(std::string_view name, std::string text, const GuiStyle& style = {});
  float TextWidth(std::string_view text, const GuiStyle& style) const;

  /// Whether a text field has the keyboard.
  bool IsTyping() const;
  /// Where the first control in sight in the last pass with that text is.
  std::optional<Rect> Find(std::string_view text) const;

 private:
  void RunPass();
  bool Covers(Vec2 point) const;
  /// Before each control: moves on along the row and gives the control its identity.
  int NextControl();
  bool Box(std::string_view text, const GuiStyle& style, bool clickable);
  void NoteShown(std::string text);

  std::unique_ptr<GuiContext> context_;
  std::vector<Shown> shown_;
  std::vector<Rect> areas_;
  /// How many controls the open row has; nothing outside a row.
  std::optional<int> rowLength_;
  int controlCount_ = 0;
};

}  // namespace engine
