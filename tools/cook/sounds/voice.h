#pragma once

#include <optional>
#include <vector>

#include "engine/data/field_types.h"

namespace zavudu::cook {

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
constexpr const char* EnumNames(Wave) { return "Sine Triangle Square Saw Noise"; }

/// A frequency in Hz: constant, or gliding evenly in pitch through its points.
struct Sweep {
  /// `progress` runs from 0 to 1.
  float At(float progress) const;

  std::vector<float> points;
};

/// One oscillator with its filters and envelope; docs/content.md describes the fields.
struct Voice {
  void Fields(engine::FieldList& fields);

  Wave wave = Wave::Sine;
  Sweep freq{{440}};
  float duty = 0.5f;
  float detune = 0;
  engine::Vec2 vibrato;
  engine::Vec2 fm;
  float drive = 0;
  std::optional<Sweep> lowpass;
  std::optional<Sweep> highpass;
  float resonance = 0;

  float at = 0;
  std::optional<float> length;
  float attack = 0.002f;
  float decay = 0;
  float sustain = 0;
  float release = 0.02f;
  float gain = 1;
};

struct Note {
  /// Multiplies every voice's frequency.
  float pitch = 1;
  /// Seconds, for the voices that have no length of their own.
  float length = 0.25f;
};

/// The voices together, from the start of the note to the end of the last release.
Samples Play(const std::vector<Voice>& voices, Note note, int rate);

/// Adds `source` to `target` from the sample `start` on, lengthening the target as needed.
void MixInto(Samples& target, const Samples& source, size_t start, float gain);

/// Seconds as a count of samples. Throws `DataError` for a negative time or several minutes.
size_t SampleCount(float seconds, int rate);

}  // namespace zavudu::cook

template <>
struct engine::FieldTraits<zavudu::cook::Sweep> {
  static void Load(zavudu::cook::Sweep& sweep, const DataNode& node, const LoadContext&);
};
