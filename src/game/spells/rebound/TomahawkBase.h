#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "game/skills/Rebound.h"

class Mod;
class SkillData;
class Tomahawk;

// Bosse's throwing axes, a hero start spell with fixed stats: while an axe is in hand it
// throws one at the closest enemy every in-game second; an axe lands after a short flight
// and comes back to the hand when the player walks over it, 15 in-game seconds after its
// throw, or when a clearing area takes it. Its damage grows by 5 % a player level. With the
// totem talent every axe on the ground adds 0.05 to the player's damage modifier.
class TomahawkBase final : public ReboundBase {
 public:
  static constexpr float kSpeed = 15.0f;
  static constexpr float kRange = 0.6f;       // in-game seconds of flight
  static constexpr float kInterval = 1.0f;    // between throws
  static constexpr float kPickUpAfter = 15.0f;
  static constexpr float kTotemStep = 0.05f;  // damage per axe on the ground
  static constexpr float kLevelStep = 0.05f;  // damage per player level
  static constexpr const char* kModName = "Tomahawk Damage";
  static constexpr const char* kSkillData = "Skills/Data/Tomahawk";

  bool aoe = false;
  int inHand = 0;
  int index = 0;
  int onGround = 0;
  std::vector<engine::Ref<Tomahawk>> activeAxes;  // thrown, not picked up, in throw order
  std::vector<float> activeTimers;                // in-game seconds left per axe
  float timer = 0.0f;
  bool dualWield = false;
  std::shared_ptr<Mod> damageModifier;

  void Init(const engine::Prefab& axe, float damage, bool totem, bool aoe, int amount, int index,
            const SkillData* skillData);
  void SetStats() override;
  // Never upgraded: a pick aimed at it is a programming fault (std::logic_error).
  void OnUpgrade(int index) override;
  void OnFinal() override {}
  float GetDamage() override;

  void Shoot();
  // Back to the hand. An axe that is not out (already picked up) changes nothing, and only
  // one that landed leaves the ground count.
  void PickUp(Tomahawk& axe);
  void OnGround();

  void Awake() override;
  void Update() override;

 private:
  void UpdateModifier();
};
