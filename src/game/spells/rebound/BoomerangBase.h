#pragma once
#include "game/skills/Rebound.h"

// The Boomerang spell's caster: with every boomerang back in hand it throws them all at the
// closest enemy in a fan of 30-degree steps; each flies out and homes back to the player.
// There is no cast timer: a full hand throws at once, an empty one waits for the catches.
class BoomerangBase final : public ReboundBase {
 public:
  static constexpr float kFanStep = 30.0f;    // degrees between boomerangs
  static constexpr int kFinalAmount = 2;      // more boomerangs in the final form
  static constexpr float kFinalDamage = 0.75f;

  int inHand = 0;
  int amount = 0;
  bool final = false;
  bool dualWield = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;
  void Initialize(const SpellSkill& data) override;

  // Electrician factor x (amount + the extra amount).
  int GetAmount() const;
  // One volley at the closest enemy; nothing (not even the sound) without one.
  void Shoot();
  // One boomerang caught: back in hand, never more than the count.
  void ReturnBoomerang();
  // The Electrician set bonus doubles the count: the larger volley goes at once.
  void OnGettingElectrician();

  void Update() override;
};
