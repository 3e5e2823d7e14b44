#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class EnemyStatsWithHealthBar;

// The boss display of the run screen: one big bar with the boss's name and health, or one
// small bar per shielding minion (registered for the whole run, slots in order of
// registration). While it shows, the run timer is hidden. It also holds the full-screen
// flash image that spells flash. The static calls do nothing while no display exists.
class BossHealthbar final : public engine::Component {
 public:
  static constexpr int kMinionSlots = 4;
  static constexpr const char* kDeadText = "Dead";

  static inline engine::Ref<BossHealthbar> inst;

  engine::Ref<engine::RectTransform> mask;  // the big bar's fill; its width shows health
  engine::Ref<engine::Transform> bossName;
  engine::Ref<engine::Transform> healthText;
  engine::Ref<engine::GameObject> health;  // the whole display
  engine::Ref<engine::GameObject> time;    // the run timer
  engine::Ref<engine::GameObject> bigHealthBar;
  engine::Ref<engine::GameObject> smallHealthBars;
  engine::Ref<engine::Image> flashBang;
  std::vector<engine::Ref<engine::RectTransform>> minonMask;
  std::vector<engine::Ref<engine::Transform>> minonHealths;
  std::unordered_map<uint64_t, int> minions;  // by the minion's object id
  std::vector<engine::Ref<EnemyStatsWithHealthBar>> minionsAlive;
  float x = 0.0f, mX = 0.0f, y = 0.0f, mY = 0.0f;  // full sizes, taken at creation

  // Builds the display (hidden) under `canvas`; `runTimer` is what it hides while it shows.
  static BossHealthbar& Build(engine::Transform& canvas, engine::GameObject* runTimer);

  static engine::Image* FlashBang();
  static void Activate(float health, float maxHealth, std::string_view name);
  static void UpdateHealthBar(float health, float maxHealth);
  // A minion registers once, when it first becomes active. A run with more minions than
  // slots shows the extra ones nowhere.
  static void ActivateMinion(EnemyStatsWithHealthBar& minion);
  static void UpdateMinionHealthBar(EnemyStatsWithHealthBar& minion);
  // Hides the display; the run timer comes back unless the run is over.
  static void Deactivate(bool endOfGame);
  void ActivateBigBossHealthbar(bool active);

  void Awake() override;
  void OnDestroy() override;

 private:
  void SetMinionSlot(int slot, float ratio, std::string_view text);
};
