/*
 * Reads a source from top to bottom into a score. Each line goes to a reader chosen by its first
 * word, which takes the options it knows, and anything left over is an error. Names must be
 * defined before they are used: instruments before the tracks that play them, tracks before their
 * notes, sections before they are played. Layer lines belong to the instrument above them, and
 * phrase lines to the latest section. Notes enter the score through timed lines or when a section
 * is played.
 */
#include "synth/Score.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <map>
#include <sstream>
#include <stdexcept>

#include "synth/Line.h"
#include "synth/Notation.h"

namespace synth {
namespace {

constexpr double kShortest = 0.0005;  // seconds; any faster a change of level is a click
constexpr double kLongest = 10;
constexpr double kHighestHz = 18000;

std::optional<Wave> waveNamed(std::string_view name) {
  if (name == "sine") return Wave::Sine;
  if (name == "saw") return Wave::Saw;
  if (name == "square") return Wave::Square;
  if (name == "noise") return Wave::Noise;
  return std::nullopt;
}

void takePitchOptions(Line& line, Layer& layer) {
  // The layer's own value is touched only when the line has the option.
  if (double hz = 0; line.take("hz", {{hz, 1, kHighestHz}})) layer.hz = hz;
  line.take("transpose", {{layer.transpose, -48, 48}});
  line.take("bend", {{layer.bend.amount, -72, 72}, {layer.bend.seconds, kShortest, kLongest}});
  line.take("glide", {{layer.glide, -200, 200}});
  line.take("vibrato", {{layer.vibrato.depth, 0, 12}, {layer.vibrato.hz, 0, 100}});
  // Fields hold only doubles, so the count is read as one and cut to a whole number: 2.9 gives 2
  // copies.
  double copies = 1;
  line.take("unison", {{copies, 1, 9}, {layer.detune, 0, 100}});
  layer.unison = static_cast<int>(copies);
}

void takeToneOptions(Line& line, Layer& layer) {
  for (const auto& [name, pass] :
       {std::pair{"lowpass", Pass::Low}, {"bandpass", Pass::Band}, {"highpass", Pass::High}}) {
    // A new filter for each kind, so an option without a resonance gets the default one. A line
    // with both "lowpass" and "highpass" fails when it comes to the second.
    Filter filter{.pass = pass};
    if (!line.take(name, {{filter.hz, 20, kHighestHz}, {filter.resonance, 0.5, 20}})) continue;
    if (layer.filter) line.fail("a layer has only one filter");
    layer.filter = filter;
  }
  line.take("sweep", {{layer.sweep.amount, -8, 8}, {layer.sweep.seconds, kShortest, kLongest}});
  line.take("open", {{layer.open, -20, 20}});
  line.take(
      "fm",
      {{layer.fmRatio, 0, 20}, {layer.fmIndex.amount, 0, 10}, {layer.fmIndex.seconds, kShortest, kLongest}});
  line.take("drive", {{layer.drive, 0, 20}});
}

// What the line does not mention keeps the default of Layer.
Layer parseLayer(Line& line, Wave wave) {
  Layer layer{.wave = wave};
  line.take("level", {{layer.level, 0, 10}});
  line.take("env", {{layer.envelope.attack, kShortest, kLongest},
                    {layer.envelope.decay, kShortest, kLongest},
                    {layer.envelope.sustain, 0, 1},
                    {layer.envelope.release, kShortest, kLongest}});
  line.take("tremolo", {{layer.tremolo.depth, 0, 1}, {layer.tremolo.hz, 0, 100}});
  takePitchOptions(line, layer);
  takeToneOptions(line, layer);
  return layer;
}

// Gives a reference into the map, which stays valid when more entries are added. `kind` serves
// only the message.
template <typename Value>
Value& named(std::map<std::string, Value>& values, const std::string& name, const Line& line,
             std::string_view kind) {
  const auto found = values.find(name);
  if (found == values.end()) line.fail(fmt::format("unknown {} '{}'", kind, name));
  return found->second;
}

class Parser {
 public:
  Score parse(std::string_view source) {
    std::istringstream stream{std::string(source)};
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
      // Growing a deque at its end does not move its elements, so pointers to earlier lines stay
      // valid. Empty lines are counted too, which keeps the numbers in messages right.
      Line& line = lines_.emplace_back(++number, text);
      if (line.empty()) continue;
      read(line);
      line.rejectOtherOptions();
    }
    // An effect gets its length from its heading, and music from its played sections, so zero
    // means that neither has come.
    if (score_.seconds == 0) throw std::runtime_error("the source has no 'effect' or 'play' line");
    return score_;
  }

 private:
  void read(Line& line) {
    const std::string& keyword = line.word(0);
    if (const auto wave = waveNamed(keyword)) return readLayer(line, *wave);
    // Any line but a layer ends the instrument. Layers are therefore handled above this, so that
    // several in a row join the same one.
    instrument_ = nullptr;
    if (keyword == "instrument") return readInstrument(line);
    if (keyword == "effect" || keyword == "music") return readHeading(line);
    if (keyword == "track") return readTrack(line);
    if (keyword == "at") return readTimedNotes(line);
    if (keyword == "section") return readSection(line);
    if (keyword == "play") return readPlay(line);
    // Once a section is open, any other first word is taken for "chords" or a track's name. A
    // track named after a keyword can therefore have no phrase lines.
    if (section_ == nullptr) line.fail(fmt::format("unknown keyword '{}'", keyword));
    readPhrase(line);
  }

  void readInstrument(const Line& line) {
    if (instruments_.contains(line.word(1))) line.fail("this instrument is already defined");
    // Entries of a std::map stay in place, so the pointer holds while layers are added.
    instrument_ = &instruments_[line.word(1)];
  }

  void readLayer(Line& line, Wave wave) {
    if (instrument_ == nullptr) line.fail("a layer must follow an 'instrument' line");
    instrument_->push_back(parseLayer(line, wave));
  }

  void readHeading(Line& line) {
    score_.loops = line.word(0) == "music";
    if (score_.loops) {
      score_.beatSeconds = 60 / line.number(line.word(1), 40, 300);
      // Three steps of the grid: at 120 beats a minute a beat is 0.5 seconds and the echo 0.375.
      // It must be set before the "echo" option below, which may replace it.
      score_.echoSeconds = score_.beatSeconds * 3 / kStepsPerBeat;
    } else {
      score_.seconds = line.number(line.word(1), 0.02, 60);
    }
    line.take("loudness", {{score_.loudness, -60, -6}});
    line.take("echo", {{score_.echoFeedback, 0, 0.6}, {score_.echoSeconds, 0.01, 1}});
    line.take("reverb", {{score_.reverbSeconds, 0.1, 5}});
  }

  void readTrack(Line& line) {
    Track track{.name = line.word(1)};
    // Without "plays", the track uses the instrument of its own name.
    track.instrument = named(instruments_, line.take("plays").value_or(track.name), line, "instrument");
    line.take("level", {{track.level, -60, 20}});
    line.take("pan", {{track.pan, -1, 1}});
    line.take("echo", {{track.echo, 0, 1}});
    line.take("reverb", {{track.reverb, 0, 1}});
    line.take("pump", {{track.pump, 0, 1}});
    if (const auto from = line.take("from")) track.from = parsePitch(line, *from);
    score_.tracks.push_back(track);
  }

  void readTimedNotes(Line& line) {
    Note note{.start = line.number(line.word(1), 0, 60), .seconds = 0.1};
    // Without "every", all notes of the line start together as a chord. "at 0.5 beep C4 E4
    // every=0.1" starts them at 0.5 and 0.6.
    double interval = 0;
    line.take("for", {{note.seconds, kShortest, kLongest}});
    line.take("every", {{interval, 0, kLongest}});
    Track& track = trackNamed(line.word(2), line);
    for (const std::string& name : line.wordsFrom(3)) {
      if (note.start >= score_.seconds) line.fail("a note starts after the end of the effect");
      note.pitch = parsePitch(line, name);
      track.notes.push_back(note);
      note.start += interval;
    }
  }

  void readSection(Line& line) {
    if (sections_.contains(line.word(1))) line.fail("this section is already defined");
    const auto model = line.take("like");
    // Works on a copy, so the model keeps its own phrases. A section cannot be like itself, as its
    // name is not yet in the map here.
    Section section = model ? named(sections_, *model, line, "section") : Section{};
    section_ = &(sections_[line.word(1)] = std::move(section));
    // Forgets what the section before has written, so that the first line for each track starts a
    // new phrase.
    phrasesWritten_.clear();
  }

  // A section's first line for a track replaces what it took from its model; further lines continue it.
  void readPhrase(const Line& line) {
    const std::string& name = line.word(0);
    // Empty at a track's first line in this section, so the assignment below drops the inherited
    // phrase. At later lines it holds the bars so far, and the longer phrase is stored again.
    Phrase& written = phrasesWritten_[name];
    written.append(line);
    (name == "chords" ? section_->chords : section_->phrases[trackNamed(name, line).name]) = written;
  }

  void readPlay(const Line& line) {
    for (const std::string& name : line.wordsFrom(1)) {
      const Section& section = named(sections_, name, line, "section");
      // A section is as long as its chords, and its notes need a chord at every step.
      if (section.chords.steps == 0) line.fail(fmt::format("section '{}' has no chords", name));
      // Adds the section as it stands now. A name given twice plays twice, and lines added to the
      // section afterwards do not change these notes.
      section.appendTo(score_);
    }
  }

  // Callers use the reference only within the line being read, during which no track is added.
  Track& trackNamed(const std::string& name, const Line& line) {
    const auto found = std::ranges::find(score_.tracks, name, &Track::name);
    if (found == score_.tracks.end()) line.fail(fmt::format("unknown track '{}'", name));
    return *found;
  }

  Score score_;
  std::deque<Line> lines_;  // phrases point into these
  std::map<std::string, Instrument> instruments_;
  std::map<std::string, Section> sections_;
  std::map<std::string, Phrase> phrasesWritten_;
  Instrument* instrument_ = nullptr;
  Section* section_ = nullptr;
};

}  // namespace

// Each source gets a new parser, since parse does not reset the state it builds up.
Score parseScore(std::string_view source) { return Parser().parse(source); }

}  // namespace synth
