#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// UTF-8 text with the tags of rich_text.h. Unless told otherwise it keeps to its lines, and
/// shrinks when they do not fit its rectangle. Its measures are always up to date.
class Text : public Graphic {
 public:
  void Fields(FieldList& fields) override;
  void OnFieldsChanged() override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  /// The height of an em in layout units, before any shrinking.
  float FontSize() const { return style_.size; }
  void SetFontSize(float size);
  /// With false, tags show as they are written.
  void SetRichText(bool rich);
  void SetAlignment(Alignment alignment);

  /// The outline and the shadow fade with the text. Their sizes are in ems; 0 is none.
  float OutlineWidth() const { return outline_; }
  void SetOutlineWidth(float width) { outline_ = width; }
  Color OutlineColor() const { return outlineColor_; }
  void SetOutlineColor(Color color) { outlineColor_ = color; }
  /// How far under the letters their shadow lies, outline and all, in ems.
  float ShadowOffset() const { return shadow_; }

  /// Unshrunk: the longest line when nothing wraps, and the height at the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  /// Of the characters and sprites that are laid out: tags and line breaks are not counted.
  int CharacterCount() const { return static_cast<int>(Layout().glyphs.size()); }
  /// The middle of one of them in the world. Throws when there is no such character.
  Vec3 CharacterCenter(int index) const;
  /// In the object's own space.
  const TextLayout& Layout() const;

  void FitContent(int axis) override;
  void Paint(Brush& brush) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Invalidate();
  const std::vector<StyledCharacter>& Characters() const;
  void PaintBacking(Brush& brush, Color color, Vec2 offset) const;
  void PaintFaces(Brush& brush) const;

  std::string text_;
  TextStyle style_;
  Alignment alignment_ = Alignment::Center;
  bool wrap_ = false;
  bool shrink_ = true;
  Axes fit_ = Axes::None;
  float lineSpacing_ = 1;
  float outline_ = 0;
  Color outlineColor_ = Color::Black();
  float shadow_ = 0;
  std::optional<Color> shadowColor_;

  mutable std::vector<StyledCharacter> characters_;
  /// That of the inline sprites when the characters were read; nothing when they must be read.
  mutable std::optional<int> spritesVersion_;
  mutable TextLayout layout_;
  mutable std::optional<Rect> laidOutIn_;
};

}  // namespace engine
