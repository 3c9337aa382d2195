// The twenty bosses: where each is met, and how each of its forms fights.
#pragma once

#include <string_view>
#include <vector>

#include "app/tables/datas/BulletPattern.h"

namespace zenith::datas {

struct BossForm {
  double seconds = 0;  // how long it lasts under the fighter's full fire
  Armament armament;
  std::string_view beams;
};

struct BossPlan {
  int level = 0;
  int id = 0;
  std::string_view caption;  // none where the level keeps its boss a surprise
  float speed = 0;
  std::vector<BossForm> forms;  // none where the enemy table has the rows written out
};

const std::vector<BossPlan>& bossPlans();
// Null for a level without a boss.
const BossPlan* bossOf(int level);

}  // namespace zenith::datas
