#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Collider2D;
}
class SkillData;

// Bertha's frost aura, a child of the player from run start: once a second it deals a fixed
// 4 to every enemy inside (straight to their health, so no spell event hears it) and chills
// those that outlive it. From level 2 it grows while the hero stands and shrinks while she
// walks (engine seconds, between a quarter and full size); at level 3 a full aura ticks
// twice as often for 8 engine seconds and then starts again at half size.
class BerthaBlizzard final : public engine::Component {
 public:
  static constexpr float kTick = 1.0f;        // in-game seconds
  static constexpr float kPowerTick = 0.5f;
  static constexpr float kStartSize = 0.5f;
  static constexpr float kMinSize = 0.25f;
  static constexpr float kMaxSize = 1.0f;
  static constexpr float kGrowth = 0.1f;      // size per engine second standing
  static constexpr float kShrink = -0.3f;     // size per engine second walking
  static constexpr float kPowerAt = 0.99f;
  static constexpr float kPowerTime = 8.0f;   // engine seconds
  static constexpr float kEffectTime = 3.0f;  // engine seconds
  static constexpr int kChill = 1;

  const float damage = 4.0f;
  std::vector<engine::Ref<engine::Collider2D>> enemiesInRange;  // in entry order
  const SkillData* blizzardData = nullptr;  // set on the template; not owned
  engine::Prefab effect;                    // the burst of each tick
  float timer = 0.0f;
  float size = kStartSize;
  int level = 0;
  bool powerMode = false;

  void Init(int talentLevel) { level = talentLevel; }

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Tick();
  engine::Routine Effect();
  engine::Routine PowerMode();
};
