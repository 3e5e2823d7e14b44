#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/skills/TalentBase.h"

namespace engine {
struct Prefab;
}
class Mod;
class PlayerModManager;
class SkillData;

// The holy element's talent on the player's talent object: the blessed-soul economy. A soul
// touched queues five heal ticks, one in-game second apart; the five holy talents of the
// level-up choice (by lower-cased name) hang further effects on the touch. It supplies the
// bless chance, the healing factor and the heal amount, and every heal request restarts the
// blessed damage bonus. Without a run's talent the queries answer as a run without picks.
class HolyTalent final : public TalentBase {
 public:
  static constexpr float BASE_BLESS_CHANCE = 0.075f;
  static constexpr float BASE_HEAL_AMOUNT = 1.0f;
  static constexpr float BASE_HEAL_SPEED = 0.65f;  // in-game seconds to the first tick
  static constexpr int kSoulTicks = 5;
  static constexpr float kBlessedHealing = 1.3f;
  static constexpr float kBlessedDamage = 1.2f;
  static constexpr float kBlessedSeconds = 5.0f;
  static constexpr float kAtonementChance = 0.05f;
  static constexpr float kAtonementTickTime = 1.5f;
  static constexpr float kSinsStep = 0.05f;
  static constexpr float kSinsSeconds = 5.0f;
  static constexpr float kInquisitionLook = 2.0f;
  static constexpr float kInquisitionRadius = 2.0f;
  static constexpr float kInquisitionHeals = 10.0f;
  static constexpr float kIndulgenceShieldHeals = 5.0f;
  static constexpr float kIndulgenceDelay = 2.0f;
  static constexpr float kIndulgenceKnockback = 30.0f;
  static constexpr float kIndulgenceKnockbackTime = 0.3f;

  static inline engine::Ref<HolyTalent> inst;
  // Lysander's companion: soul ticks may be critical, and it hears each tick (ticks left).
  static inline bool BlessedSoulCanCrit = false;
  static inline engine::Event<int> OnBlessedSoulHeal;

  std::vector<std::function<void()>> OnUpdate;  // per-frame steps of the picked talents
  const engine::Prefab* soul = nullptr;         // not owned
  float healingMod = 1.0f;
  std::shared_ptr<Mod> blessedMod;
  float extraBlessChance = 0.0f;
  float soulTickTimeMod = 1.0f;
  std::shared_ptr<Mod> sinsOfTheFallenMod;
  std::vector<float> sinsOfTheFallenStacks;  // seconds left of each
  const SkillData* inquisitionData = nullptr;  // these two not owned
  const SkillData* indulgenceData = nullptr;
  int blessedSoulStacks = 0;  // heal ticks still to come
  float blessedSoulHealTimer = 0.0f;
  float indulgenceTimer = 0.0f;
  bool inIndulgenceTimer = false;

  void SetData() override;
  void OnDestroy() override;
  void OnPick(const std::string& name) override;
  void Update() override;

  // The drop chance of one blessing stack: 0.075 + the extra.
  static float BlessChance();
  static float HealingMod();
  // One soul tick's heal: the healing factor x the player's maximum-health multiplier.
  static float HealAmount();
  static void SpawnBlessedSoul(engine::Vector3 position);
  // Every heal request: damage x1.2 for the next 5 in-game seconds (once "blessed" counts it).
  static void BlessedDamage();

  void BlessedSoulUpdate();
  void SinsOfTheFallen();
  void Inquisition(engine::Vector3 position);
  void Indulgence(engine::Vector3 position);
  void IndulgenceCountdown();
  void IndulgenceExplode();

 private:
  engine::Routine BlessedTimer();
  PlayerModManager* modManager_ = nullptr;
};
