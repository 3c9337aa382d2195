/*
 * Swaps the cached resources for those of one battle while an animation covers the screen.
 * `LoadingLayer` only ties two moments of that animation together: `opened` runs `preloadBattle`,
 * and `closed` enters the battle. What is loaded comes partly from the script, namely its bosses
 * and background, and partly from fixed lists of sounds, sheets and overlays.
 */
#include "app/layers/battle/LoadingLayer.h"

#include "app/layers/battle/MainBg.h"
#include "app/layers/battle/PauseDialog.h"
#include "app/layers/guide/TextGuideLayer.h"
#include "app/layers/shell/PubDialog.h"
#include "app/scenes/LoadingAnimation.h"
#include "app/sprites/Boss.h"
#include "app/sprites/SharedAnimations.h"
#include "app/tables/dataBoss.h"

namespace zenith {
namespace {

// Looks through the spawns of all waves, so a script without a boss loads neither the warning
// sheet nor the boss music.
void preloadBosses(MyApp& app, const LevelScript& script) {
  engine::Resources& resources = app.stage.resources();
  for (const Wave& wave : script.waves) {
    for (const WaveSpawn& spawn : wave.spawns) {
      if (!isBossId(spawn.enemyID)) continue;
      resources.addSheet(GAME_IMAGE.WARNING_FILE);
      resources.skeleton(Boss::skeletonPath(spawn.enemyID));
      app.platform.audio.preloadMusic(GAME_SOUND.GAME_BOSS_BG);
    }
  }
}

void preloadSounds(engine::Audio& audio) {
  audio.preloadMusic(GAME_SOUND.GAME_BG_0);
  for (const std::string_view effect :
       {GAME_SOUND.BOOM_EFFECT, GAME_SOUND.FLYAWAY_EFFECT, GAME_SOUND.GET_DIAMOND_EFFECT,
        GAME_SOUND.LEVEL_UP_EFFECT, GAME_SOUND.POWERFULL_EFFECT, GAME_SOUND.REWARD_EFFECT,
        GAME_SOUND.LIGHTBOOM_EFFECT, GAME_SOUND.SHEILD_LOSE_EFFECT, GAME_SOUND.TTO_EFFECT,
        GAME_SOUND.WARNING_EFFECT}) {
    audio.preloadEffect(effect);
  }
}

void preloadActors(MyApp& app) {
  for (const std::string_view sheet :
       {GAME_IMAGE.PLAYER_BULLET_FILE, GAME_IMAGE.ANIMATION_BURN_FILE, GAME_IMAGE.ANIMATION_HIT_FILE,
        GAME_IMAGE.ENEMY_BULLET_FILE, GAME_IMAGE.ENEMY_PLANE_FILE, GAME_IMAGE.REWARD_FILE,
        GAME_IMAGE.JET_FILE, GAME_IMAGE.BB_ANIM_FILE, std::string_view("res/enemy/laser/e_laser"),
        std::string_view("res/player/laser")}) {
    app.display.addSpriteFramesWithFile(sheet);
  }
  // The results are not kept; the calls are made so that the shared animations are built now,
  // after the sheets above, and not in the middle of a fight.
  burnAnimation(app.display);
  hitAnimation(app.display);
  bombAnimation(app.display);
}

void preloadOverlays(MyApp& app) {
  for (const std::string_view sheet :
       {GAME_IMAGE.GAME_OVER_FILE, GAME_IMAGE.NUM_ANIM_FILE, GAME_IMAGE.GUIDE_FILE}) {
    app.display.addSpriteFramesWithFile(sheet);
  }
  app.stage.resources().picture("res/cui/newui/gongyongtishixiao.png");  // The toast's box.

  // Building an overlay once leaves its layout, pictures and fonts in the caches.
  const TextGuideLayer tip(app);
  // Its moments are empty, so this throwaway copy neither loads nor enters anything. None of the
  // objects here joins a scene, and they are gone when the function returns.
  const LoadingAnimation wayHome(app.stage, {});
  newPauseDialog(app);
  PubDialog::newNormalDialog(app, {});
  PubDialog::newMassageDialog(app, {});
}

}  // namespace

LoadingLayer::LoadingLayer(MyApp& app, int level, int enemyPower) : Layer(app) {
  // The level must exist in the table, or `value()` throws when the animation opens.
  emplace<LoadingAnimation>(LoadingAnimation::Moments{
      .opened = [&app, level] { preloadBattle(app, dataLevel::getLevel(level).value()); },
      .closed = [&app, level, enemyPower] { app.enterMainScene(level, enemyPower); }});
}

void preloadBattle(MyApp& app, const LevelScript& script) {
  engine::Resources& resources = app.stage.resources();
  // Must come first, as a purge after the loads below would empty the caches they fill.
  resources.purge();
  preloadBosses(app, script);
  resources.picture(MainBg::backImageOf(script.sceneID));
  resources.addSheet(MainBg::sheetOf(script.sceneID));
  preloadSounds(app.platform.audio);
  preloadActors(app);
  preloadOverlays(app);
}

}  // namespace zenith
