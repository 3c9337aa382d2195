/*
 * Renders sound sources to WAV and measures the samples, so that faults one would hear become
 * numbers in decibels. The helpers form a chain: a source is rendered, one channel is decoded to
 * values from -1 up to 1, and its peak, its average level or its strength at one pitch is compared
 * with a limit. The shipped effects and music are tested this way, as are small scores written in
 * the tests. The notation tests look at the parsed notes or at the error text instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstdint>
#include <fstream>
#include <span>
#include <sstream>

#include "synth/Score.h"
#include "synth/Signal.h"
#include "synth/Synth.h"

namespace synth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

using Samples = std::vector<double>;

// Decodes one channel of 16-bit stereo. A frame is four bytes, two for each channel, so channel 1
// is read at bytes 46, 50, 54 and so on.
Samples channelOf(const std::string& wav, std::size_t channel) {
  constexpr std::size_t kHeaderBytes = 44;
  Samples samples;
  for (std::size_t i = kHeaderBytes + 2 * channel; i + 1 < wav.size(); i += 4) {
    // The bytes must be made unsigned first, because a negative char would fill the upper bits
    // when widened and spoil the combined value.
    const auto low = static_cast<std::uint8_t>(wav[i]);
    const auto high = static_cast<std::uint8_t>(wav[i + 1]);
    // Low byte 0x00 and high byte 0xC0 make 0xC000, which is -16384 as a signed number and gives
    // -0.5.
    samples.push_back(static_cast<std::int16_t>(high << 8 | low) / 32768.0);
  }
  return samples;
}

// Full scale is 0 dB and half of it about -6 dB. A gain of zero gives minus infinity, which passes
// any upper limit.
double decibels(double gain) { return 20 * std::log10(gain); }

double rmsOf(std::span<const double> samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample * sample;
  return decibels(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The deepest trough counts as much as the highest crest: samples between -0.5 and 0.25 peak at
// 0.5, or about -6 dB. There must be at least one sample.
double peakOf(std::span<const double> samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return decibels(std::max(-low, high));
}

// The level of each whole stretch of that many seconds.
std::vector<double> levelsOf(std::span<const double> samples, double seconds) {
  const std::size_t window = framesIn(seconds);
  std::vector<double> levels;
  // A shorter remainder at the end is dropped, so a fading tail cannot pull down the quietest
  // level.
  for (std::size_t i = 0; i + window <= samples.size(); i += window) {
    levels.push_back(rmsOf(samples.subspan(i, window)));
  }
  return levels;
}

// Correlates the samples with a turning unit vector, as one term of a Fourier transform does. The
// sum is not divided by the number of samples, so results are only comparable within the same
// recording.
double levelAtHz(const Samples& samples, double hz) {
  std::complex<double> sum;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i] * std::polar(1.0, kTurn * hz * secondsIn(i));
  }
  return decibels(std::abs(sum));
}

// The shared instruments go in front of the source, since a track can only name an instrument that
// is known.
std::string renderFile(const std::string& name) {
  std::ostringstream source;
  source << std::ifstream(SOUND_SOURCES "/studio.instruments").rdbuf()
         << std::ifstream(SOUND_SOURCES "/" + name).rdbuf();
  return renderWav(source.str());
}

TEST(GameSounds, EffectsFitTheirMomentsAndAreCleanAndAudible) {
  struct Effect {
    std::string name;
    double longest;
    double quietest = -15;  // dBFS; those that are heard many at a time are kept lower
  };
  const std::vector<Effect> effects{
      {"tap", 0.2, -21}, {"explosion", 0.7, -19}, {"fly_away", 2}, {"crystal", 0.4, -23}, {"level_up", 1},
      {"powerful", 2},   {"reward", 1},           {"bomb", 3},     {"shield_burst", 1.2}, {"countdown", 2.4},
      {"warning", 4},    {"consolidate", 1.5},    {"advance", 2},  {"unlock", 1.5},       {"treasure", 7.5}};
  for (const Effect& effect : effects) {
    SCOPED_TRACE(effect.name);
    const std::string wav = renderFile(effect.name + ".sound");
    for (const std::size_t channel : {0, 1}) {
      const Samples samples = channelOf(wav, channel);
      EXPECT_LE(samples.size(), framesIn(effect.longest));
      EXPECT_LT(peakOf(samples), -1);
      // The loudest 50 ms are judged rather than the average, which a long decay would lower.
      EXPECT_GT(std::ranges::max(levelsOf(samples, 0.05)), effect.quietest);
      // The sound has to start and end near silence, or it would click. -35 dB is about 0.018 of
      // full scale and -50 dB about 0.003.
      EXPECT_LT(peakOf(std::span(samples).first(2)), -35);
      EXPECT_LT(peakOf(std::span(samples).last(framesIn(0.002))), -50);
    }
  }
}

class GameMusic : public testing::TestWithParam<std::string> {};

TEST_P(GameMusic, IsALongSeamlessLoopUnderTheEffects) {
  constexpr double kEffectLevel = -12;
  const std::string wav = renderFile(GetParam() + ".score");
  for (const std::size_t channel : {0, 1}) {
    const Samples samples = channelOf(wav, channel);
    EXPECT_GE(secondsIn(samples.size()), 45);
    EXPECT_LT(peakOf(samples), -1);
    // The loudest tenth of a second must lie between -20 and -16 dB, about 6 dB below the level
    // taken for effects.
    EXPECT_NEAR(std::ranges::max(levelsOf(samples, 0.1)), kEffectLevel - 6, 2);
    // No whole second may sink towards silence, which would be heard as a gap in the loop.
    EXPECT_GT(std::ranges::min(levelsOf(samples, 1)), -32);

    // When the track loops, its last sample is followed by its first. That jump may be no larger
    // than the steepest step within the last 10 ms, so it passes for ordinary movement of the
    // wave.
    double steepest = 0;
    for (std::size_t i = samples.size() - framesIn(0.01); i < samples.size(); ++i) {
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
  }
}

INSTANTIATE_TEST_SUITE_P(Tracks, GameMusic, testing::Values("menu", "battle", "boss"),
                         [](const auto& info) { return info.param; });

TEST(Synth, GivesTheSameBytesEveryTime) {
  EXPECT_TRUE(renderFile("explosion.sound") == renderFile("explosion.sound"));
}

TEST(Synth, ASawtoothIsInTuneAndHardlyAliases) {
  // A7 is 3520 Hz. A neighbour only 10 Hz away must be at least 20 dB weaker, which pins the pitch
  // down.
  const Samples samples = channelOf(renderWav("instrument a\nsaw\neffect 1\ntrack a\nat 0 a A7 for=1"), 0);
  const double fundamental = levelAtHz(samples, 3520);
  EXPECT_LT(levelAtHz(samples, 3530), fundamental - 20);
  // A plain ramp would fold its 12th harmonic back at -22 dB.
  EXPECT_LT(levelAtHz(samples, kSampleRate - 12 * 3520), fundamental - 60);
}

TEST(Synth, WhatRingsPastTheEndOfMusicSoundsOverItsStart) {
  // At 120 beats a minute the single bar lasts 2 seconds, or 16 steps of 0.125 s. The note starts
  // after 14 of them, at 1.75 s, and ends with the bar, so sound in the first tenth can only be
  // reverb carried round to the start. By 1.2 s it must have died away.
  const Samples samples = channelOf(renderWav("instrument a\nsine\nmusic 120 reverb=1\ntrack a "
                                              "reverb=1\nsection s\nchords C\na -:14 A4:2\nplay s"),
                                    0);
  const std::vector<double> levels = levelsOf(samples, 0.1);
  ASSERT_EQ(levels.size(), 20);
  EXPECT_GT(levels[0], -30);
  EXPECT_LT(levels[12], -60);
}

TEST(Notation, PhrasesFollowTheChordsRepeatAndAreInherited) {
  // A bar lasts 4 seconds here and a step 0.25 s. The phrase of section one fills one bar and
  // repeats over both, taking its tones from the chord of the moment: at 6 s the F gives way to G
  // in mid-phrase. Section two keeps the phrase over a single bar of Bb. Section three keeps the
  // chords but replaces the phrase with two lines that follow one another, so the hit comes at 16
  // + 12 * 0.25 + 2 * 0.25 = 19.5 s.
  const Score score = parseScore(R"(
      instrument a
      music 60
      track a from=G3
      section one
        chords Am | F:8 G
        a      r:4 f o 4  # the fourth tone is the first, an octave up
      section two like=one
        chords Bb
      section three like=one
        a      -:8 *
        a      F#2:12 ..X.
      play one two three)");
  std::vector<std::pair<double, int>> notes;
  for (const Note& note : score.tracks.at(0).notes) notes.emplace_back(note.start, note.pitch);
  EXPECT_EQ(score.seconds, 20);
  EXPECT_THAT(notes, ElementsAre(Pair(0, 57), Pair(1, 64), Pair(2, 69), Pair(3, 69),    //
                                 Pair(4, 65), Pair(5, 72), Pair(6, 67), Pair(7, 67),    //
                                 Pair(8, 58), Pair(9, 65), Pair(10, 70), Pair(11, 70),  //
                                 Pair(14, 57), Pair(14, 60), Pair(14, 64), Pair(16, 42), Pair(19.5, 60)));
}

TEST(Notation, AFaultIsReportedWithItsLine) {
  // Line numbers start at 2 because the test puts an instrument line before each text. The last
  // case has no line to blame, as the fault is something absent.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"saw wobble=1", "line 2: unknown option 'wobble', in \"saw wobble=1\""},
      {"saw env=0", "line 2: '0' is not a number from"},
      {"saw level=1,2", "line 2: 'level' has too many values"},
      {"effect", "line 2: a word is missing"},
      {"effect 1\nsaw", "line 3: a layer must follow"},
      {"track b", "line 2: unknown instrument 'b'"},
      {"effect 1\ntrack a\nat 0 a H4", "line 4: 'H4' is not a note"},
      {"effect 1\ntrack a\nat 0 a C4 C4 every=1", "line 4: a note starts after the end"},
      {"track a\nsection s\na C4:8 | C4", "line 4: a bar has 8 steps"},
      {"track a\nsection s\nchords Cx\na r\nplay s", "line 4: 'Cx' is not a chord"},
      {"track a\nsection s\nchords C\na r | r\nplay s", "line 5: 2 bars do not repeat evenly"},
      {"section s\nplay s", "line 3: section 's' has no chords"},
      {"play s", "line 2: unknown section 's'"},
      {"", "no 'effect' or 'play' line"}};
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { renderWav("instrument a\n" + fault.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace synth
