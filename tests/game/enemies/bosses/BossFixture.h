#pragma once
#include <string>
#include <vector>

#include "../../run/RunFixture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/enemies/bosses/BossHealthbar.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/run/startup/InGameLevelData.h"

namespace boss_testing {

// The player's field with what bosses report to: the run-wide factors, the level's record,
// the run timer and the boss display on a screen canvas. Boss kinds are made here with
// round numbers; `Spawn` creates one from its template and activates it.
class BossTest : public run_testing::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    auto& managers = engine::GameObject::Create("BossManagers");
    managers.AddComponent<EnemyGlobalStatManager>();
    level = &managers.AddComponent<InGameLevelData>();
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    timer = &engine::GameObject::Create("Timer", &canvas.transform());
    display = &BossHealthbar::Build(canvas.transform(), timer);
  }

  BossStatsData& Kind(const std::string& title = "Tester", float maxHealth = 1000.0f) {
    kinds.push_back(std::make_unique<BossStatsData>());
    BossStatsData& d = *kinds.back();
    d.enemyTemplate.sprite = "Enemies/Plains/Brute_Run_0";
    d.maxHealth = maxHealth;
    d.nameData.title = title;
    d.borderMinSize = 20.0f;
    d.borderSpeed = 0.0f;
    return d;
  }

  BossStats& Spawn(const BossStatsData& kind, int index, engine::Vector3 at = {10, 0, 0}, bool colosseum = false) {
    engine::GameObject& go = engine::Instantiate(kind.Template(), at);
    BossStats& boss = *go.GetComponent<BossStats>();
    boss.OnSetActive(index, colosseum);
    return boss;
  }

  // The roots of the scene that carry a T.
  template <typename T>
  static std::vector<T*> Roots() {
    std::vector<T*> out;
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      if (T* t = go->GetComponent<T>()) out.push_back(t);
    }
    return out;
  }

  std::vector<std::unique_ptr<BossStatsData>> kinds;
  InGameLevelData* level = nullptr;
  engine::GameObject* timer = nullptr;
  BossHealthbar* display = nullptr;
};

}  // namespace boss_testing
