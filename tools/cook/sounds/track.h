#pragma once

#include <vector>

#include "cook/sounds/voice.h"

namespace zavudu::cook {

/// A line of notes on one instrument; docs/content.md describes the notation.
struct Track {
  void Fields(engine::FieldList& fields);

  std::vector<Voice> voices;
  /// A text, or a list of texts.
  engine::DataNode notes;
  /// In beats.
  float step = 0.5f;
  float start = 0;
  float gate = 0.9f;
  float swing = 0;
  int repeat = 1;
  int transpose = 0;
  float gain = 1;
};

/// Adds the track to `mix`, and answers the seconds at which its last step ends. Throws
/// `DataError`.
float PlayTrack(const Track& track, float tempo, int rate, Samples& mix);

}  // namespace zavudu::cook
