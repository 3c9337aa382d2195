#include "synth/Space.h"

#include <array>

namespace synth {
namespace {

class Delay {
 public:
  explicit Delay(std::size_t frames) : frames_(frames) {}

  [[nodiscard]] Frame oldest() const { return frames_[position_]; }

  void push(Frame frame) {
    // Far below hearing, this keeps a dying tail out of the denormal numbers, which are very slow.
    constexpr Frame kFloor{1e-15F, 1e-15F};
    frames_[position_] = frame + kFloor;
    if (++position_ == frames_.size()) position_ = 0;
  }

  // Smears a sound in time without colouring it.
  Frame allpass(Frame input) {
    constexpr double kSmear = 0.65;
    const Frame stored = input + oldest() * kSmear;
    const Frame output = oldest() - stored * kSmear;
    push(stored);
    return output;
  }

 private:
  Signal frames_;
  std::size_t position_ = 0;
};

// One way that sound takes through the hall, losing level and treble as it goes.
struct Path {
  Path(std::size_t frames, double reverbSeconds)
      : delay(frames), loss(gainOf(-60 * secondsIn(frames) / reverbSeconds)) {}

  Delay delay;
  double loss;
  OnePole air{6500};
  Frame arriving;
};

// Rotates the stereo picture by 45°, which mixes the sides and keeps their power.
Frame rotated(Frame frame) {
  return Frame{frame.left + frame.right, frame.right - frame.left} * (1 / std::numbers::sqrt2);
}

}  // namespace

void addEcho(Signal& mix, const Signal& send, double seconds, double feedback) {
  Delay delay(framesIn(seconds));
  OnePole tone(3800);
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const Frame repeat = tone.lowpass(delay.oldest());
    const Frame entering{(send[i].left + send[i].right) / 2, 0};
    delay.push(entering + Frame{repeat.right, repeat.left} * feedback);
    mix[i] += repeat;
  }
}

// A feedback delay network. The lengths are primes, so that the reflections never line up.
void addReverb(Signal& mix, const Signal& send, double seconds) {
  std::array diffusers{Delay(149), Delay(211), Delay(379), Delay(563)};
  std::vector<Path> paths;
  for (const int frames : {1123, 1429, 1693, 2039, 2381, 2767, 3163, 3671}) {
    paths.emplace_back(frames, seconds);
  }
  const auto count = static_cast<double>(paths.size());
  OnePole rumble(220);

  for (std::size_t i = 0; i < mix.size(); ++i) {
    Frame input = rumble.highpass(send[i]);
    for (Delay& diffuser : diffusers) input = diffuser.allpass(input);
    Frame sum;
    for (Path& path : paths) {
      path.arriving = rotated(path.air.lowpass(path.delay.oldest())) * path.loss;
      sum += path.arriving;
    }
    double sign = 1;
    for (Path& path : paths) {
      path.delay.push(input * sign + path.arriving - sum * (2 / count));
      sign = -sign;
    }
    mix[i] += sum * (2 / count);
  }
}

}  // namespace synth
