// What a source describes once it is read: instruments, and tracks of notes timed in seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

enum class Wave : std::uint8_t { Sine, Saw, Square, Noise };
enum class Pass : std::uint8_t { Low, Band, High };

// Times are in seconds; `sustain` is a share of the full level.
struct Envelope {
  double attack = 0.005;
  double decay = 1;
  double sustain = 1;
  double release = 0.05;
};

// An offset that is whole when a note starts and has all but gone after `seconds`.
struct Fading {
  double amount = 0;
  double seconds = 1;
};

struct Wobble {
  double depth = 0;
  double hz = 0;
};

struct Filter {
  Pass pass = Pass::Low;
  double hz = 0;
  double resonance = 0.7;
};

// One oscillator with its filter and envelope.
struct Layer {
  Wave wave = Wave::Sine;
  double level = 1;
  Envelope envelope;
  std::optional<double> hz;  // in place of the note's pitch
  double transpose = 0;      // semitones
  Fading bend;               // semitones
  double glide = 0;          // semitones a second
  Wobble vibrato;            // semitones
  Wobble tremolo;            // share of the level
  int unison = 1;            // copies, spread from left to right
  double detune = 0;         // cents, of the outermost copies
  double fmRatio = 0;        // of the modulator's frequency to the sine's
  Fading fmIndex;            // radians
  std::optional<Filter> filter;
  Fading sweep;     // octaves of the filter
  double open = 0;  // octaves of the filter a second
  double drive = 0;
};

using Instrument = std::vector<Layer>;

struct Note {
  double start = 0;
  double seconds = 0;  // until its release
  int pitch = 0;       // 60 is C4
  double gain = 1;
};

struct Track {
  std::string name;
  Instrument instrument;
  double level = 0;  // dB
  double pan = 0;
  double echo = 0;    // share sent to the echo
  double reverb = 0;  // share sent to the reverb
  double pump = 0;    // share by which it dips on every beat, to make room for the kick
  int from = 57;      // the pitch above which its chords are voiced
  std::vector<Note> notes;
};

struct Score {
  double seconds = 0;
  bool loops = false;
  double beatSeconds = 0.5;
  double loudness = -13;  // dBFS, RMS of the loudest tenth of a second
  double echoSeconds = 0.12;
  double echoFeedback = 0.35;
  double reverbSeconds = 1;
  std::vector<Track> tracks;
};

// Throws std::runtime_error when the source is malformed.
Score parseScore(std::string_view source);

}  // namespace synth
