// The wave scripts, composed from the campaign's plans.
#pragma once

#include <optional>

#include "app/tables/dataLevel.h"
#include "app/tables/datas/Campaign.h"

namespace zenith::datas {

LevelScript scriptOf(const LevelPlan& plan);
// A bonus run of gem couriers. Boss levels after the first are long enough without one.
std::optional<SpecialWaveSet> specialWavesOf(int level);

}  // namespace zenith::datas
