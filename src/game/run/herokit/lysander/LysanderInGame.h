#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class AnimatorController;
class GameObject;
class RectTransform;
struct Prefab;
}  // namespace engine
class Mod;
class SpellHitData;
class SpellSkill;
class WaveOfLightBase;

// Lysander's run, on the hero's interface: his valor (0 to 100, on a vertical bar) rises with
// blessed souls and ebbs over time, raising his critical hits; at valor level 4 a full bar
// makes him an angel whose speed, attack speed and damage grow until the valor is spent.
// His physical and holy levels bless what he hits, send waves of light at enemies, harden and
// cap him, and hand him the arrow and the wave's final form.
class LysanderInGame final : public engine::Component {
 public:
  static constexpr int kMaxValor = 100;
  static constexpr float kDecayTick = 0.5f;  // in-game seconds per point lost
  static constexpr float kCritChance = 0.25f;
  static constexpr int kCritChanceFrom = 50;
  static constexpr float kArsenalChance = 0.1f;
  static constexpr float kArsenalGap = 2.0f;  // in-game seconds
  static constexpr float kSoulGap = 10.0f;    // in-game seconds
  static constexpr float kSoulDistance = 3.0f;
  static constexpr float kReveredArmour = 1.3f;
  static constexpr float kHealthCap = 0.5f;
  static constexpr float kAngelStep = 0.01f;
  static constexpr float kAngelTick = 0.2f;  // scaled engine seconds
  static constexpr float kAngelMax = 2.0f;
  static constexpr float kFlashHold = 0.2f;  // scaled engine seconds before the fade
  static constexpr float kFlashSize = 3.0f;

  // Set in the template.
  engine::Ref<engine::RectTransform> bar;
  const engine::AnimatorController* flyingController = nullptr;  // assets; not owned
  const engine::AnimatorController* normalController = nullptr;
  const engine::Prefab* onAngelBlixt = nullptr;
  engine::Ref<engine::Animator> barAnimator;
  engine::Ref<engine::GameObject> soulOverBar;
  const SpellSkill* waveOfLightSkill = nullptr;
  const SpellSkill* arrowSkill = nullptr;

  float barHeight = 0.0f;
  engine::Ref<WaveOfLightBase> waveOfLightBase;
  int currentValor = 0;
  float removeValorTimer = 0.0f;
  int valorLevel = 0;
  bool blessed = false;
  bool isAngel = false;
  float angelModAmount = 1.0f;
  float ontoMeStacks = 0.0f;
  std::shared_ptr<Mod> angelMod;
  std::shared_ptr<Mod> reveredEnduranceMod;

  LysanderInGame();

  void Init(int physicalLevel, int valorLevel, int holyLevel);
  void ChangeValor(int amount);
  void ChangeAngelStatus(bool angel);
  void UpdateBlessStatus(int stacks);
  void DivineArsenal(SpellHitData& hitData);
  void DeliverThem();
  void InitializeWaveOfLight();

  void Awake() override;
  void Update() override;

 private:
  void WaveAtEnemy();
  void SetBar();
  engine::Routine DivineArsenalRoutine();
  engine::Routine SoulRoutine();
  engine::Routine FinalFormRoutine();
  engine::Routine AngelRoutine();
  engine::Routine AngelFlash();
};
