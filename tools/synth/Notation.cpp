/*
 * Turns written words into timed notes in two stages. A phrase first collects its symbols on the
 * grid and checks only that each bar is full. When a section is added to a score, each symbol
 * meets the chord that sounds at its step and becomes pitches. A wrong chord or note name is
 * therefore found only when its section is played, and is reported through the line that the
 * symbol points to.
 */
#include "synth/Notation.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

namespace synth {
namespace {

constexpr int kOctave = 12;
// The same number that parsePitch gives for C4.
constexpr int kDrumPitch = 60;
// A note is released this much of a step early, so that repeated notes are heard apart.
constexpr double kBreath = 0.2;

// Takes a letter and its accidental from the front of `name`, and gives the semitones above C.
std::optional<int> takePitchClass(std::string_view& name) {
  // Ordered from A to G, so C, with 0, stands third.
  constexpr std::array kLetters{9, 11, 0, 2, 4, 5, 7};
  if (name.empty() || name.front() < 'A' || name.front() > 'G') return std::nullopt;
  const int natural = kLetters.at(name.front() - 'A');
  name.remove_prefix(1);
  const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
  if (accidental != 0) name.remove_prefix(1);
  // Not wrapped into the octave: Cb gives -1, so that Cb4 becomes 59, one below C4.
  return natural + accidental;
}

// The pitch classes of a chord: its root, its third and its fifth, then any other.
std::vector<int> parseChord(const Symbol& chord) {
  static const std::map<std::string_view, std::vector<int>> kKinds{
      {"", {0, 4, 7}},      {"m", {0, 3, 7}},        {"dim", {0, 3, 6}},   {"sus4", {0, 5, 7}},
      {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}}};
  std::string_view name = chord.name;
  // Leaves the kind of chord in `name`. "F#m7" gives root 6 and kind "m7", and so the tones 6, 9,
  // 13 and 16.
  const auto root = takePitchClass(name);
  if (!root || !kKinds.contains(name)) chord.line->fail(fmt::format("'{}' is not a chord", chord.name));
  std::vector<int> tones = kKinds.at(name);
  for (int& tone : tones) tone += *root;
  return tones;
}

// Chords lie end to end from step 0, so the first one that ends after the step covers it. The step
// must lie inside the phrase, or there is no chord to find.
std::vector<int> chordAt(const Phrase& chords, int step) {
  return parseChord(*std::ranges::find_if(
      chords.symbols, [step](const Symbol& chord) { return step < chord.step + chord.steps; }));
}

// Moves each tone into the octave above `from`, so that one chord leads smoothly to the next.
std::vector<int> voiced(std::vector<int> tones, int from) {
  // The second remainder is needed because C++ gives a negative one for tones below `from`. With
  // `from` at 48, tone 4 gives -8, then 4, and so 52. The order stays root, third, fifth, even
  // where the pitches no longer rise.
  for (int& tone : tones) tone = from + ((tone - from) % kOctave + kOctave) % kOctave;
  return tones;
}

bool isDrumPattern(std::string_view word) { return word.find_first_not_of("Xxg.") == std::string_view::npos; }

std::vector<int> pitchesOf(const Symbol& symbol, std::vector<int> chord) {
  const std::string& name = symbol.name;
  // "." is also a letter of drum patterns, so it must be caught as a rest before the next test.
  if (name == "-" || name == ".") return {};
  if (isDrumPattern(name)) return {kDrumPitch};
  if (name == "*") return chord;
  if (name == "r") return {chord[0]};
  // Voicing can put the fifth below the root. G major from 48 is 55, 59, 50, so the fifth is
  // raised to 62.
  if (name == "f") return {chord[2] + (chord[2] < chord[0] ? kOctave : 0)};
  if (name == "o") return {chord[0] + kOctave};
  if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') {
    // Digits count from the lowest tone, not the root, and go on into higher octaves. For the same
    // G major, "1" is 50 and "4" is 62.
    std::ranges::sort(chord);
    const int index = name[0] - '1';
    const int count = static_cast<int>(chord.size());
    return {chord[index % count] + index / count * kOctave};
  }
  return {parsePitch(*symbol.line, name)};
}

double accentOf(const Symbol& symbol) { return symbol.name == "x" ? 0.65 : symbol.name == "g" ? 0.3 : 1; }

}  // namespace

int parsePitch(const Line& line, std::string_view name) {
  std::string_view octave = name;
  const auto pitchClass = takePitchClass(octave);
  if (!pitchClass || octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
    line.fail(fmt::format("'{}' is not a note", name));
  }
  // C4 is (4 + 1) * 12 = 60, and Bb5 is 72 + 10 = 82.
  return (octave[0] - '0' + 1) * kOctave + *pitchClass;
}

void Phrase::append(const Line& line) {
  int barStart = steps;
  // A length holds for the notes after it until another is given or the bar ends, so "C4:4 E4 G4
  // C5" fills a bar.
  int length = kStepsPerBar;
  const auto add = [&](std::string name, int count) {
    symbols.push_back({&line, std::move(name), steps, count});
    steps += count;
  };
  const auto closeBar = [&] {
    if (steps - barStart != kStepsPerBar) {
      line.fail(fmt::format("a bar has {} steps, not {}", steps - barStart, kStepsPerBar));
    }
    barStart = steps;
    length = kStepsPerBar;
  };
  for (const std::string& word : line.wordsFrom(1)) {
    if (word == "|") {
      closeBar();
    } else if (isDrumPattern(word)) {
      // Each letter takes one step and leaves the current length alone. A lone "." is thus a rest
      // of one step, while "-" rests for the current length.
      for (const char hit : word) add({hit}, 1);
    } else {
      const auto colon = word.find(':');
      if (colon != std::string::npos) {
        length = static_cast<int>(line.number(word.substr(colon + 1), 1, kStepsPerBar));
      }
      add(word.substr(0, colon), length);
    }
  }
  // The last bar is closed here, so a "|" at the end of the line would open an empty bar and fail.
  closeBar();
}

void Section::appendTo(Score& score) const {
  const double stepSeconds = score.beatSeconds / kStepsPerBeat;
  for (Track& track : score.tracks) {
    const auto found = phrases.find(track.name);
    if (found == phrases.end()) continue;
    const Phrase& phrase = found->second;
    // A phrase of 2 bars plays twice over 4 bars of chords, and one of 3 bars is refused. The
    // divisor is not zero, because append adds at least one full bar or throws.
    if (chords.steps % phrase.steps != 0) {
      phrase.symbols.front().line->fail(fmt::format("{} bars do not repeat evenly over the section's {}",
                                                    phrase.steps / kStepsPerBar,
                                                    chords.steps / kStepsPerBar));
    }
    for (int first = 0; first < chords.steps; first += phrase.steps) {
      for (const Symbol& symbol : phrase.symbols) {
        const int step = first + symbol.step;
        // The chord is looked up for each repeat, so one phrase follows the chords as they change.
        for (const int pitch : pitchesOf(symbol, voiced(chordAt(chords, step), track.from))) {
          track.notes.push_back({.start = score.seconds + step * stepSeconds,
                                 .seconds = (symbol.steps - kBreath) * stepSeconds,
                                 .pitch = pitch,
                                 .gain = accentOf(symbol)});
        }
      }
    }
  }
  // Moved on only after the last track, since all tracks count their starts from the old end.
  score.seconds += chords.steps * stepSeconds;
}

}  // namespace synth
