#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "game/skills/TalentBase.h"

class ChillStatus;
class EnemyStats;
class FrozenStatus;
class Mod;
class PlayerModManager;
class SkillData;

// The frost element's talent on the player's talent object: the constants and factors that
// chill and freeze read, the two freeze hooks, the five frost talents of the level-up choice
// (by lower-cased name) and Bertha's run-start set-up. It always follows which enemies are
// chilled, for the nights-watch damage. Without a run's talent chills read the plain values.
class FrostTalent final : public TalentBase {
 public:
  static constexpr float CHILL_TICK_TIME = 1.0f;
  static constexpr float FROZEN_TIME = 2.0f;
  static constexpr int CHILL_TO_FREEZE = 45;
  static constexpr int kColdBloodedStacks = 10;
  static constexpr float kColdBloodedDamage = 1.15f;
  static constexpr float kFrigidWindsRadius = 2.5f;
  static constexpr float kFrigidWindsLook = 3.0f;
  static constexpr float kFrigidWindsDamage = 10.0f;
  static constexpr float kHypothermiaShare = 0.2f;
  static constexpr float kShatterRadius = 5.0f;
  static constexpr float kNightsWatchStep = 0.005f;
  static constexpr float kFrostPhobiaSize = 1.3f;

  static inline engine::Ref<FrostTalent> inst;
  // (enemy, times that enemy object was frozen this life); raised when an enemy freezes.
  static inline engine::Event<EnemyStats&, int> OnFrozen;
  // Raised when a freeze ends.
  static inline engine::Event<EnemyStats&> OnRemoveFrozen;

  int minusChillStacks = 0;
  bool permafrost = false;
  bool deepFreeze = false;
  float frostPhobia = 1.0f;
  std::shared_ptr<Mod> nightsWatch;
  std::shared_ptr<Mod> coldBlooded;
  // The chills running now. Each chill takes itself off when it ends (its enemy's death and
  // its return to the pool end it); one whose enemy was destroyed reads as null and is
  // dropped at the next change.
  std::vector<engine::Ref<ChillStatus>> allChilledEnemies;
  const SkillData* frostBiteData = nullptr;  // these four not owned
  const SkillData* fourthDegreeData = nullptr;
  const SkillData* hypoThermiaData = nullptr;
  const SkillData* frigidWindsData = nullptr;

  void SetData() override;
  float GetSize() override { return frostPhobia; }
  void OnPick(const std::string& name) override;
  void OnDestroy() override;

  static float ChillTickTime() { return CHILL_TICK_TIME; }
  static float FrozenTime() { return FROZEN_TIME; }
  static int ChillToFreeze();
  // The factor on every chill application (armageddon's).
  static int GetChillAmountMod();
  static bool Permafrost();
  static bool GetDeepFreeze();
  static const SkillData* FrostBiteData();
  static const SkillData* FourthDegreeData();

  static void AddToChilledList(ChillStatus& status, bool remove);
  void UpdateDamageMod();
  static void BerthaSetup(bool frostPhobia, bool frostBite, bool fourthDegree, bool deepFreeze);

  void FrigidWinds(EnemyStats& enemy, int stacks);
  void Hypothermia(EnemyStats& enemy, int stacks);
  void Shatter(FrozenStatus& status);

 private:
  void ShatterAt(engine::Vector3 p);
  PlayerModManager* modManager_ = nullptr;
  // Shatters wait here while one runs: a chain through a crowd runs in order, not nested.
  std::vector<engine::Vector3> pendingShatters_;
  bool shattering_ = false;
};
