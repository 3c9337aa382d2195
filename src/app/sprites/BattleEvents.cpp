/*
 * Sends a battle's commands and reports as stage events, with the type string first in the
 * payload.
 */
#include "app/sprites/BattleEvents.h"

#include "engine/Stage.h"

namespace zenith {

void command::send(engine::Stage& stage, std::string_view type) { stage.send(kEvent, {type}); }

void report::send(engine::Stage& stage, std::string_view type, double data) {
  stage.send(kEvent, {type, data});
}

}  // namespace zenith
