/*
 * Synthesises voices sample by sample and mixes them. `Play` renders each voice into a buffer of
 * its own through `PlayVoice`, where an oscillator feeds the optional filters, then the envelope
 * and the drive, and adds it to the mix at the voice's start. Oscillator and filters carry state
 * from one sample to the next, so each voice gets fresh ones for each note. Times become sample
 * counts in `SampleCount`, which also bounds them.
 */
#include "cook/sounds/voice.h"

#include <random>

#include "engine/math/scalar.h"

void engine::FieldTraits<zavudu::cook::Sweep>::Load(zavudu::cook::Sweep& sweep,
                                                    const DataNode& node, const LoadContext&) {
  sweep.points = node.IsList() ? ReadValue<std::vector<float>>(node) : std::vector{node.AsFloat()};
  // `At` relies on both checks: it reads the last point and divides one point by another. The
  // empty list is tested first because it has no minimum.
  if (sweep.points.empty() || std::ranges::min(sweep.points) <= 0) {
    node.Fail("expected a frequency above 0, or a list of them");
  }
}

namespace zavudu::cook {
namespace {

constexpr float kTurn = 2 * engine::kPi;
constexpr float kLongestSeconds = 180;
/// Sweeps and the vibrato move once in this many samples.
constexpr size_t kControlStep = 16;
/// How many times e a decay falls in its time: 40 dB.
constexpr float kDecayDepth = 4.6f;

float Fraction(float value) { return value - std::floor(value); }

/// Rounds off a jump at phase 0, which would otherwise alias.
float SmoothJump(float phase, float step) {
  // Runs from -1 to 0 over the first step of the cycle, and the other branch from 0 to 1 over the
  // last. Taken from a saw, this brings both sides of its jump from 1 to -1 to meet at 0.
  if (phase < step) return -(phase / step - 1) * (phase / step - 1);
  if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
  return 0;
}

class Oscillator {
 public:
  explicit Oscillator(const Voice& voice) : voice_(voice) {}

  /// `step` is in cycles a sample, and `brightness` scales the depth of the modulation.
  float Next(float step, float brightness) {
    // Half a cycle a sample is the highest frequency that samples can hold. The cap also keeps the
    // two smoothed ends of a cycle from overlapping.
    step = std::min(step, 0.5f);
    phase_ = Fraction(phase_ + step);
    if (voice_.fm.y == 0) return Shape(phase_, step);
    modulator_ = Fraction(modulator_ + step * voice_.fm.x);
    // `fm.x` is the modulator's frequency as a multiple of the voice's, and `fm.y` the depth in
    // radians, which the division turns into cycles.
    const float shift = voice_.fm.y * brightness * std::sin(kTurn * modulator_) / kTurn;
    return Shape(Fraction(phase_ + shift), step);
  }

 private:
  float Shape(float phase, float step) {
    switch (voice_.wave) {
      case Wave::Sine: return std::sin(kTurn * phase);
      // The offset makes it start at 0 and rise, as the sine does: it is 1 at phase 0.25 and -1 at
      // 0.75.
      case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
      case Wave::Saw: return 2 * phase - 1 - SmoothJump(phase, step);
      case Wave::Square:
        // Taking off twice the duty centres the wave on 0: at duty 0.25 it is 1.5 for a quarter of
        // the cycle and -0.5 for the rest. The second smoothing is for the fall at `duty`.
        return (phase < voice_.duty ? 2 : 0) - 2 * voice_.duty + SmoothJump(phase, step) -
               SmoothJump(Fraction(phase - voice_.duty), step);
      // The generator has its default seed, so a recipe gives the same noise each time.
      default: return 2.0f * static_cast<float>(noise_()) / std::minstd_rand::max() - 1;
    }
  }

  const Voice& voice_;
  float phase_ = 0;
  float modulator_ = 0;
  std::minstd_rand noise_;
};

/// A two-pole state-variable filter that stays stable while its cut-off moves.
class Filter {
 public:
  /// `cutoff` is in cycles a sample.
  void Tune(float cutoff, float resonance) {
    // The tangent grows without bound towards 0.5, hence the cap.
    slope_ = std::tan(engine::kPi * std::min(cutoff, 0.49f));
    // Without resonance this is the square root of 2, which gives a flat response with no peak.
    // The 0.95 keeps some damping even at full resonance.
    damping_ = std::sqrt(2.0f) * (1 - 0.95f * engine::Clamp01(resonance));
  }

  float Lowpass(float input) { return Step(input).low; }
  float Highpass(float input) { return Step(input).high; }

 private:
  struct Output {
    float low;
    float high;
  };

  Output Step(float input) {
    // The high output depends on the band and low outputs of the same sample, so the three
    // equations are solved for it first. The other two follow from it and the stored state.
    const float high =
        (input - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (damping_ + slope_));
    const float band = slope_ * high + band_;
    const float low = slope_ * band + low_;
    band_ = slope_ * high + band;
    low_ = slope_ * band + low;
    return {low, high};
  }

  float slope_ = 0;
  float damping_ = 0;
  float band_ = 0;
  float low_ = 0;
};

float Envelope(const Voice& voice, float time, float length) {
  // Full until the note ends, then a straight line down to 0 over the release. It scales the
  // attack and decay too, so a note may end during either.
  const float held = time < length ? 1 : std::max(0.0f, 1 - (time - length) / voice.release);
  if (time < voice.attack) return held * time / voice.attack;
  // Without a decay the voice holds its full level, and `sustain` has no effect.
  if (voice.decay <= 0) return held;
  const float left = std::exp(-kDecayDepth * (time - voice.attack) / voice.decay);
  return held * (voice.sustain + (1 - voice.sustain) * left);
}

Samples PlayVoice(const Voice& voice, Note note, int rate) {
  const float length = voice.length.value_or(note.length);
  Samples samples(SampleCount(length + voice.release, rate));
  Oscillator oscillator(voice);
  Filter lowpass;
  Filter highpass;
  float step = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) / rate;
    // True for the first sample, so the step and the filters are set before they are used.
    if (i % kControlStep == 0) {
      // Sweeps finish with the note and stay at their last point through the release.
      const float progress = time < length ? time / length : 1;
      // In semitones: detune is in hundredths of one, and the vibrato has its rate in Hz in `x`
      // and its depth in `y`.
      const float bend =
          voice.detune / 100 + voice.vibrato.y * std::sin(kTurn * voice.vibrato.x * time);
      step = voice.freq.At(progress) * note.pitch * std::exp2(bend / 12) / rate;
      if (voice.lowpass) lowpass.Tune(voice.lowpass->At(progress) / rate, voice.resonance);
      if (voice.highpass) highpass.Tune(voice.highpass->At(progress) / rate, voice.resonance);
    }
    const float level = Envelope(voice, time, length);
    // The level doubles as brightness, so the modulation fades along with the sound.
    float sample = oscillator.Next(step, level);
    if (voice.lowpass) sample = lowpass.Lowpass(sample);
    if (voice.highpass) sample = highpass.Highpass(sample);
    sample *= level;
    // Comes after the envelope, so the loud part of a note distorts more than its tail.
    samples[i] = voice.drive > 0 ? std::tanh(sample * (1 + voice.drive)) : sample;
  }
  return samples;
}

}  // namespace

float Sweep::At(float progress) const {
  const float position = progress * static_cast<float>(points.size() - 1);
  const auto from = static_cast<size_t>(position);
  if (from + 1 >= points.size()) return points.back();
  // Equal progress gives equal ratios: halfway from 440 to 880 is about 622 Hz, not 660.
  return points[from] * std::pow(points[from + 1] / points[from], Fraction(position));
}

void Voice::Fields(engine::FieldList& fields) {
  fields.Add("wave", wave);
  fields.Add("freq", freq);
  fields.Add("duty", duty);
  fields.Add("detune", detune);
  fields.Add("vibrato", vibrato);
  fields.Add("fm", fm);
  fields.Add("drive", drive);
  fields.Add("lowpass", lowpass);
  fields.Add("highpass", highpass);
  fields.Add("resonance", resonance);
  fields.Add("at", at);
  fields.Add("length", length);
  fields.Add("attack", attack);
  fields.Add("decay", decay);
  fields.Add("sustain", sustain);
  fields.Add("release", release);
  fields.Add("gain", gain);
}

Samples Play(const std::vector<Voice>& voices, Note note, int rate) {
  Samples mix;
  for (const Voice& voice : voices) {
    MixInto(mix, PlayVoice(voice, note, rate), SampleCount(voice.at, rate), voice.gain);
  }
  return mix;
}

void MixInto(Samples& target, const Samples& source, size_t start, float gain) {
  if (target.size() < start + source.size()) target.resize(start + source.size());
  // Taken after the resize, which may move the target's samples. `source` must be another buffer
  // than `target`.
  const float* from = source.data();
  float* to = target.data() + start;
  for (size_t left = source.size(); left > 0; --left) *to++ += *from++ * gain;
}

size_t SampleCount(float seconds, int rate) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(seconds >= 0 && seconds <= kLongestSeconds)) {
    throw engine::DataError(fmt::format("a time is from 0 to {} seconds", kLongestSeconds));
  }
  return engine::RoundToInt(double{seconds} * rate);
}

}  // namespace zavudu::cook
