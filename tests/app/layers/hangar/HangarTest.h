// The base of the hangar's tests: a game on the home page, past its tutorial, with an empty depot.
#pragma once

#include "app/tables/dataProp.h"
#include "support/MenuTest.h"

namespace zenith {

class HangarTest : public MenuTest {
 protected:
  explicit HangarTest(const platform::HeadlessOptions& options = {}) : MenuTest(options) {
    profile().user_data.depot = {};
  }

  static EquipSetting settingOf(int id) { return dataProp::getPlayerEquip(id).value(); }
  EquipRecord& body() { return profile().getEquipped(Slot::Body); }
  Depot& depot() { return profile().user_data.depot; }

  // Picks a piece as the target of the consolidate or advance page.
  void pick(const EquipRecord& piece) {
    tap("Image_8/Image_17");
    tapAndSettle("equipment_list/" + piece.uuid);
  }

  // Kills the game, and expects the next run to find the same belongings.
  void expectSaved() {
    const UserData before = profile().user_data;
    restart();
    const UserData& after = profile().user_data;
    EXPECT_EQ(after.prop, before.prop);
    EXPECT_EQ(after.depot, before.depot);
    EXPECT_EQ(after.task, before.task);
    EXPECT_EQ(after.depotCapacity, before.depotCapacity);
    EXPECT_EQ(after.diamond, before.diamond);
    EXPECT_EQ(after.coins, before.coins);
  }
};

}  // namespace zenith
