#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "RunFixture.h"
#include "engine/assets/Resources.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/enemies/bosses/FinalBossExplosion.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/enemies/bosses/hazards/ColosseumTornado.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"
#include "game/run/autoplay/AutoplayScreens.h"
#include "game/run/colosseum/ColosseumGameMode.h"
#include "game/run/colosseum/ColosseumScene.h"
#include "game/run/colosseum/ColosseumSpawner.h"
#include "game/run/colosseum/ColosseumSpectator.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/handoff/ColosseumData.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/run/spawner/SpawnPositionGetter.h"
#include "game/run/spawner/Spawner.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/run/startup/OnGameLoadIn.h"
#include "game/world/BiomeData.h"

namespace {

// A normal level loaded the way the map loads one, then swapped for the arena the way the
// end screen's enter button does: the invitation's pause on, the carrier made, the load run.
class Run_Arena : public run_testing::RunTest {
 protected:
  void TearDown() override {
    ColosseumSpawner::forcedBoss = nullptr;
    RunTest::TearDown();
  }
  void LoadLevel() {
    engine::SceneManager::RegisterScene("Launcher", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneAsync("Launcher");
    Step(1);
    record = RecordWithoutStartChoices();
    DefaultRun::Start(record);
    for (int i = 0; i < 10 && !OnGameLoadIn::Instance; ++i) Step(1);
    Step(1);
  }
  void EnterArena(const char* boss = nullptr) {
    if (boss) ColosseumSpawner::forcedBoss = engine::Resources::Load<BossStatsData>(std::string("Bosses/") + boss);
    TimeScaleManager::SetTimeScale(0.0f, "Colosseum");
    engine::GameObject::Create("Colosseum data").AddComponent<ColosseumData>().Init(record->heroData, record->levelData,
                                                                                     nullptr, nullptr);
    OnGameLoadIn::Instance->StartCoroutine(SceneLoader::LoadColosseum());
    for (int i = 0; i < 10 && !ColosseumSpawner::inst; ++i) Step(1);
    Step(1);
  }
  // Past the intro, to the frame the run goes on.
  void SkipIntro() {
    for (int i = 0; i < static_cast<int>(6.0 / kFrame) && engine::Time::timeScale() == 0.0f; ++i) Step(1);
  }
  // In-game seconds.
  void Play(double seconds) { Step(static_cast<int>(seconds / TimeManager::IN_GAME_SPEED_MOD() / kFrame + 0.5)); }
  static int Spawned() { return ColosseumSpawner::inst->spawner->spawned; }

  std::shared_ptr<BaseGameMode> record;
};

// Player to the middle, the arena's biome, the clock on kills, the level's orbs and enemies
// gone with its scene, the records taken over, the respawn renewed.
TEST_F(Run_Arena, TheArenaIsSetUpFromTheWonLevel) {
  LoadLevel();
  Play(20.0);
  ASSERT_GT(GlobalEntitiesManager::GetAllEnemiesAmount(), 0) << "the level has a crowd";
  PlayerStaticData::Player()->SetPosition({7, 3, 0});
  RespawnScreen::inst->adRespawn = true;  // the level's respawn was spent
  EnterArena();
  EXPECT_EQ(engine::SceneManager::GetSceneByName("BaseGame"), nullptr);
  EXPECT_EQ(PlayerStaticData::Player()->position(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(InGameLevelData::BiomeData(), engine::Resources::Load<BiomeData>("WorldData/Biomes/Arena"));
  EXPECT_TRUE(TimeManager::InColosseum());
  EXPECT_EQ(GlobalEntitiesManager::GetAllEnemiesAmount(), 0) << "the level's enemies went with its scene";
  engine::Ref<engine::GameObject> closest;
  EXPECT_FALSE(GlobalEntitiesManager::GetClosestEnemy(closest, engine::Vector3{}));
  ASSERT_TRUE(ColosseumGameMode::inst);
  EXPECT_EQ(ColosseumGameMode::inst->heroData, record->heroData);
  EXPECT_EQ(ColosseumGameMode::inst->levelData, record->levelData);
  EXPECT_FALSE(ColosseumData::inst) << "read once";
  EXPECT_FALSE(RespawnScreen::inst->adRespawn);
  EXPECT_EQ(ColosseumSpawner::inst->startKills, PlayerStaticData::Kills());
}

// Five real seconds from a size of 40 to the run's own, the white gone by 3.33 s, then half a
// second and the invitation's pause is lifted; a pause opened meanwhile holds.
TEST_F(Run_Arena, TheIntroZoomsInAndThenLiftsOnlyItsOwnPause) {
  LoadLevel();
  const float size = engine::Camera::main()->orthographicSize();
  EnterArena();
  EXPECT_NEAR(engine::Camera::main()->orthographicSize(), 40.0f, 0.5f);
  const engine::Image& fade = *ColosseumGameMode::inst->whiteFade;
  EXPECT_TRUE(fade.gameObject().activeSelf());
  Step(static_cast<int>(2.0 / kFrame));
  EXPECT_GT(fade.color.a, 0.3f);
  TimeScaleManager::SetTimeScale(0.0f, "pause");
  Step(static_cast<int>(1.4 / kFrame));
  EXPECT_LT(fade.color.a, 0.02f) << "clear at 3.33 s";
  Step(static_cast<int>(1.7 / kFrame));
  EXPECT_NEAR(engine::Camera::main()->orthographicSize(), size, 1e-3f);
  EXPECT_FALSE(fade.gameObject().activeSelf());
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at("Colosseum"), 0.0f) << "half a second to go";
  Step(static_cast<int>(0.6 / kFrame));
  EXPECT_EQ(TimeScaleManager::inst->timeScales.at("Colosseum"), 1.0f);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the pause opened meanwhile still holds";
  TimeScaleManager::SetTimeScale(1.0f, "pause");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// Four at a free point after the first 0.25 in-game seconds, none while no point is free, and
// one group every 0.75 once the boss has been called.
TEST_F(Run_Arena, TheStreamComesInFoursAndSlowsForTheBoss) {
  LoadLevel();
  EnterArena("Skybender");
  SkipIntro();
  const int before = Spawned();
  Play(0.2);
  EXPECT_EQ(Spawned(), before) << "not at once";
  Play(0.1);
  EXPECT_EQ(Spawned(), before + 4);
  Play(1.0);
  EXPECT_EQ(Spawned(), before + 20);

  const auto lists = SpawnPositionGetter::inst->spawnPoints;
  const int stopped = Spawned();
  for (int i = 0; i < 60; ++i) {
    for (auto& list : SpawnPositionGetter::inst->spawnPoints) list.clear();
    Step(1);
  }
  EXPECT_EQ(Spawned(), stopped) << "no free point, nothing comes";
  SpawnPositionGetter::inst->spawnPoints = lists;

  for (int i = 0; i < ColosseumSpawner::kKillsNeeded; ++i) PlayerStaticData::GetAKill();
  EXPECT_FLOAT_EQ(ColosseumSpawner::inst->speed, 3.0f);
  Play(0.3);  // the wait that ran at the call
  const int called = Spawned();
  Play(1.6);
  EXPECT_EQ(Spawned(), called + 8) << "one group every 0.75";
}

// Kills of the level do not count; the 1000th arena kill calls the boss once, as the final
// boss without a border, with the final blast at the middle; its death wins.
TEST_F(Run_Arena, TheBossComesAtExactlyAThousandArenaKillsAndItsDeathWins) {
  LoadLevel();
  for (int i = 0; i < 40; ++i) PlayerStaticData::GetAKill();
  EnterArena("Gladiator");
  SkipIntro();
  for (int i = 0; i < ColosseumSpawner::kKillsNeeded - 1; ++i) PlayerStaticData::GetAKill();
  EXPECT_FALSE(ColosseumSpawner::inst->boss);
  PlayerStaticData::GetAKill();
  ASSERT_TRUE(ColosseumSpawner::inst->boss);
  BossStats& boss = *ColosseumSpawner::inst->boss;
  EXPECT_EQ(boss.bossIndex, BossStats::kFinalBoss);
  EXPECT_FALSE(boss.bossBorder) << "no border in the arena";
  EXPECT_EQ(boss.transform().position(), engine::Vector3(0, 0, 0));
  size_t blasts = 0;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    for (engine::GameObject* go : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
      if (go->GetComponent<FinalBossExplosion>()) {
        ++blasts;
        EXPECT_EQ(go->transform().position(), engine::Vector3(0, 0, 0));
      }
    }
  }
  EXPECT_EQ(blasts, 1u);
  for (int i = 0; i < 1500; ++i) PlayerStaticData::GetAKill();
  EXPECT_EQ(ColosseumSpawner::inst->boss.get(), &boss) << "once";
  EXPECT_FALSE(EndscreenManager::IsGameOver());
  boss.Die();
  EXPECT_TRUE(EndscreenManager::IsGameOver());
  EXPECT_TRUE(EndscreenManager::inst->won);
  EXPECT_EQ(&EndscreenManager::inst->gameObject(), &ColosseumGameMode::inst->endscreen->gameObject())
      << "the arena's own end screen pays";
}

// With the samurai every tornado goes at the call; the meteors of the meteor boss's pattern
// fall on.
TEST_F(Run_Arena, AtTheCallTheSamuraisTornadosVanishAndOtherHazardsLand) {
  struct Case {
    const char* boss;
    bool tornados;
  } cases[] = {{"Arena Samurai", true}, {"Skybender", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss);
    LoadLevel();
    EnterArena(c.boss);
    SkipIntro();
    Play(2.0);
    ColosseumSpawner& s = *ColosseumSpawner::inst;
    if (c.tornados) {
      ASSERT_FALSE(s.allTornados.empty());
      std::vector<engine::Ref<ColosseumTornado>> placed = s.allTornados;
      for (int i = 0; i < ColosseumSpawner::kKillsNeeded; ++i) PlayerStaticData::GetAKill();
      Step(1);
      EXPECT_TRUE(s.allTornados.empty());
      for (const auto& t : placed) EXPECT_FALSE(t);
    } else {
      ASSERT_TRUE(s.meteorPool);
      const int falling = s.meteorPool->CountActive();
      ASSERT_GT(falling, 0);
      for (int i = 0; i < ColosseumSpawner::kKillsNeeded; ++i) PlayerStaticData::GetAKill();
      Step(1);
      EXPECT_EQ(s.meteorPool->CountActive(), falling) << "placed meteors finish their fall";
      Play(5.0);
      EXPECT_EQ(s.meteorPool->CountActive(), 0) << "and no new ones come";
    }
    engine::SceneManager::LoadSceneAsync("Launcher");
    Step(2);
  }
}

// After a won level with the arena researched, the autoplay enters the arena when told to and
// otherwise declines, and the end screen goes on.
TEST_F(Run_Arena, TheAutoplayAnswersTheInvitation) {
  for (bool accepts : {true, false}) {
    SCOPED_TRACE(accepts ? "accepts" : "declines");
    LoadLevel();
    record->heroData->mageTowerData->colosseum = true;
    ASSERT_TRUE(InGameMageTowerManager::Colosseum());
    engine::GameObject::Create("Screens").AddComponent<AutoplayScreens>().acceptsArena = accepts;
    EndscreenManager::OnGameEnd(true);
    for (int i = 0; i < static_cast<int>(15.0 / kFrame) && !ColosseumSpawner::inst && !EndscreenManager::inst->canClickButton;
         ++i) {
      Step(1);
    }
    Step(2);
    EXPECT_EQ(static_cast<bool>(ColosseumSpawner::inst), accepts);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("BaseGame") == nullptr, accepts);
    if (!accepts) {
      EXPECT_TRUE(EndscreenManager::inst->canClickButton) << "the count-up follows the answer";
      EXPECT_FLOAT_EQ(TimeScaleManager::inst->timeScales["Colosseum"], 1.0f) << "the invitation's pause is lifted";
    }
    engine::SceneManager::LoadSceneAsync("Launcher");
    Step(2);
  }
}

// A spectator plays one of the fifteen states at 0.95 to 1.05 times its speed and faces the
// middle; one at x = 0 keeps its scale.
TEST_F(Run_Arena, SpectatorsCheerFacingTheMiddle) {
  struct Case {
    float x;
    float scale;
  } cases[] = {{-5.0f, 1.0f}, {0.0f, 1.0f}, {5.0f, -1.0f}};
  for (const Case& c : cases) {
    for (int i = 0; i < 10; ++i) {
      auto& go = engine::Instantiate(engine::Prefabs::Get(ColosseumScene::kSpectator), engine::Vector3{c.x, 30, 0});
      const engine::Animator& a = *go.GetComponent<engine::Animator>();
      const std::string state = a.GetCurrentAnimatorStateInfo(0).name;
      ASSERT_EQ(state.rfind("ColSpec", 0), 0u) << state;
      const int n = std::stoi(state.substr(7));
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 15);
      EXPECT_GE(a.speed(), 0.95f);
      EXPECT_LE(a.speed(), 1.05f);
      EXPECT_FLOAT_EQ(go.transform().localScale().x, c.scale) << c.x;
    }
  }
}

}  // namespace
