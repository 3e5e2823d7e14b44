#pragma once
#include "game/skills/standins/StandInTalent.h"
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/skills/SkillData.h"
#include "game/skills/standins/SetBonusFire.h"

class ChillStatus;
class EnemyStats;

// Stand-in for the frost talent until it is built: the constants and factors that chill and
// freeze read, the two freeze hooks, and the list of chilled enemies (which it only keeps).
class FrostTalent final : public StandInTalent {
 public:
  void SetData() override { Setup(SpellType::Frost); }

  // (enemy, times that enemy object was frozen this life); raised when an enemy freezes.
  static inline engine::Event<EnemyStats&, int> OnFrozen;
  // Raised when a freeze ends.
  static inline engine::Event<EnemyStats&> OnRemoveFrozen;

  static inline int minusChillStacks = 0;
  static inline bool permafrost = false;
  static inline bool deepFreeze = false;
  // The chills running now. Each chill takes itself off when it ends; one whose enemy is
  // destroyed while chilled (its scene unloading) reads as dead and is dropped at the next
  // change.
  static inline std::vector<engine::Ref<ChillStatus>> allChilledEnemies;

  static float ChillTickTime() { return 1.0f; }
  static float FrozenTime() { return 2.0f; }
  static int ChillToFreeze() { return 45 - minusChillStacks; }
  static int GetChillAmountMod() { return SetBonusFire::Armageddon(); }
  static bool Permafrost() { return permafrost; }
  static bool GetDeepFreeze() { return deepFreeze; }
  static const SkillData* FrostBiteData() { return engine::Resources::Load<SkillData>("Skills/Data/Frostbite Hit"); }
  static const SkillData* FourthDegreeData() {
    return engine::Resources::Load<SkillData>("Skills/Data/Fourth Degree Hit");
  }

  static void AddToChilledList(ChillStatus& status, bool remove);

  static void ResetStatics() {
    OnFrozen.Clear();
    OnRemoveFrozen.Clear();
    minusChillStacks = 0;
    permafrost = false;
    deepFreeze = false;
    allChilledEnemies.clear();
  }
};
