// What the passing of time does to the profile: stamina comes back, and each day starts afresh.
#pragma once

#include "app/tables/dataUser.h"

namespace zenith::rules {

// A fifth of a point for each whole minute from the stamp to now, and at most a full bar. A stamp that was
// never written earns a full bar; a clock that was set back earns nothing.
double staminaCredit(const engine::DateTime& stamp, const engine::DateTime& now);

// On the first call of a later day, forgets the day's wins, task counters and claims.
void resetDailyIfDue(DataUser& profile, const engine::DateTime& now);

}  // namespace zenith::rules
