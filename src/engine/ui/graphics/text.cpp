/*
 * Turns a string into placed glyphs in two cached steps and paints them as textured quads.
 * Characters() reads the string again after Invalidate or when the inline sprites' version
 * changes, and Layout() places the result again after such a reading or when the rectangle
 * changes. Both work on demand, so a setter that affects them only has to invalidate. Outline and
 * colours are read at painting and need no new layout. Painting adds the shadow, the outline and
 * the faces as separate passes over the same glyphs.
 */
#include "engine/ui/graphics/text.h"

#include "engine/text/glyph_atlas.h"
#include "engine/text/inline_sprites.h"
#include "engine/ui/graphics/brush.h"
#include "engine/ui/layout/layouts.h"

namespace engine {
namespace {

void PaintLetter(Brush& brush, const PlacedGlyph& glyph, Vec2 offset, float grow,
                 const CornerColors& colors) {
  const GlyphPicture& picture = Get<GlyphAtlas>().PictureOf(glyph.character->code);
  if (!picture.texture) return;
  // Bold is made by growing the shape, and a backing grows by it too, so a bold letter's outline
  // keeps its width.
  if (glyph.character->bold) grow += kBoldGrowth;
  // The box and the offset are in ems: at a glyph size of 40, an offset of -0.05 moves the quad 2
  // units down.
  const Vec2 min = glyph.origin + (picture.box.Min() + offset) * glyph.size;
  const Vec2 size = picture.box.Size() * glyph.size;
  brush.style.texture = picture.texture;
  brush.style.field = DistanceField{.dilate = GlyphAtlas::FieldUnits(grow)};
  brush.AddQuad({min.x, min.y, size.x, size.y}, picture.uvMin, picture.uvMax, colors);
}

CornerColors Map(const CornerColors& corners, auto change) {
  return {change(corners.topLeft), change(corners.topRight), change(corners.bottomLeft),
          change(corners.bottomRight)};
}

}  // namespace

void Text::Fields(FieldList& fields) {
  Graphic::Fields(fields);
  fields.Add("text", text_);
  fields.Add("size", style_.size);
  fields.Add("bold", style_.bold);
  fields.Add("upper", style_.upper);
  fields.Add("rich", style_.rich);
  fields.Add("align", alignment_);
  fields.Add("wrap", wrap_);
  fields.Add("shrink", shrink_);
  fields.Add("fit", fit_);
  fields.Add("lineSpacing", lineSpacing_);
  fields.Add("outline", outline_);
  fields.Add("outlineColor", outlineColor_);
  fields.Add("shadow", shadow_);
  fields.Add("shadowColor", shadowColor_);
}

void Text::OnFieldsChanged() {
  Graphic::OnFieldsChanged();
  Invalidate();
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

void Text::SetFontSize(float size) {
  // The exchange stores the new size and returns the old one, so setting the same size again costs
  // no new layout.
  if (std::exchange(style_.size, size) != size) Invalidate();
}

void Text::SetRichText(bool rich) {
  if (std::exchange(style_.rich, rich) != rich) Invalidate();
}

void Text::SetAlignment(Alignment alignment) {
  if (std::exchange(alignment_, alignment) != alignment) Invalidate();
}

float Text::PreferredWidth() const { return MeasureText(Characters(), kInfinity, lineSpacing_).x; }

float Text::PreferredHeight() const {
  // Wrapping needs a width that does not come from the text itself. When the text also fits its
  // width, or has no width yet, the height is measured without wrapping.
  const bool wraps = wrap_ && !Includes(fit_, 0) && Rectangle().Width() > 0;
  return MeasureText(Characters(), wraps ? Rectangle().Width() : kInfinity, lineSpacing_).y;
}

Vec3 Text::CharacterCenter(int index) const {
  // Pending layouts could still change the rectangle that the glyphs are placed in.
  Get<Layouts>().Settle();
  return Object().TransformPoint(Vec3(Layout().glyphs.at(index).Box().Center(), 0));
}

const TextLayout& Text::Layout() const {
  // This has to come before the test of laidOutIn_, which a new reading clears; otherwise the
  // layout would keep glyphs of the old characters.
  const std::vector<StyledCharacter>& characters = Characters();
  const Rect box = Rectangle().LocalRect();
  // An empty laidOutIn_ differs from every box, so clearing it forces a new layout.
  if (std::exchange(laidOutIn_, box) != box) {
    LayOutText(characters,
               {.rect = box,
                .alignment = FractionOf(alignment_),
                .wrap = wrap_,
                .shrink = shrink_,
                .lineSpacing = lineSpacing_},
               layout_);
  }
  return layout_;
}

void Text::FitContent(int axis) {
  if (Includes(fit_, axis))
    Rectangle().FixSizeAlong(axis, axis == 0 ? PreferredWidth() : PreferredHeight());
}

void Text::Paint(Brush& brush) const {
  // One layer after another, so that no letter's outline covers its neighbour.
  if (shadow_ != 0) PaintBacking(brush, shadowColor_.value_or(outlineColor_), {0, -shadow_});
  if (outline_ > 0) PaintBacking(brush, outlineColor_, {});
  PaintFaces(brush);
}

void Text::PaintBacking(Brush& brush, Color color, Vec2 offset) const {
  // White keeps the brush from applying the tint again, since its alpha is already worked into the
  // colours below.
  const Color tint = std::exchange(brush.tint, Color::White());
  // It fades sooner than the face, through which it would show.
  const CornerColors colors = Map(GetGradient(), [&](Color corner) {
    // The alpha is squared in the result: a text at 0.5 has its backing at 0.25 of the backing's
    // own alpha.
    const float alpha = corner.a * tint.a;
    return color.WithAlpha(color.a * alpha * alpha);
  });
  for (const PlacedGlyph& glyph : Layout().glyphs) {
    if (!glyph.character->sprite) PaintLetter(brush, glyph, offset, outline_, colors);
  }
  // The next layer reads its tint from the brush, so it must be put back.
  brush.tint = tint;
}

void Text::PaintFaces(Brush& brush) const {
  const Color tint = brush.tint;
  for (const PlacedGlyph& glyph : Layout().glyphs) {
    const StyledCharacter& character = *glyph.character;
    const Color own = character.color.value_or(Color::White());
    // A sprite or a character with a colour of its own takes only the alpha of the text's tint, so
    // it fades with the text but is not coloured by it.
    brush.tint = character.sprite || character.color ? own.WithAlpha(own.a * tint.a) : tint;
    if (const Asset<Sprite>& sprite = character.sprite) {
      brush.style.texture = sprite->texture;
      // A letter painted earlier leaves its distance field in the style, and a sprite is drawn
      // without one.
      brush.style.field.reset();
      brush.AddQuad(glyph.Box(), sprite->Uv(Vec2(0)), sprite->Uv(Vec2(1)), {});
    } else {
      PaintLetter(brush, glyph, {}, 0, GetGradient());
    }
  }
  brush.tint = tint;
}

void Text::OnEnable() {
  // Only a text that sizes its own rectangle takes part in the layouts.
  if (fit_ != Axes::None) Get<Layouts>().Add(*this);
}

void Text::OnDisable() { Get<Layouts>().Remove(*this); }

void Text::Invalidate() {
  // Clearing the version is enough, as the next reading of the characters clears the layout as
  // well.
  spritesVersion_.reset();
  if (fit_ != Axes::None) InvalidateLayout();
}

const std::vector<StyledCharacter>& Text::Characters() const {
  const int version = Get<InlineSprites>().Version();
  if (std::exchange(spritesVersion_, version) != version) {
    laidOutIn_.reset();
    ReadRichText(text_, style_, characters_);
  }
  return characters_;
}

}  // namespace engine
