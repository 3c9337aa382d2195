// The state of one battle, which the director's parts share. Tests and tools watch a battle through it.
#pragma once

#include "app/sprites/Enemy.h"
#include "app/sprites/Player.h"
#include "app/sprites/Reward.h"

namespace zenith {

enum class Outcome { Open, Won, Lost };

struct Battlefield {
  // Adds the layers and the fighter to `root`.
  Battlefield(const Display& display, Node& root, std::unique_ptr<Player> player);

  engine::ChildRange<Enemy> enemies() const { return enemyLayer.children<Enemy>(); }
  engine::ChildRange<Bullet> playerBullets() const { return playerBulletLayer.children<Bullet>(); }
  engine::ChildRange<Reward> pickups() const { return pickupLayer.children<Reward>(); }
  engine::ChildRange<Bullet> enemyBullets() const { return enemyBulletLayer.children<Bullet>(); }

  bool isgamepause() const { return openPauses > 0 || isHeldByTip; }
  bool hasEnded() const { return outcome != Outcome::Open; }

  // Lets a caption rise from the fighter and fade.
  void showSpFlyUpAndDisapper(std::string_view frame) const;

  const Display& display;
  Node& root;
  // From the back to the front.
  Node& enemyLayer;
  Node& playerBulletLayer;
  Node& pickupLayer;
  Node& enemyBulletLayer;
  Player& fighter;

  int playergoal = 0;            // Crystals collected.
  bool isbossentering = false;   // A warning runs, and the fighter holds its fire.
  bool isenemyover = false;      // The last wave is done.
  bool isenemyshootable = true;  // Enemies may fire, and their beams run.
  bool isenemykillable = false;  // A bomb is in force.
  // Dialogs can overlap each other and a tip. The fight goes on when the last of them has gone.
  int openPauses = 0;
  bool isHeldByTip = false;
  Outcome outcome = Outcome::Open;
};

}  // namespace zenith
