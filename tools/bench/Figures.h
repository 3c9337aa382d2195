// The names under which the battle's benchmarks report, from which `bench` works out its closing lines.
#pragma once

namespace zenith::bench {

inline constexpr const char* kFloor = "battle/floor/2000";
inline constexpr const char* kFrame = "battle/frame/2000";
inline constexpr const char* kTenfoldFrame = "battle/frame/20000";
inline constexpr const char* kDrawCalls = "draw-calls";  // A counter of the frames.
inline constexpr const char* kBest = "best";             // The least value among the repetitions.

}  // namespace zenith::bench
