// The items: advance materials, experience resources, the bomb and the shield.
#include "app/tables/datas/Catalogue.h"

namespace zenith::datas {
namespace {

// id, name, type, quality, experience, sell, pay, describe
constexpr auto kItems = std::to_array<ItemSetting>({
    {1, "Components", 1, 1, 50, 100, 1000, "Promotion material"},
    {2, "UFO chip", 2, 1, 50, 100, 1000, "Promotion material"},
    {3, "Blueprint", 3, 1, 50, 100, 1000, "Promotion material"},
    {4, "Components", 1, 2, 50, 200, 2000, "2 star material ,\n  in stage 1、8 May get"},
    {5, "UFO chip", 2, 2, 50, 200, 2000, "2 star material ,\n  in stage 2、8 May get"},
    {6, "Blueprint", 3, 2, 50, 200, 2000, "2 star material ,\n  in stage 3、8 May get"},
    {7, "Components", 1, 3, 50, 300, 3000, "3 star material ,\n  in stage 15、18 May get"},
    {8, "UFO chip", 2, 3, 50, 300, 3000, "3 star material ,\n  in stage 15、18 May get"},
    {9, "Blueprint", 3, 3, 50, 300, 3000, "3 star material ,\n  in stage 15、18 May get"},
    {10, "Components", 1, 4, 50, 400, 4000, "4 star material ,\n  in stage 25、28、35 May get"},
    {11, "UFO chip", 2, 4, 50, 400, 4000, "4 star material ,\n  in stage 25、28、35 May get"},
    {12, "Blueprint", 3, 4, 50, 400, 4000, "4 star material ,\n  in stage 25、28、35 May get"},
    {13, "Components", 1, 5, 50, 500, 5000, "5 star material ,\n  in stage 38、45、48 May get"},
    {14, "UFO chip", 2, 5, 50, 500, 5000, "5 star material ,\n  in stage 38、45、48 May get"},
    {15, "Blueprint", 3, 5, 50, 500, 5000, "5 star material ,\n  in stage 38、45、48 May get"},
    {16, "Green spar", 1, 1, 250, 200, 10000, "Resources of upgrade equipment,\n  get 250 experience"},
    {17, "Cyanite", 1, 2, 500, 400, 20000, "Resources of upgrade equipment,\n  get 500 experience"},
    {18, "Purple stone", 1, 3, 800, 600, 30000, "Resources of upgrade equipment,\n  get 800 experience"},
    {19, "Orange spar", 1, 4, 1000, 800, 40000, "Resources of upgrade equipment,\n  get 1000 experience"},
    {20, "Gold spar", 1, 5, 2000, 1000, 50000, "Resources of upgrade equipment,\n  get 2000 experience"},
    {21, "Green stone", 2, 1, 1000, 200, 10000, "Resources of upgrade equipment,\n  get 1000 experience"},
    {22, "Blue stone", 2, 2, 2000, 400, 20000, "Resources of upgrade equipment,\n  get 2000 experience"},
    {23, "Purple stone", 2, 3, 3000, 600, 30000, "Resources of upgrade equipment,\n  get 3000 experience"},
    {24, "Orange stone", 2, 4, 5000, 800, 40000, "Resources of upgrade equipment,\n  get 5000 experience"},
    {25, "Gold stone", 2, 5, 10000, 1000, 50000, "Resources of upgrade equipment,\n  get 10000 experience"},
    {26, "Emerald", 3, 1, 10000, 200, 10000, "Resources of upgrade equipment,\n  get 10000 experience"},
    {27, "sapphire", 3, 2, 20000, 400, 20000, "Resources of upgrade equipment,\n  get 20000 experience"},
    {28, "Purple Gem", 3, 3, 30000, 600, 30000, "Resources of upgrade equipment,\n  get 30000 experience"},
    {29, "Orange Gem", 3, 4, 50000, 800, 40000, "Resources of upgrade equipment,\n  get 50000 experience"},
    {30, "gold gem", 3, 5, 100000, 1000, 50000, "Resources of upgrade equipment,\n  get 100000 experience"},
    {.id = kBombItem, .name = "Nuclear", .quality = 3, .describe = "Nuclear can destroy enemy's bullet"},
    {.id = kShieldItem,
     .name = "Super Sheld",
     .quality = 3,
     .describe = "Can protect aircraft \n a period of time from harm"},
});

}  // namespace

// The returned span views a constant array with static storage, so it stays valid for the whole
// run and callers copy nothing. Ids 1 to 30 follow a pattern that new rows should keep. Up to 15,
// the id is (quality - 1) * 3 + type, so quality 4 and type 2 give 11, the UFO chip. From 16 on,
// it is 15 + (type - 1) * 5 + quality, so type 2 and quality 3 give 23, the Purple stone. Both
// groups use types 1 to 3, so the type alone does not tell them apart. The experience in a
// resource's text is typed by hand and must match its field.
std::span<const ItemSetting> PropConf() { return kItems; }

}  // namespace zenith::datas
