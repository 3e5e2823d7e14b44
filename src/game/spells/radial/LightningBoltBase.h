#pragma once
#include "engine/routine/Routine.h"
#include "game/skills/Radial.h"

// The Lightning Bolt's caster: each cast strikes distinct random enemies in range, spread
// over about 0.6 in-game seconds however many strikes there are. The storm talent's extra
// strikes add to the count and its overload doubles it. A cast that finds nobody for its
// first strike tries again 1 second later; one that runs out of enemies just stops.
class LightningBoltBase final : public RadialBase {
 public:
  static constexpr float kSpread = 0.6f;   // in-game seconds over which a cast's strikes fall
  static constexpr float kJitter = 0.1f;

  int amount = 0;
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override { final = true; }
  void Spawn(bool ragnarok) override { StartCoroutine(Strikes(ragnarok)); }

  int GetAmount() const;

 private:
  engine::Routine Strikes(bool ragnarok);
};
