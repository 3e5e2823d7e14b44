#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/skills/TalentBase.h"

class FireStatus;
class Mod;
class PlayerModManager;
class SkillData;

// The fire element's talent on the player's talent object: the numbers every burn reads, the
// five fire talents of the level-up choice (by lower-cased name) and Escanor's run-start
// switches. It always follows which enemies burn, since blaze's speed depends on that.
// Without a run's talent every burn reads the neutral values.
class FireTalent final : public TalentBase {
 public:
  static constexpr float kBlazeSpeed = 1.25f;
  static constexpr float kBlazeBurnDamage = 0.25f;
  static constexpr float kCauterizeDamage = 0.7f;
  static constexpr float kWorldBurnDelay = 1.5f;  // in-game seconds
  static constexpr float kWorldBurnChance = 0.1f;
  static constexpr float kLivingBombRadius = 1.5f;
  static constexpr int kLivingBombStacks = 4;
  static constexpr const char* kBurnData = "Skills/Data/Burn Hit";
  static constexpr const char* kWorldBurnData = "Skills/Data/World Burn Hit";

  static inline engine::Ref<FireTalent> inst;

  std::shared_ptr<Mod> blazeMod;
  std::shared_ptr<Mod> cauterizeMod;
  bool flashfire = false;
  int extraBurn = 0;
  float burnDamageMod = 1.0f;
  // Set by a hero talent; nothing in a run reads it yet, so it changes nothing.
  bool allBurn = false;
  const SkillData* burnData = nullptr;  // not owned
  const SkillData* wtwbData = nullptr;  // not owned
  // The burns running now. Each burn takes itself off when it ends (its enemy's death and
  // its return to the pool end it too); one whose enemy was destroyed reads as null.
  std::vector<engine::Ref<FireStatus>> enemiesOnFire;

  void SetData() override;
  void OnPick(const std::string& name) override;
  void OnDestroy() override;

  // A burn ticks every 1 / Flashfire in-game seconds.
  static float Flashfire();
  static float GetBurnDamage();
  static bool GetAllBurn();
  // The stacks one application adds: (amount + extra burn) x armageddon.
  static int GetBurnAmount(int amount);
  // The stacks a burn loses on one tick: none under pyromancer, else stacks / 10 + 1.
  static int GetBurnSpeed(int stacks);
  // Registered as Damage on a burning enemy: the run's cauterize modifier (a neutral one
  // outside a run).
  static std::shared_ptr<Mod> GetCauterizeMod();
  // The skill data of burn ticks and of world-burn hits (null when the asset is missing).
  static const SkillData* BurnData();
  static const SkillData* WtbwbData();

  void AddExtraBurn(int amount) { extraBurn += amount; }
  void AddBurnDamage(float amount) { burnDamageMod += amount; }
  void SetAllBurn() { allBurn = true; }

  void AddToFireList(FireStatus& status);
  void RemoveFromFireList(FireStatus& status);
  void WatchTheWorldBurn(FireStatus& status, bool isBurning);
  void LivingBomb(FireStatus& status);

 private:
  void UpdateBlaze();
  engine::Routine WorldBurn();
  PlayerModManager* modManager_ = nullptr;
};
