/*
 * Recolours a mob's meshes from a palette, using the blue channel of each original vertex colour
 * as the index. OnWake stores the meshes in `meshes_` and their first colours in `found_`, two
 * lists that share one index. A field change then draws random colours if asked, paints, and
 * writes the palette as text, in that order, so the text matches what is seen.
 */
#include "gameplay/mobs/mob_color_configurator.h"

#include <cmath>

#include "content/serialization/buffers.h"
#include "engine/loop/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace zavudu {
namespace {

// Sorts the bounds, so a range whose `min` lies above its `max` still works.
float Between(float a, float b) { return engine::Random().Range(std::min(a, b), std::max(a, b)); }

engine::Color Draw(const ColorRange& range) {
  const engine::Color& lo = range.min;
  const engine::Color& hi = range.max;
  if (!range.hsv) return {Between(lo.r, hi.r), Between(lo.g, hi.g), Between(lo.b, hi.b), 1};
  // In HSV the channels of `min` and `max` stand for hue, saturation and value.
  return HsvToRgb(Between(lo.r, hi.r), Between(lo.g, hi.g), Between(lo.b, hi.b));
}

}  // namespace

// The hue wraps, so 1.25 equals 0.25. For hue 0.5, saturation 0.5 and value 0.8, `h` is 3,
// `chroma`, `x` and `m` are all 0.4, and sector 3 gives (0.4, 0.8, 0.8).
engine::Color HsvToRgb(float hue, float saturation, float value, float alpha) {
  const float h = (hue - std::floor(hue)) * 6;
  const float chroma = value * saturation;
  const float x = chroma * (1 - std::abs(std::fmod(h, 2.f) - 1));
  const float m = value - chroma;
  // For a tiny negative hue the wrapped part can round up to 1, which makes `h` 6; the remainder
  // brings it back to sector 0.
  const int sector = static_cast<int>(h) % 6;
  const float rgb[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                           {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
  return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, alpha};
}

void ColorRange::Fields(engine::FieldList& fields) {
  fields.Add("name", name);
  fields.Add("enabled", enabled);
  fields.Add("hsv", hsv);
  fields.Add("min", min);
  fields.Add("max", max);
}

void MobColorConfigurator::Fields(engine::FieldList& fields) {
  fields.Add("colors", colors);
  fields.Add("randomColors", randomColors);
  fields.Add("result", result);
  fields.Add("randomize", randomize);
}

void MobColorConfigurator::OnWake() {
  // Emptied first, so waking again does not list a mesh twice.
  meshes_.clear();
  found_.clear();
  for (engine::MeshRenderer* renderer :
       Object().GetComponentsInChildren<engine::MeshRenderer>(engine::Inactive::Include)) {
    // Skipped before either list grows, which keeps their indexes in step.
    if (!renderer->GetMesh()) continue;
    meshes_.emplace_back(*renderer);
    found_.push_back(renderer->GetMesh()->colors);
  }
}

void MobColorConfigurator::OnFieldsChanged() {
  if (randomize) {
    // The flag works as a button: it is cleared so that the next change of a field does not draw
    // again.
    randomize = false;
    Randomize();
  }
  Paint();
  result = ToScheme(colors);
}

void MobColorConfigurator::Randomize() {
  for (size_t i = 0; i < colors.size(); ++i) {
    const bool ranged = i < randomColors.size() && randomColors[i].enabled;
    // A colour without an enabled range of its own is drawn from the default ColorRange.
    colors[i] = ranged ? Draw(randomColors[i]) : Draw(ColorRange{});
  }
}

void MobColorConfigurator::Paint() {
  for (size_t mesh = 0; mesh < meshes_.size(); ++mesh) {
    if (!meshes_[mesh]) continue;
    // Starts from the stored colours each time, because painting overwrites the blue channel that
    // holds the index.
    std::vector<engine::Color32> painted = found_[mesh];
    // With a palette of four, blue values 0 to 3 are replaced and higher ones keep their original
    // colour.
    for (engine::Color32& color : painted)
      if (color.b < colors.size()) color = engine::Color32(colors[color.b]);
    meshes_[mesh]->SetVertexColors(std::move(painted));
  }
}

// Writes red, green and blue of each colour as hex, without alpha and with ';' between colours. An
// empty palette gives an empty text.
std::string MobColorConfigurator::ToScheme(const std::vector<engine::Color>& palette) {
  std::string text;
  for (const engine::Color& color : palette) {
    const engine::Color32 bytes(color);
    if (!text.empty()) text += ';';
    for (const uint8_t channel : {bytes.r, bytes.g, bytes.b}) text += Hex::Convert(channel);
  }
  return text;
}

}  // namespace zavudu
