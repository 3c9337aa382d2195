// The engine settings, fixed at build time.
#pragma once

namespace zenith {

// The design canvas, in points. The width always fills the screen; the height follows the screen's shape.
inline constexpr float CONFIG_SCREEN_WIDTH = 640;
inline constexpr float CONFIG_SCREEN_HEIGHT = 960;

}  // namespace zenith
