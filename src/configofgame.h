// The tables in which screens look up their sheets, sounds, texts, layouts, fonts and storage keys.
#pragma once

#include <array>
#include <string_view>

namespace zenith {

// A `_FILE` is a sheet.
inline constexpr struct GameImages {
  // Sheet paths have no file extension, unlike the three single pictures at the end of this
  // struct, which are full file names.
  std::string_view ANIMATION_BURN_FILE = "res/animation/burn";
  std::string_view ANIMATION_HIT_FILE = "res/animation/hit";
  std::string_view PLAYER_BULLET_FILE = "res/player/bullet";
  std::string_view ENEMY_BULLET_FILE = "res/enemy/bullet";
  std::string_view ENEMY_PLANE_FILE = "res/enemy/plane";
  std::string_view REWARD_FILE = "res/reward/reward";
  std::string_view PROPS_FILE = "res/prop/prop";
  std::string_view JET_FILE = "res/jet/jet";
  std::string_view TOUCH_EFFECT_FILE = "res/animation/TouchEffect";
  std::string_view CON_EFFECT_FILE = "res/animation/ConsolidateEffect";
  std::string_view BB_ANIM_FILE = "res/animation/bb_anim";
  std::string_view WORLD_STAR_FILE = "res/animation/world_star";
  std::string_view GAME_OVER_FILE = "res/animation/game_over";
  std::string_view NUM_ANIM_FILE = "res/animation/num_anim";
  std::string_view WARNING_FILE = "res/animation/warn";
  std::string_view WORLD_FILE = "res/world/world";
  std::string_view ZHANSHI_FILE = "res/player/showzhanji";
  std::string_view GUIDE_FILE = "res/guide/guideRes";
  // From here on the fields name single picture files, so the extension is part of the path.
  std::string_view INDEX_BG_IMAGE = "res/bg/bgUI.jpg";
  std::string_view SPLASH_IMAGE = "res/bg/splashBG2.jpg";
  std::string_view SPLASH_TITLE = "res/bg/splashTitle.png";
} GAME_IMAGE;

// Sound paths are written without an extension, like those of the sheets.
inline constexpr struct GameSounds {
  std::string_view MENU_BG = "res/sound/menu";
  std::string_view GAME_BG_0 = "res/sound/battle";
  std::string_view GAME_BOSS_BG = "res/sound/boss";
  std::string_view TOUCH_EFFECT = "res/sound/tap";
  std::string_view BOOM_EFFECT = "res/sound/explosion";
  std::string_view FLYAWAY_EFFECT = "res/sound/fly_away";
  std::string_view GET_DIAMOND_EFFECT = "res/sound/crystal";
  std::string_view LEVEL_UP_EFFECT = "res/sound/level_up";
  std::string_view POWERFULL_EFFECT = "res/sound/powerful";
  std::string_view REWARD_EFFECT = "res/sound/reward";
  // Not to be confused with BOOM_EFFECT: this is the bomb's sound, the other is the explosion's.
  std::string_view LIGHTBOOM_EFFECT = "res/sound/bomb";
  std::string_view SHEILD_LOSE_EFFECT = "res/sound/shield_burst";
  std::string_view TTO_EFFECT = "res/sound/countdown";
  std::string_view WARNING_EFFECT = "res/sound/warning";
  std::string_view CONSOLIDATE_EFFECT = "res/sound/consolidate";
  // Names the sound for advancing a piece. Consolidating has its own sound in the field above.
  std::string_view UPGRADE_EFFECT = "res/sound/advance";
  std::string_view LEVEL_UNLOCK_EFFECT = "res/sound/unlock";
  std::string_view OPEN_TRANSFORM_EFFECT = "res/sound/treasure";
} GAME_SOUND;

// Short interface words.
inline constexpr struct GameTexts {
  // Pick a field by its text, and change only the text when the wording changes, since screens
  // refer to the field.
  std::string_view JITI = "Fighter";
  std::string_view HUJIA = "Armour";
  std::string_view FUJI = "Wingman";
  std::string_view FASHEQI = "Weapon";
  std::string_view CAILIAO = "Material";
  std::string_view ZIYUAN = "Resource";
  std::string_view ZADN = "Bomb";
  std::string_view HUDN = "Shield";

  // A number may follow these two directly.
  std::string_view GONGJI = "Attack ";
  // The closing blank is part of the text, so that "Life " and 80 join to "Life 80". Trimming it
  // would run the two together.
  std::string_view SM = "Life ";

  // From here on the words have no closing blank, so code that puts a value after one has to add
  // its own separator.
  std::string_view LX = "Type";
  std::string_view ZHANJI = "Skill";
  std::string_view ZHUIZONG = "Homing";
  std::string_view DENGJI = "Level";
  std::string_view MIAOSHU = "Details";
  std::string_view XIAOGUO = "Effect";
  std::string_view WU = "None";
  std::string_view SHOUJIA = "Sells for";
  std::string_view DANJIA = "Price";
  std::string_view DIAMOND = "Diamonds";
  std::string_view COINS = "Coins";
  std::string_view GOUMAI = "Buy";
  std::string_view ZHUANGBEI = "Equip";
  std::string_view YIZHUANGBEI = "Equipped";
  std::string_view GAIZAO = "Hangar";
  std::string_view XHTL = "Stamina cost";
  std::string_view TSZL = "To the hangar";
  std::string_view ZLCK = "Open depot";
  std::string_view YJKZ = "Expand depot";

  // The shortfall prompt tells its messages apart by their text.
  std::string_view LJFH = "We can't cover a revive, pilot.";
  // These four must also differ from the shortfall messages TEXT_20, TEXT_33 and TEXT_36 in
  // GAME_MSG_TEXT. Compare with the field and not with a copied literal, so that a new wording
  // does not break the match.
  std::string_view LJGM = "We can't afford that yet, pilot.";
  std::string_view LJTS = "We can't fund another hunt yet.";
  std::string_view LJKC = "We can't afford more room yet.";
} GAME_TEXT;

// Messages, tips and toasts. A toast is one line of about 35 characters at most. The dialogs tell offers and
// prompts apart by their text, so no two of those may be equal. "%d" is for fmt::sprintf.
inline constexpr struct GameMessages {
  // Offers: a first and a second line.
  std::string_view TEXT_1 = "Refuel for the next sortie?";
  // The 100 is plain text and sets nothing. It has to be changed together with the amount that a
  // refill gives.
  std::string_view TEXT_2 = "Stamina goes back up to 100.";
  // The fields are grouped by use, so their numbers do not run in order.
  std::string_view TEXT_4 = "The depot is full. Sell something or expand it before take-off.";
  std::string_view TEXT_5 = "The enemy outguns us here, so our shots will do less damage.";
  std::string_view TEXT_6 = "Attack anyway?";
  std::string_view TEXT_14 = "Out of bombs! Load 10 more?";
  std::string_view TEXT_16 = "Out of shields! Load 10 more?";
  // Names neither bombs nor shields, so it can stand as the second line under either of the two
  // offers above.
  std::string_view TEXT_15 = "Any you don't use are yours to keep.";
  std::string_view TEXT_17 = "You've been shot down!";
  std::string_view TEXT_18 = "Revive and fight on?";
  std::string_view TEXT_34 = "Expand the depot?";
  // The 10 is repeated in the toast TEXT_11, so the two have to change together.
  std::string_view TEXT_35 = "It gains room for 10 more items.";
  // Takes exactly one integer through fmt::sprintf. A percent sign meant for display would have to
  // be written twice in such a text.
  std::string_view TEXT_39 = "Sell these for %d diamonds?";

  // Conditions.
  std::string_view TEXT_3 = "This stage is secure for today. Come back tomorrow, pilot.";
  // Ends in a blank because the number is appended and not formatted in.
  std::string_view TEXT_7 = "Total stars needed to unlock this stage: ";  // The number follows.
  // Unlike TEXT_7, this one is a format: with 42 it reads "Your stars so far: 42".
  std::string_view TEXT_40 = "Your stars so far: %d";
  std::string_view TEXT_19 = "Stamina is already full.";

  // Shortfall prompts: three messages and two titles.
  std::string_view TEXT_20 = "We can't afford to refuel yet.";
  std::string_view TEXT_33 = "We can't afford more bombs yet.";
  std::string_view TEXT_36 = "We can't afford a larger depot yet.";
  // The two titles tell which currency is short, so the one shown must match the price that was
  // refused.
  std::string_view TEXT_37 = "Not enough diamonds";
  std::string_view TEXT_38 = "Not enough coins";

  // Tips.
  std::string_view TEXT_10 = "Max level reached for this grade";
  std::string_view TEXT_13 = "Find gear of 2 to 5 stars";
  std::string_view TEXT_22 = "The more life you keep, the more stars you earn.";
  std::string_view TEXT_23 = "No stamina lost. Refit in the hangar and try again!";
  std::string_view TEXT_24 = "Daily tasks start afresh every day.";
  std::string_view TEXT_27 = "This piece is at its top grade.";
  std::string_view TEXT_28 = "Reach this grade's max level first.";

  // Toasts.
  std::string_view TEXT_8 = "Tick an item to use first.";
  // At 34 characters this is close to the limit for a toast, so a longer wording may not fit.
  std::string_view TEXT_11 = "The depot now holds 10 more items.";
  std::string_view TEXT_21 = "Purchase complete.";
  // Allow for the digits when checking the length: "%d" takes two characters here, but an amount
  // such as 5000 takes four.
  std::string_view TEXT_25 = "Received %d diamonds!";
  std::string_view TEXT_26 = "Received %d stamina!";
  std::string_view TEXT_29 = "Some materials are missing.";
  std::string_view TEXT_30 = "Already at the top grade.";
  std::string_view TEXT_31 = "Raise it to its max level first.";
  std::string_view TEXT_32 = "Stamina refilled. Ready to fly!";
  std::string_view TEXT_43 = "Received %d coins!";
  // Coins come first and diamonds second, the reverse of their order in TaskSetting. Swapped
  // arguments would still compile and show the wrong amounts. Task 201 should read "Reward
  // received: 3000 coins and 40 diamonds!".
  std::string_view TEXT_44 = "Reward received: %d coins and %d diamonds!";
} GAME_MSG_TEXT;

// The tutorial. Texts 5, 8 and 9 stand in a low box of three short lines.
inline constexpr struct GameGuideTexts {
  // The compiler joins the adjacent literals into one text. The line breaks on screen come from
  // the "\n" marks and not from the way the source is split.
  std::string_view TEXT_1 =
      "Welcome to Zenith Wing, pilot!\nRaiders are closing in, and your fighter is ready to fly.\n"
      "Let's get you airborne.";
  std::string_view TEXT_3 = "Drag to steer. The guns fire by themselves. Keep the core out of danger!";
  std::string_view TEXT_4 =
      "Well done! Every level makes your gear stronger. Now let's try it out in battle.";
  std::string_view TEXT_5 = "To the hangar, pilot! Let's see how gear advances.";
  // The 20 levels are typed out here, so this text has to follow any change to the level limits of
  // a grade.
  std::string_view TEXT_6 =
      "A piece at its max level can advance. It gains a star and room for 20 more levels.";
  // The three materials answer to the three material types in the item table.
  std::string_view TEXT_7 = "Advancing takes coins, three materials and a spare copy. Let's hunt for one!";
  // The explicit break uses one of the box's three lines, which leaves two for the second
  // sentence.
  std::string_view TEXT_8 = "A fine find!\nLet's head home and fit it.";
  std::string_view TEXT_9 = "Tap Equip to fit a piece.\nGood hunting, pilot!";
  std::string_view TEXT_10 = "Tap to continue";
  std::string_view TEXT_11 =
      "Overdrive! At full firepower, each further power-up sends your guns wild for a while.";
  std::string_view TEXT_12 =
      "Heavy fire ahead! Raise your shield. It blocks every hit, then bursts and clears the enemy's shots.";
  std::string_view TEXT_13 =
      "Time to hit back! Drop a bomb. It burns up enemy fire and damages everything in sight.";
} GAME_GUIDE_TEXT;

// Layout paths also go without an extension.
inline constexpr struct GameLayouts {
  std::string_view N_MAIN_UI = "res/cui/newui/battle_hud";
  std::string_view N_PAUSE_UI = "res/cui/newui/pause";
  std::string_view N_INFO_DIALOG_UI = "res/cui/newui/equipment_info";
  // This one is for items; the layout above it is for equipment.
  std::string_view N_RM_DIALOG_UI = "res/cui/newui/item_info";
  std::string_view N_SELL_DIALOG_UI = "res/cui/newui/sell";
  std::string_view N_ZHUANGBEIXX_DIALOG_UI = "res/cui/newui/slot_info";
  std::string_view N_CONSOLIDATE_UI = "res/cui/newui/consolidate";
  // Despite its name, this is the layout for advancing a piece. Raising its level belongs to
  // N_CONSOLIDATE_UI.
  std::string_view N_UPGRADE_UI = "res/cui/newui/advance";
  std::string_view N_DEPOT_UI = "res/cui/newui/depot";
  std::string_view N_EQUIPMENT_SEL_UI = "res/cui/newui/equipment_list";
  std::string_view N_PLANE_UI = "res/cui/newui/hangar";
  std::string_view N_PLANE_SHOW_UI = "res/cui/newui/showcase";
  std::string_view N_LOTTERY_UI = "res/cui/newui/treasure_hunt";
} GAME_UI;

inline constexpr struct GameFonts {
  std::string_view SHISHANG_FNT = "res/fonts/shishang";  // List rows.
  std::string_view SS_FNT = "res/fonts/ss";              // Prices.
} GAME_FNT;

// Keys of the key-value store.
inline constexpr struct GameKeys {
  // The strings are what saved data is filed under. If one is changed, the value stored under the
  // old key is no longer found, so a player's balance would seem to be missing.
  std::string_view ENERGY_NUM = "EnergyNum";
  std::string_view DIAMOND_NUM = "DiamondNum";
  std::string_view COINS_NUM = "CoinsNum";
  // Code that reads this must take true as its default, or a new player would lose the free hunt.
  std::string_view FIRST_LOTTERY = "FirstLottery";  // True, or missing, while the next treasure hunt is free.
} GAME_KEY;

// These strings identify the events in the reports. Renaming one splits its count between the old
// and the new name, while renaming the field has no such effect.
inline constexpr struct AnalyticsEvents {
  std::string_view EVENT_UPGRADE = "event_upgrade";
  std::string_view EVENT_ONCE_UPGRADE = "event_once_upgrade";
  std::string_view EVENT_ADVANCED = "event_advanced";
  std::string_view EVENT_ONCE_ADVANCED = "event_once_advanced";
  // The text ends in a 1 that the field's name lacks, so it cannot be derived from the name.
  std::string_view EVENT_LOTTERY = "event_lottery1";
  std::string_view EVENT_HP = "event_hp";
  std::string_view EVENT_BOMB = "event_bomb";
  std::string_view EVENT_SHIELD = "event_shield";
  std::string_view EVENT_REVIVE = "event_revive";
  std::string_view EVENT_DEPOT = "event_depot";
  std::string_view EVENT_PLANE2 = "event_plane2";
  std::string_view EVENT_PLANE3 = "event_plane3";
  std::string_view EVENT_EQUIPMENT2 = "event_equipment2";
  std::string_view EVENT_EQUIPMENT3 = "event_equipment3";
  // Only a prefix: level 12 is reported as "event_level_12".
  std::string_view EVENT_LEVEL = "event_level_";  // The level's id follows.
} UMENG_EVENT_ID;

// Frame names, counted from 1. An index outside the list gives an empty name.
struct IconList {
  // The size is fixed at five. A shorter list leaves the remaining places as empty views, so a
  // sixth frame needs a larger array here.
  std::array<std::string_view, 5> frames;

  // Callers can pass a table's number as it is, without subtracting 1, but they must be ready for
  // an empty name.
  constexpr std::string_view operator[](int index) const {
    // std::ssize is signed, so the comparison with an int holds for negative numbers too. Index 5
    // reads frames[4], while 0 and 6 give the empty name. Index 4 of a list with three names
    // passes this check and still gives an empty name, because that place was never filled.
    return index >= 1 && index <= std::ssize(frames) ? frames[index - 1] : std::string_view();
  }
};

// By a piece's `icontype`.
inline constexpr IconList EQUIMENT_PLANE_IMG{
    {"icon_plane1.png", "icon_plane2.png", "icon_plane3.png", "icon_plane4.png"}};
// The outer braces are for IconList and the inner ones for its array.
inline constexpr IconList EQUIMENT_WEAPON_IMG{{"icon_weapon1.png", "icon_weapon2.png", "icon_weapon3.png"}};
// Three names, so an `icontype` of 4, which is valid for planes, gives an empty name here.
inline constexpr IconList EQUIMENT_WINGMAN_IMG{
    {"icon_wingman1.png", "icon_wingman2.png", "icon_wingman3.png"}};
inline constexpr IconList EQUIMENT_ARMOR_IMG{{"icon_armor1.png", "icon_armor2.png", "icon_armor3.png"}};

// The frame of a tile, by `quality`.
inline constexpr IconList N_EQUIMENT_QUARITY_IMG{
    {"quality1.png", "quality2.png", "quality3.png", "quality4.png", "quality5.png"}};

// By an item's `type`. Mind the names: the first list is for materials, the second for resources.
inline constexpr IconList PROPS_RESOUCE_IMG{
    {"icon_material1.png", "icon_material2.png", "icon_material3.png"}};
// Materials and resources both use types 1 to 3, so the caller has to know the group before it
// picks a list. Type 2 is the UFO chip in one, with icon_material2.png, and the Blue stone in the
// other, with icon_resource2.png.
inline constexpr IconList PROPS_MATERIAL_IMG{
    {"icon_resource1.png", "icon_resource2.png", "icon_resource3.png"}};

}  // namespace zenith
