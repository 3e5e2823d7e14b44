#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/pool/ObjectPool.h"
#include "engine/routine/Routine.h"
#include "engine/util/Grid2D.h"
#include "game/skills/TalentBase.h"

namespace engine {
class GameObject;
struct Prefab;
class Transform;
}  // namespace engine
class Mod;
class PlayerModManager;
class SkillData;
class SpellHitData;
class StormStrike;

// The storm element's talent on the player's talent object: the extra strikes, flat damage,
// overload and attack speed that storm spells read, the pool of lightning-strike looks they
// play, the five storm talents of the level-up choice (by lower-cased name) and Matilda's
// run-start switches, among them the power bank. Without a run's talent storm spells read
// the neutral values and strikes show nothing.
class StormTalent final : public TalentBase {
 public:
  static constexpr int kMoonsoonStrikes = 4;
  static constexpr int kHurricaneDamage = 4;
  static constexpr float kHurricaneXp = 1.15f;
  static constexpr float kSuperchargeSpeed = 1.3f;
  static constexpr float HEART_FAILURE_CHANCE = 0.05f;
  static constexpr int kEctStacks = 10;
  static constexpr float kEctStun = 2.0f;
  static constexpr float MAX_BOLTED_SHOES_STACKS = 50000.0f;
  static constexpr float kLightningSpeed = 1.2f;
  static constexpr float kLightningZoneChance = 0.25f;
  static constexpr float kLightningZoneLook = 1.5f;
  static constexpr float kLightningZoneRadius = 3.0f;
  static constexpr float kLightningZoneDamage = 4.0f;
  static constexpr int kPowerBankActivations = 1000;
  static constexpr float kPowerBankSeconds = 6.0f;     // in-game, charging
  static constexpr float kPowerBankLingering = 2.0f;   // in-game, still protected
  static constexpr float kPowerBankSpeed = 2.5f;
  static constexpr int kStrikeCapacity = 10;
  static constexpr int kStrikeMaxKept = 10000;

  static inline engine::Ref<StormTalent> inst;

  const engine::Prefab* strikePrefab = nullptr;     // not owned
  const engine::Prefab* powerBankPrefab = nullptr;  // not owned
  engine::Ref<engine::Transform> strikeHolder;      // "Storm Strikes" under the player's pools
  std::unique_ptr<engine::ObjectPool<engine::Ref<StormStrike>>> strikePool;

  int extraStrikes = 0;
  int extraDamage = 0;
  float attackSpeedMod = 1.0f;
  bool overload = false;
  const SkillData* heartFailureData = nullptr;  // these two not owned
  const SkillData* lightningZoneData = nullptr;
  std::shared_ptr<Mod> hurricaneMod;
  std::shared_ptr<Mod> boltedShoesMod;
  int boltedShoesAmount = 0;
  std::shared_ptr<Mod> lightningSpeed;
  int ectStacks = 0;
  int powerBankStacks = 0;
  bool inPowerBank = false;
  std::shared_ptr<Mod> powerBankSpeed;
  std::shared_ptr<Mod> powerBankDamageReduction;
  engine::Ref<engine::GameObject> powerBank;  // the running bank's object

  void SetData() override;
  void Start() override;
  void OnDestroy() override;
  void OnPick(const std::string& name) override;
  float GetFlatDamage() override { return static_cast<float>(extraDamage); }
  float GetDamage() override { return overload ? 0.5f : 1.0f; }
  float GetAttackSpeed() override { return attackSpeedMod; }

  // Extra strikes of every storm spell; `mod` is 2 with overload, else 1. Storm spells count
  // mod x (their amount + the neutral extra amount + extra strikes).
  static int GetExtraStrikes(int& mod);
  // Plays one lightning look at `position`; it deals no damage.
  static void CreateStrike(bool isBig, engine::Vector3 position, bool final);
  // Matilda's storm cells of her whole talent grid, [row, column].
  static void MildMatildaSetup(const engine::Grid2D<bool>& grid);

  void ECT(SpellHitData& hit);
  void HeartFailure(SpellHitData& hit);
  void LightningZone(const std::string& id);
  void PowerBank(const std::string& id);

 private:
  void BuildStrikePool();
  engine::Routine PowerBankRoutine();
  PlayerModManager* modManager_ = nullptr;
};
