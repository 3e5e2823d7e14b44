#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/OverlapRegion.h"

namespace engine {
class Collider2D;
}
class PlayerMovement;

// Plays the hero without a player. Each frame it picks a goal: a wall chicken when hurt, a
// magnet when many orbs lie about; while a boss is within sight, the boss, which it closes in
// on to its own fighting distance and then circles, taking only the orbs close by; else the
// nearest resting experience orb, else the nearest enemy, closed in on and circled the same
// way; with nothing to go for it wanders. On the way it keeps clear of standing crowds and solid scenery (it
// prefers the heading towards the goal with the fewest enemies and no wall ahead), turns
// aside for a moment when it finds itself stuck, and steers away from what is dangerous
// close by. It takes over the player's input as soon as a player exists (and
// again for a later run's player). The screens are AutoplayScreens'; Autoplay::Attach
// puts both on one object. Deterministic: the same run steers the same way, and it
// draws nothing from the shared random generator.
class AutoplayController final : public engine::Component {
 public:
  static constexpr float kDangerRadius = 3.5f;
  static constexpr float kDangerWeight = 2.5f;
  static constexpr float kPickupRadius = 25.0f;
  static constexpr float kHurt = 0.6f;          // health fraction below which it seeks a heal
  static constexpr size_t kMagnetWorth = 30;    // orbs on the ground that make a magnet worth it
  static constexpr float kWanderTurn = 0.35f;   // radians per in-game second
  static constexpr float kEnemySight = 16.0f;   // how far it looks for an enemy to meet
  static constexpr float kFightDistance = 4.5f; // it closes in to this and then circles
  static constexpr float kBossSight = 60.0f;    // a boss this close is hunted first (its bar is up)
  static constexpr float kBossDistance = 6.0f;  // from the boss's edge: clear of its blows, in reach of spells
  static constexpr float kBossOrbReach = 3.0f;  // the orbs it still fetches while fighting a boss
  static constexpr float kLookAhead = 2.5f;     // where it counts the crowd of a heading
  static constexpr float kCrowdRadius = 2.0f;
  static constexpr float kCrowdWeight = 0.35f;  // cost of one enemy ahead, against the goal's pull
  static constexpr float kSolidWeight = 3.0f;  // cost of a wall or rock ahead
  static constexpr int kHeadings = 16;
  static constexpr float kStuckTime = 0.75f;    // in-game seconds of hardly moving
  static constexpr float kStuckDistance = 0.5f;

  // A pilot alone on an object of its own that survives scene loads (the executables take
  // the whole autoplay, Autoplay::Attach).
  static AutoplayController& Attach();

  // The direction it wants to walk now (unnormalised; zero to stand).
  engine::Vector2 Steer();

  void Update() override;

 private:
  static constexpr size_t kBuffer = 64;

  engine::Vector2 Avoid(engine::Vector2 at);
  // A heal when hurt, a magnet when worth it, else the nearest resting orb within `orbReach`.
  bool Seek(engine::Vector2 at, engine::Vector2& target, float orbReach) const;
  bool NearestEnemy(engine::Vector2 at, engine::Vector2& enemy);
  // The live boss within sight that takes damage, its centre and its body's radius.
  static bool BossInSight(engine::Vector2 at, engine::Vector2& boss, float& radius);
  // Towards `foe` until `distance` away, then round it, slightly outwards.
  static engine::Vector2 Close(engine::Vector2 at, engine::Vector2 foe, float distance);
  // Of the headings around `want`, the one whose way ahead is least crowded, weighed
  // against how far it turns from `want`.
  engine::Vector2 ClearHeading(engine::Vector2 at, engine::Vector2 want);
  float Cost(engine::Vector2 at, engine::Vector2 heading);
  // Turns the goal aside for a while when the hero has hardly moved (a wall in the way).
  engine::Vector2 Unstick(engine::Vector2 at, engine::Vector2 want);

  engine::Ref<PlayerMovement> driven_;
  float wander_ = 0.0f;
  engine::Vector2 checkpoint_;
  float stuckTimer_ = 0.0f;
  float detour_ = 0.0f;  // in-game seconds left of walking round an obstacle
  int detourSide_ = 1;
  std::array<engine::Collider2D*, kBuffer> hits_{};
  // What stands around the hero this frame: every heading's crowd and walls, and the danger
  // close by, are counted from this one search.
  engine::OverlapRegion around_;
};
