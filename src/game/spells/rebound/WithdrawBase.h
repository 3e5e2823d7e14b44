#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/skills/Rebound.h"

class EnemyStats;
class Mod;
class Withdraw;

// The Withdraw spell's caster: every interval it throws one blade at each of its closest
// enemies, one enemy per blade, and every 3 in-game seconds it recalls the blades that lie in
// the ground. An enemy that lives through a blade's hit carries the caster's one shared
// damage-taken modifier ("Withdraw"), so a later change of its amount reaches every enemy
// that carries it. In the final form a second blade drops into the ground beside each one
// that lands.
class WithdrawBase final : public ReboundBase {
 public:
  static constexpr float kRecall = 3.0f;  // in-game seconds between recalls
  static constexpr float kBoomebangChance = 0.5f;
  static constexpr const char* kModName = "Withdraw";

  float modAmount = 1.0f;
  std::shared_ptr<Mod> ampMod;
  float damageAmpMod = 1.0f;
  bool dualWield = false;
  bool final = false;
  int amount = 0;
  float timer = 0.0f;
  std::vector<engine::Ref<Withdraw>> withdraws;  // thrown, not yet recalled, in throw order

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override;

  // Electrician factor x (amount + the extra amount).
  int GetAmount() const;
  void Shoot();
  // The modifier's amount: strength x its upgrade factor x the arcane effect.
  void SetAmpAmount();
  void ApplyDamageAmp(EnemyStats* enemy);
  // In the final form, a grounded companion within a unit of `position`.
  void Final(engine::Vector2 position);
  engine::Routine ReturnTimer();

  void Awake() override;
  void Start() override;
  void Update() override;
};
