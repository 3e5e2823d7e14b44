#pragma once
#include <vector>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"
#include "game/base/MageTowerInGameData.h"
#include "game/skills/SetBonus.h"

// Stand-ins for the research bonuses in a run until they are built.

// Keeps the run's research record; applies none of its bonuses but the set-bonus help.
class InGameMageTowerManager {
 public:
  static inline std::shared_ptr<MageTowerInGameData> data;
  static void SetData(std::shared_ptr<MageTowerInGameData> record) { data = std::move(record); }
  // Set points keep counting until three set bonuses are active instead of one.
  static bool MultipleSetBonuses() { return data && data->doubleSetBonus; }
  // A won level offers the arena.
  static bool Colosseum() { return data && data->colosseum; }
  // The experience factor of the bounty hero's won run; 0 without the research.
  static float HeroBountyMod() { return data ? data->heroBountyMod : 0.0f; }
  // The chance of one more reel on a boss reward roll.
  static float GetExtraRollChance() { return data ? data->extraBossDropChance : 0.0f; }
  // Rerolls the research grants a run, and the levels whose offers hold only talents: none yet.
  static inline int TotalRerolls = 0;
  static inline std::vector<int> GuaranteedSynergyLeves;
  static inline int shrineUpdates = 0;
  static void UpdateShrineStats() { ++shrineUpdates; }
  static void ResetStatics() {
    data.reset();
    TotalRerolls = 0;
    GuaranteedSynergyLeves.clear();
    shrineUpdates = 0;
  }
  // 1 when the help reaches the kind's step (Mono 1, Mix 2, Duo 3), else 0.
  static int GetSetBonusReduction(SetBonus::SetBonusType type) {
    const int help = data ? data->setBonusHelp : 0;
    switch (type) {
      case SetBonus::SetBonusType::Mono: return help >= 1 ? 1 : 0;
      case SetBonus::SetBonusType::Mix: return help >= 2 ? 1 : 0;
      case SetBonus::SetBonusType::Duo: return help >= 3 ? 1 : 0;
      case SetBonus::SetBonusType::None: return 0;
    }
    return 0;
  }
};

// The research bonus screen of a normal level. With nothing to show it closes at once:
// the "MT" pause is placed and released in the same call and `onClose` runs before Show
// returns.
class InGameTempleBonus final : public Published<InGameTempleBonus> {
 public:
  int shows = 0;

  void Show(const std::function<void()>& onClose);

};
