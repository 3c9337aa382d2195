// Everything that the configuration, the layouts, the skeletons and the tables name is there. Each is asked
// for as the game asks for it, and what is missing fails the test as a resource fault.
#include <bit>
#include <set>

#include "app/layers/battle/MainBg.h"
#include "app/layers/common/ItemInfo.h"
#include "app/sprites/Boss.h"
#include "app/sprites/Player.h"
#include "app/sprites/Reward.h"
#include "app/sprites/WaveEnemy.h"
#include "app/tables/dataBoss.h"
#include "app/tables/dataLevel.h"
#include "app/tables/dataProp.h"
#include "app/tables/dataTask.h"
#include "app/tables/datas/Enemys.h"
#include "engine/ParticleEmitter.h"
#include "engine/Skeleton.h"
#include "engine/ui/Layout.h"
#include "support/BakedFiles.h"
#include "support/GameTest.h"

namespace zenith {
namespace {

// The members of a configuration table, which are all texts, so that a new one cannot be forgotten here.
template <class Table>
constexpr auto entriesOf(const Table& table) {
  // bit_cast compiles only where the sizes agree. A table of three texts becomes an array of three
  // views, without its members being named.
  return std::bit_cast<std::array<std::string_view, sizeof(Table) / sizeof(std::string_view)>>(table);
}

// The ids are taken without a gap from 1 up to that of the last piece of equipment, with the bomb
// and the shield added apart from them.
std::vector<ItemId> allItems() {
  std::vector<ItemId> items{kBombItem, kShieldItem};
  for (ItemId item = 1; item <= itemIdOfEquipment(kEquipmentCount); ++item) items.push_back(item);
  return items;
}

// The set holds views and not copies, so the texts must outlive the local rows that they are read
// from here.
std::set<std::string_view> textsOfTables() {
  // Tasks are found by trying each id up to this one, so a task with a higher id would be missed.
  constexpr int kHighestTaskId = 1000;
  std::set<std::string_view> texts;
  for (const ItemId item : allItems()) {
    const ItemInfo info = itemInfoOf(item);
    texts.insert({info.name, info.describe});
    if (isEquipment(item)) texts.insert(dataProp::getPlayerEquip(equipmentIdOf(item)).value().describe);
    // An item without a skill has no skill name to add.
    if (const auto skill = dataPlayer::getSkill(info.skillId)) texts.insert(skill->skillName);
  }
  for (int level = 1; level <= dataLevel::getLevelCnt(); ++level) {
    const LevelInfo info = dataLevel::getLevelInfo(level).value();
    texts.insert({info.name, info.information, info.bossInfo.value_or("")});
  }
  for (const auto getTask :
       {dataTask::getTask1, dataTask::getTask2, dataTask::getTask3, dataTask::getTask4, dataTask::getTask5}) {
    // An id without a task gives the text of a default setting, so gaps between the ids do no
    // harm.
    for (int id = 1; id <= kHighestTaskId; ++id) texts.insert(getTask(id).value_or(TaskSetting{}).describe);
  }
  return texts;
}

class NamedResourcesTest : public GameTest {
 protected:
  // Fires a gun that has nothing but the launcher's bullet type, the rest being defaults, until it
  // gives its first bullets. A single call may give none.
  void fire(const Launcher& launcher, std::string_view sheet) {
    WeaponList gun(display, {Launcher{.bulletType = launcher.bulletType}}, sheet);
    while (gun.fire({}, std::nullopt).empty()) {
    }
  }

  const Display& display = app().display;
  engine::Resources& resources = stage().resources();
};

TEST_F(NamedResourcesTest, OfTheConfiguration) {
  for (const std::string_view path : entriesOf(GAME_IMAGE)) {
    // A path with a dot has a file ending and is a single picture. One without, such as
    // "res/sheet", names a sheet.
    if (path.find('.') == std::string_view::npos) {
      resources.addSheet(path);
    } else {
      resources.picture(path);
    }
  }
  for (const std::string_view sound : entriesOf(GAME_SOUND)) device.audio.preloadEffect(sound);
  for (const std::string_view font : entriesOf(GAME_FNT)) resources.font(font);
  for (const std::string_view layout : entriesOf(GAME_UI)) ui::loadLayout(stage(), layout);
  for (const IconList& icons :
       {EQUIMENT_PLANE_IMG, EQUIMENT_WEAPON_IMG, EQUIMENT_WINGMAN_IMG, EQUIMENT_ARMOR_IMG,
        N_EQUIMENT_QUARITY_IMG, PROPS_RESOUCE_IMG, PROPS_MATERIAL_IMG}) {
    for (const std::string_view icon : icons.frames) {
      // Icon lists may have empty places, which name no picture.
      if (!icon.empty()) resources.picture(icon);
    }
  }
}

TEST_F(NamedResourcesTest, OfEachLayoutSkeletonAndEmitter) {
  // Loads every baked file with the given ending. The purge before each one keeps a file from
  // leaning on what the file before it happened to load.
  const auto forEach = [this](std::string_view ending, const auto& load) {
    const std::vector<std::string> paths = bakedPaths(device, ending);
    // Without this, an ending that matches no file would pass unnoticed.
    EXPECT_FALSE(paths.empty()) << ending;
    for (const std::string& path : paths) {
      resources.purge();
      load(path);
    }
  };
  forEach(".layout.json", [this](const std::string& path) { ui::loadLayout(stage(), path); });
  forEach(".skeleton.json", [this](const std::string& path) { resources.skeleton(path); });
  // An emitter relies on its screen's sheets.
  forEach(".particles.json", [this](const std::string& path) {
    for (const std::string& sheet : bakedPaths(device, ".sheet.json")) resources.addSheet(sheet);
    engine::ParticleEmitter(stage(), path);
  });
}

TEST_F(NamedResourcesTest, OfTheCatalogue) {
  // The sheets come first, as the items' pictures may be frames in them.
  resources.addSheet(GAME_IMAGE.PROPS_FILE);
  resources.addSheet("res/cui/newui/tongyong");
  for (const ItemId item : allItems()) {
    resources.picture(itemInfoOf(item).imgBase);
    resources.picture(itemInfoOf(item).imgShow);
  }
  for (int id = 1; id <= kEquipmentCount; ++id) {
    for (const Slot slot : kSlots) {
      // Puts the piece into each slot that takes its kind, so that the player below is built with
      // it. The other slots keep what they had.
      if (kindOf(slot) == dataProp::getPlayerEquip(id).value().kind) profile().getEquipped(slot).id = id;
    }
    createPlayer(display, profile());
    // A piece without weapon data has no levels, so the loop is skipped.
    for (const WeaponLevel& level : dataPlayer::getWeapon(id).value_or(WeaponLevels{})) {
      for (const Launcher& launcher : level.launchers) fire(launcher, GAME_IMAGE.PLAYER_BULLET_FILE);
      // The laser is dropped at once, since building it is all that is wanted here.
      if (level.laser) Laser(display, *level.laser, std::nullopt);
    }
  }
}

TEST_F(NamedResourcesTest, OfTheEnemiesAndLevels) {
  for (const auto& [id, row] : datas::Enemys()) {
    if (!isBossId(id)) newEnemy(display, id, 1);
    // The rows above the bosses' are those of their parts, which have no look of their own.
    if (isBossId(id) && bossFamily(id) <= kBossFamilies) newBoss(display, id, 1, nullptr);
  }
  for (const auto& [id, launcher] : datas::EBullets()) fire(launcher, GAME_IMAGE.ENEMY_BULLET_FILE);
  for (const RewardKind kind : kRewardKinds) createReward(display, {}, kind);
  for (int level = 1; level <= dataLevel::getLevelCnt(); ++level) {
    // Each background is built and gone within this line; it need not be shown.
    MainBg(app(), dataLevel::getLevel(level).value().sceneID);
  }
}

TEST_F(NamedResourcesTest, OfTheBossesParts) {
  for (int family = 1; family <= kBossFamilies; ++family) {
    // Family 3, for example, gives the id 300001. The one skeleton is checked against the parts of
    // all the family's forms.
    engine::Skeleton body(stage(), Boss::skeletonPath(family * 100000 + 1));
    const BossPartLists forms = dataBoss::getWData(family).value();
    for (const auto& parts : forms) {
      for (const BossWeaponSpec& part : parts) {
        // The bones are not used for anything. Asking for one is enough to bring out that it is
        // missing.
        body.bone(part.name);
        for (const std::string_view bone : part.hits) body.bone(bone);
        for (const std::string_view bone : part.changes) body.bone(bone);
      }
    }
  }
}

TEST_F(NamedResourcesTest, EveryFontHasEveryCharacterOfEveryText) {
  // The figures and the few words that the code puts together itself are printable ASCII.
  std::string all;
  for (char character = ' '; character <= '~'; ++character) all += character;
  // Characters may repeat from text to text, which does no harm, as only those without a glyph
  // matter.
  for (const std::string_view text : entriesOf(GAME_TEXT)) all += text;
  for (const std::string_view text : entriesOf(GAME_MSG_TEXT)) all += text;
  for (const std::string_view text : entriesOf(GAME_GUIDE_TEXT)) all += text;
  for (const std::string_view text : textsOfTables()) all += text;

  for (const std::string& path : bakedPaths(device, ".glyphs.json")) {
    const auto font = resources.font(path);
    // Each strike has glyphs of its own, so the text is set once at the size of each.
    for (const engine::Font::Strike& strike : font->strikes) {
      // Comparing with an empty text makes a failure show which characters are missing.
      EXPECT_EQ(font->set(all, {.size = strike.size}).missing, "") << path << " at " << strike.size;
    }
  }
}

}  // namespace
}  // namespace zenith
