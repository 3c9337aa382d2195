/*
 * Runs the whole chain from text to file: the source is parsed into a score, the score is mixed to
 * one stereo signal, mastered in place to the score's loudness and packed as WAV bytes.
 */
#include "synth/Synth.h"

#include <cstdint>

#include "synth/Mixer.h"
#include "synth/Score.h"

namespace synth {
namespace {

void appendLittleEndian(std::string& bytes, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string encodeWav(const Signal& signal) {
  constexpr std::size_t kFrameBytes = 4;
  // Counts what follows the size field: 4 for WAVE, 8 + 16 for the format chunk and 8 for the data
  // chunk's header.
  constexpr std::size_t kHeaderBytesAfterSize = 36;
  const std::size_t dataBytes = signal.size() * kFrameBytes;
  std::string wav = "RIFF";
  appendLittleEndian(wav, kHeaderBytesAfterSize + dataBytes, 4);
  wav += "WAVEfmt ";
  appendLittleEndian(wav, 16, 4);  // the size of the format
  appendLittleEndian(wav, 1, 2);   // PCM
  appendLittleEndian(wav, 2, 2);   // channels
  appendLittleEndian(wav, kSampleRate, 4);
  appendLittleEndian(wav, kSampleRate * kFrameBytes, 4);
  appendLittleEndian(wav, kFrameBytes, 2);
  appendLittleEndian(wav, 16, 2);  // bits a sample
  wav += "data";
  appendLittleEndian(wav, dataBytes, 4);
  for (const Frame& frame : signal) {
    for (const float sample : {frame.left, frame.right}) {
      // A negative sample wraps to unsigned, and its low two bytes are the two's complement WAV
      // expects: -1 becomes FF FF.
      appendLittleEndian(wav, std::lround(sample * INT16_MAX), 2);
    }
  }
  return wav;
}

}  // namespace

std::string renderWav(std::string_view source) {
  const Score score = parseScore(source);
  Signal signal = mixDown(score);
  master(signal, score.loudness);
  return encodeWav(signal);
}

std::string_view version() { return "1"; }

}  // namespace synth
