/*
 * Blends gradient colours, reads a gradient from data and lists the keys under which particle
 * settings are authored.
 */
#include "engine/effects/particle_settings.h"

#include "engine/math/scalar.h"

namespace engine {

Color Gradient::Evaluate(float t) const {
  // With three colours, t = 0.75 gives place 1.5, halfway from the second to the third. At t = 1
  // the lower index is already the last, so the upper one is capped to it. There must be at least
  // one colour, or size() - 1 wraps round.
  const float place = Clamp01(t) * static_cast<float>(colors.size() - 1);
  const auto from = static_cast<size_t>(place);
  const size_t to = std::min(from + 1, colors.size() - 1);
  return LerpUnclamped(colors[from], colors[to], place - static_cast<float>(from));
}

void FieldTraits<Gradient>::Load(Gradient& gradient, const DataNode& node, const LoadContext&) {
  // A list that starts with a number is read as one colour. An empty list goes the same way, since
  // the list branch would leave no colours for Evaluate.
  const bool isList = node.IsList() && !node.Items().empty() && !node.Items()[0].IsNumber();
  gradient.colors =
      isList ? ReadValue<std::vector<Color>>(node) : std::vector{ReadValue<Color>(node)};
}

void ParticleSettings::Fields(FieldList& fields) {
  fields.Add("duration", duration);
  fields.Add("delay", delay);
  fields.Add("loop", loop);
  fields.Add("playOnEnable", playOnEnable);
  fields.Add("burst", burst);
  fields.Add("rate", rate);
  fields.Add("radius", radius);
  fields.Add("box", box);
  fields.Add("direction", direction);
  fields.Add("cone", cone);
  fields.Add("speed", speed);
  fields.Add("lifetime", lifetime);
  fields.Add("gravity", gravity);
  fields.Add("drag", drag);
  fields.Add("local", local);
  fields.Add("look", look);
  fields.Add("sprite", sprite);
  fields.Add("additive", additive);
  fields.Add("size", size);
  fields.Add("sizeOverLife", sizeOverLife);
  fields.Add("tints", tints);
  fields.Add("color", color);
  fields.Add("angle", angle);
  fields.Add("spin", spin);
  fields.Add("stretch", stretch);
  fields.Add("flat", flat);
  fields.Add("hiddenNearEye", hiddenNearEye);
  fields.Add("towardsEye", towardsEye);
  fields.Add("widestShareOfView", widestShareOfView);
  fields.Add("narrowestShareOfView", narrowestShareOfView);
}

}  // namespace engine
