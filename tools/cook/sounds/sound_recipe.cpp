/*
 * Turns a sound recipe into the bytes of a WAV file. `CookSound` expands and checks the document,
 * then `Synthesise` mixes the loose voices and the tracks into one float buffer, lays the echoes
 * over it and, for a loop, folds the tail back. Levels are free until the end, where the loudest
 * sample sets the gain for the whole buffer, so voice and track gains matter only relative to one
 * another.
 */
#include "cook/sounds/sound_recipe.h"

#include "cook/sounds/track.h"
#include "engine/math/scalar.h"
#include "engine/templates/document_expander.h"

namespace zavudu::cook {
namespace {

/// An echo ends where its repeats have become this faint.
constexpr float kFaintEcho = 0.01f;

struct Echo {
  void Fields(engine::FieldList& fields) {
    fields.Require("delay", delay);
    fields.Add("feedback", feedback);
    fields.Add("gain", gain);
  }

  float delay = 0;
  float feedback = 0.3f;
  float gain = 0.3f;
};

struct Recipe {
  void Fields(engine::FieldList& fields) {
    fields.Add("rate", rate);
    fields.Add("peak", peak);
    fields.Add("length", length);
    fields.Add("loop", loop);
    fields.Add("voices", voices);
    fields.Add("tempo", tempo);
    fields.Add("tracks", tracks);
    fields.Add("echoes", echoes);
  }

  int rate = 22050;
  float peak = 0.8f;
  float length = Note().length;
  bool loop = false;
  std::vector<Voice> voices;
  float tempo = 120;
  std::vector<Track> tracks;
  std::vector<Echo> echoes;
};

// Each repeat is the dry sound again, later and fainter: gain 0.3 with feedback 0.3 gives repeats
// at 0.3, 0.09 and 0.027, and 0.0081 is too faint. The cap of 0.9 on the feedback makes the series
// end.
void AddEcho(Samples& mix, const Echo& echo, int rate) {
  const Samples dry = mix;
  const float feedback = engine::Clamp(echo.feedback, 0.0f, 0.9f);
  float delay = echo.delay;
  for (float gain = echo.gain; gain > kFaintEcho; gain *= feedback, delay += echo.delay) {
    MixInto(mix, dry, SampleCount(delay, rate), gain);
  }
}

/// What sounds past the end is heard at the start, so that the loop has no seam.
Samples Wrap(const Samples& mix, size_t length) {
  // A length of 0 gives an empty loop and never reaches the modulo.
  Samples loop(length);
  for (size_t i = 0; length > 0 && i < mix.size(); ++i) loop[i % length] += mix[i];
  return loop;
}

Samples Synthesise(const Recipe& recipe) {
  Samples mix = Play(recipe.voices, {.length = recipe.length}, recipe.rate);
  // With tracks, the longest of them sets the loop's length, and the recipe's own length only
  // shapes the loose voices.
  float end = recipe.tracks.empty() ? recipe.length : 0;
  for (const Track& track : recipe.tracks) {
    end = std::max(end, PlayTrack(track, recipe.tempo, recipe.rate, mix));
  }
  // Echoes run in order on the same mix, so a later one also repeats the earlier ones.
  for (const Echo& echo : recipe.echoes) AddEcho(mix, echo, recipe.rate);
  return recipe.loop ? Wrap(mix, SampleCount(end, recipe.rate)) : mix;
}

void AppendLittleEndian(std::string& bytes, size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

std::string EncodeWav(const Samples& samples, float gain, int rate) {
  constexpr int kSampleSize = 2;
  std::string format = "fmt ";
  // Size, plain samples, channels, samples and bytes a second, bytes and bits a sample.
  for (const auto& [value, size] : {std::pair{16, 4},
                                    {1, 2},
                                    {1, 2},
                                    {rate, 4},
                                    {rate * kSampleSize, 4},
                                    {kSampleSize, 2},
                                    {8 * kSampleSize, 2}}) {
    AppendLittleEndian(format, value, size);
  }
  std::string data = "data";
  AppendLittleEndian(data, samples.size() * kSampleSize, 4);
  for (const float sample : samples) {
    // A negative sample wraps to a large `size_t`, whose two low bytes are its two's complement:
    // -1 becomes FF FF.
    AppendLittleEndian(data, std::lround(sample * gain * INT16_MAX), kSampleSize);
  }
  const std::string body = "WAVE" + format + data;
  std::string wav = "RIFF";
  // Counts what follows this field: 36 bytes of headers and the sample data.
  AppendLittleEndian(wav, body.size(), 4);
  return wav + body;
}

}  // namespace

std::string CookSound(const engine::AssetFile& file) {
  const engine::DataNode document = ExpandDocument(file.ReadJson(), file.source, ".sound.json");
  const auto recipe = engine::ReadValue<Recipe>(document);
  if (recipe.rate < 8000 || recipe.rate > 48000) document.Fail("\"rate\" is from 8000 to 48000");
  if (recipe.tempo <= 0) document.Fail("\"tempo\" is above 0");

  const Samples samples = Synthesise(recipe);
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // Silence must stop here, because the gain below divides by the loudest sample.
  if (loudest == 0) document.Fail("the recipe makes no sound");
  return EncodeWav(samples, engine::Clamp01(recipe.peak) / loudest, recipe.rate);
}

}  // namespace zavudu::cook
