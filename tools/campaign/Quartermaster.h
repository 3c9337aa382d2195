// What a sensible player does between two battles, through the same rules as the screens: it claims its
// tasks, draws the day's treasure, and equips, feeds and advances its pieces. It never sells.
#pragma once

#include "app/MyApp.h"
#include "app/tables/dataLevel.h"

namespace zenith::campaign {

class Quartermaster {
 public:
  explicit Quartermaster(MyApp& app) : app_(app), profile_(app.dataUser) {}

  // Diamonds are spent freely only while the combat power is short of `wantedPower`.
  void refit(double wantedPower);
  // What a win of that level would bring the equipped pieces, in experience; 0 when they can grow no more.
  double worthOf(const LevelInfo& level) const;

 private:
  void claimTasks();
  void huntTreasure();
  void equipBest(Slot slot);
  EquipRecord& pieceToGrow(Slot slot) const;
  bool advance(Slot slot);
  bool feedWeakest();
  bool buyGrowth();
  bool canSpare(int diamonds) const;
  void findCoins(std::int64_t amount);
  std::vector<ItemId> missingInputs(Slot slot) const;

  MyApp& app_;
  DataUser& profile_;
};

}  // namespace zenith::campaign
