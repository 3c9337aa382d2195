// Written music: pitches, chords, and bars of notes on a grid of sixteenths ("steps").
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "synth/Line.h"
#include "synth/Score.h"

namespace synth {

constexpr int kStepsPerBeat = 4;
constexpr int kStepsPerBar = 16;

// A pitch such as C4, F#2 or Bb5.
int parsePitch(const Line& line, std::string_view name);

// A chord, a note, a drum hit or a rest, with the line that it stands on.
struct Symbol {
  const Line* line = nullptr;
  std::string name;
  int step = 0;
  int steps = 0;
};

// Whole bars of symbols.
struct Phrase {
  std::vector<Symbol> symbols;
  int steps = 0;

  // Adds the bars that follow the line's first word. The line must outlive the phrase.
  void append(const Line& line);
};

// A stretch of music as long as its chords, over which each track repeats its phrase.
struct Section {
  Phrase chords;
  std::map<std::string, Phrase> phrases;  // by track

  // Adds its notes to the end of the score, which grows by its length.
  void appendTo(Score& score) const;
};

}  // namespace synth
