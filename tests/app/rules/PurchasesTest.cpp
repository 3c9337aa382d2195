/*
 * Buys goods against a profile kept in memory files, then opens a second ProfileRun on the same
 * files, so the checks see what was saved and not just what is in memory.
 */
#include "app/rules/Purchases.h"

#include "app/tables/ProfileFixture.h"
#include "platform/headless/MemoryFiles.h"

namespace zenith::rules {
namespace {

TEST(PurchasesTest, EveryKindOfGoodsIsSavedInItsPlaceEvenWhenTheDepotIsFull) {
  platform::MemoryFiles files;
  test::ProfileRun run(files);
  run.user.user_data.depotCapacity = 0;
  const UserData before = run.user.user_data;
  for (const ItemId goods : {kBombItem, kShieldItem, kShieldItem, 15, 16, itemIdOfEquipment(39)}) {
    EXPECT_TRUE(buyGoods(run.user, {.goodsID = goods, .coins = 10}));
  }

  const UserData saved = test::ProfileRun(files).user.user_data;
  // Six purchases at 10 coins each. The zero capacity set above turns none of them away.
  EXPECT_EQ(saved.coins, before.coins - 60);
  EXPECT_EQ(saved.boomNum, before.boomNum + 1);
  EXPECT_EQ(saved.protectNum, before.protectNum + 2);
  EXPECT_EQ(saved.depot.material.size(), 1);
  // Id 16 is a resource, while 15 goes to the materials.
  EXPECT_EQ(saved.depot.resource.size(), before.depot.resource.size() + 1);
  ASSERT_EQ(saved.depot.equipment.size(), 1);
  EXPECT_EQ(saved.depot.equipment.begin()->second.id, 39);
}

}  // namespace
}  // namespace zenith::rules
