// The enemy table and the enemies' launchers, by id. Both are composed at first use.
#pragma once

#include <map>

#include "app/tables/dataEnemy.h"

namespace zenith::datas {

const std::map<int, EnemyRow>& Enemys();
const std::map<int, Launcher>& EBullets();

}  // namespace zenith::datas
