// A fighter for show: a body and its guns, without wingmen or life.
#pragma once

#include "app/sprites/Fighter.h"

namespace zenith {

class ShowcasePlayer final : public Fighter {
 public:
  ShowcasePlayer(const Display& display, int series);
};

// `id` is a body series, 1 to 4.
std::unique_ptr<ShowcasePlayer> showPlayer(const Display& display, int id);

}  // namespace zenith
