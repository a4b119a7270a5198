/*
 * Reads a track's notation into a flat list of notes on a grid of steps, then renders the list
 * into a mix as often as the track repeats. Reading keeps one running step count, which places
 * each note and, at the end, gives the length of a pass. Pitch and duration are synthesised, while
 * gain is applied only in mixing.
 */
#include "cook/sounds/track.h"

#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"

namespace zavudu::cook {
namespace {

using engine::DataNode;

constexpr float kSoftGain = 0.5f;

struct ScoreNote {
  int firstStep;
  int steps;
  /// From A4.
  int semitones;
  float gain;
};

struct Score {
  std::vector<ScoreNote> notes;
  int steps = 0;
};

/// "C4", "F#3" or "Bb5"; "x" is A4, which plays the voices as they are written.
std::optional<int> ReadPitch(std::string_view name) {
  if (name == "x") return 0;
  constexpr std::string_view kOctave = "C D EF G A B";
  const size_t letter = name.empty() ? std::string_view::npos : kOctave.find(name.front());
  if (letter == std::string_view::npos) return std::nullopt;
  name.remove_prefix(1);
  const int accidental = name.starts_with('#') - name.starts_with('b');
  const auto octave = TryParseInt(name.substr(accidental == 0 ? 0 : 1));
  if (!octave || *octave < 0 || *octave > 9) return std::nullopt;
  // Counts semitones by the letter's place in `kOctave`: C4 is 0 - 9 = -9, and Bb5 is 11 - 9 - 1 +
  // 12 = 13.
  return static_cast<int>(letter - kOctave.find('A')) + accidental + 12 * (*octave - 4);
}

void ReadStep(std::string_view word, const DataNode& where, Score& score) {
  if (word == "-") {
    // Lengthens the notes that end exactly at this step, so a whole chord is held, while a "-"
    // after a rest stays silent.
    for (ScoreNote& note : score.notes) note.steps += note.firstStep + note.steps == score.steps;
  } else if (word != ".") {
    const bool soft = word.ends_with('?');
    // "C4+E4?" is a chord, and the one "?" at its end makes all its notes soft.
    for (const std::string& name : Split(word.substr(0, word.size() - soft), '+')) {
      const auto pitch = ReadPitch(name);
      if (!pitch) where.Fail(fmt::format("\"{}\" is not a note", name));
      score.notes.push_back({score.steps, 1, *pitch, soft ? kSoftGain : 1});
    }
  }
  ++score.steps;
}

void ReadScore(const DataNode& notes, Score& score) {
  if (notes.IsList()) {
    // Lines follow one another in time, since they share the step count.
    for (const DataNode& line : notes.AsList()) ReadScore(line, score);
    return;
  }
  for (const std::string& word : SplitNonEmpty(notes.AsText(), " |")) ReadStep(word, notes, score);
}

}  // namespace

void Track::Fields(engine::FieldList& fields) {
  fields.Require("voices", voices);
  fields.Require("notes", notes);
  fields.Add("step", step);
  fields.Add("start", start);
  fields.Add("gate", gate);
  fields.Add("swing", swing);
  fields.Add("repeat", repeat);
  fields.Add("transpose", transpose);
  fields.Add("gain", gain);
}

float PlayTrack(const Track& track, float tempo, int rate, Samples& mix) {
  Score score;
  ReadScore(track.notes, score);
  const float beat = 60 / tempo;
  const float step = track.step * beat;

  // Music repeats a few notes many times, so each is synthesised once.
  std::map<std::pair<int, int>, Samples> played;
  for (int pass = 0; pass < track.repeat; ++pass) {
    for (const ScoreNote& note : score.notes) {
      const auto [sound, isNew] = played.try_emplace({note.semitones, note.steps});
      if (isNew) {
        const float pitch = std::exp2(static_cast<float>(note.semitones + track.transpose) / 12);
        // The gate shortens only the last step: two steps of 0.25 seconds at gate 0.9 last 1.9 *
        // 0.25 = 0.475 seconds.
        sound->second = Play(track.voices, {pitch, (note.steps - 1 + track.gate) * step}, rate);
      }
      const int index = pass * score.steps + note.firstStep;
      // Swing delays the odd steps by a share of a step. The index runs on through the passes, so
      // with an odd number of steps the delayed ones change places from pass to pass.
      const float time = track.start * beat + (index + index % 2 * track.swing) * step;
      MixInto(mix, sound->second, SampleCount(time, rate), track.gain * note.gain);
    }
  }
  // Leaves out the release of the last notes, so a loop of this length keeps the beat.
  return track.start * beat + step * score.steps * track.repeat;
}

}  // namespace zavudu::cook
