#pragma once
#include <string>
#include <vector>

#include "BossFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyBehaviours.h"

namespace boss_testing {

// Bosses with one attack component on the player's field, standing where they are put
// (speed 0 unless a test says otherwise), hitting for 2 so that the player's 100 last. The
// player takes every hit (no grace after one); `hits` and Taken() count what reached it.
class BossPatternTest : public BossTest {
 protected:
  static constexpr float kDamage = 2.0f;

  void SetUp() override {
    BossTest::SetUp();
    EnemyBehaviours::Register();
    health->AddOnChangeHealthListener([this](float, bool healed) {
      if (!healed) ++hits;
    });
    hits = 0;
  }

  BossStatsData& Pattern(const std::vector<std::string>& components, float damage = kDamage) {
    BossStatsData& d = Kind();
    d.enemyTemplate.components = components;
    d.enemyTemplate.colliderRadius = 0.4f;
    d.enemyTemplate.drag = 0.0f;
    d.enemyTemplate.behaviour.projectile.sprite = "Enemies/Projectiles/Arrow";
    d.damage = damage;
    d.moveSpeed = 0.0f;
    d.canBeKnockedBack = false;
    return d;
  }

  // In-game seconds, frame by frame; short frames keep chains of short waits on time.
  void Play(double seconds, double frame = kFrame) {
    const int frames = static_cast<int>(seconds / TimeManager::IN_GAME_SPEED_MOD() / frame + 0.5);
    for (int i = 0; i < frames; ++i) {
      health->invis = false;
      Step(1, frame);
    }
  }

  float Taken() const { return 100.0f - health->health; }
  void PlacePlayer(engine::Vector3 at) {
    player->transform().SetPosition(at);
  }
  static EnemyState& State(EnemyStats& e) { return *e.components->state; }
  static bool Holds(EnemyStats& e, const std::string& id) {
    const auto& ids = State(e).identifierList;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  template <typename T>
  static size_t Count() {
    size_t n = 0;
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      n += go->GetComponent<T>() != nullptr;
    }
    return n;
  }

  int hits = 0;
};

}  // namespace boss_testing
