#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"
#include "game/run/RunFixture.h"
#include "game/run/colosseum/ColosseumSpawner.h"
#include "game/run/handoff/ColosseumData.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/run/startup/OnGameLoadIn.h"

// The arena as a player sees it: a real run swapped for the arena the way the end screen's
// enter button does, past its intro, with the meteor boss's sweep falling, drawn to pixels by
// the software renderer and read back where the player looks.
namespace {

// The objects under a hazard pool's holder.
std::vector<engine::Transform*> Children(const engine::Transform* holder) {
  std::vector<engine::Transform*> out;
  for (int i = 0; holder && i < holder->childCount(); ++i) out.push_back(holder->GetChild(i));
  return out;
}

using backend::sdl::Image;
using engine::Color;

bool Near(Color a, Color b, float tolerance) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

class Run_ArenaScreenshot : public run_testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    backend::headless::Options o;
    o.width = 1920;
    o.height = 1080;
    o.recordFrames = true;
    backend_ = std::make_unique<backend::headless::Backend>(o);
  }
  void TearDown() override {
    ColosseumSpawner::forcedBoss = nullptr;
    backend_.reset();
    RunTest::TearDown();
  }
  static Image Shoot() {
    Image img;
    std::string error;
    EXPECT_TRUE(backend::sdl::RenderFrameToImage(engine::Graphics::lastFrame(), img, &error)) << error;
    return img;
  }
  static Color At(const Image& img, engine::Vector3 world) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return img.At(static_cast<int>(p.x), img.height - 1 - static_cast<int>(p.y));
  }

  std::unique_ptr<backend::headless::Backend> backend_;
};

TEST_F(Run_ArenaScreenshot, TheArenaShowsItsFloorWallsAndFallingMeteors) {
  auto record = RecordWithoutStartChoices();
  DefaultRun::Start(record);
  for (int i = 0; i < 30 && !OnGameLoadIn::Instance; ++i) Step(1);
  Step(2);
  ColosseumSpawner::forcedBoss = engine::Resources::Load<BossStatsData>("Bosses/Skybender");
  TimeScaleManager::SetTimeScale(0.0f, "Colosseum");
  engine::GameObject::Create("Colosseum data").AddComponent<ColosseumData>().Init(record->heroData, record->levelData,
                                                                                   nullptr, nullptr);
  OnGameLoadIn::Instance->StartCoroutine(SceneLoader::LoadColosseum());
  StepSeconds(5.7);  // the intro
  StepSeconds(5.0);  // the sweep's rows come down into view
  ASSERT_TRUE(ColosseumSpawner::inst && ColosseumSpawner::inst->meteorPool);
  ASSERT_GT(ColosseumSpawner::inst->meteorPool->CountActive(), 0);
  const Image shot = Shoot();

  // The sand floor around the hero, in the view's lower half (the sweep starts at the top).
  const Color sand = Color::FromBytes(0xC9, 0xA6, 0x6B);
  int floor = 0;
  for (float x = -8.0f; x <= 8.0f; x += 2.0f) floor += Near(At(shot, {x, -5.0f, 0.0f}), sand, 0.12f);
  EXPECT_GE(floor, 4) << "the arena's floor shows under the hero";
  // Each falling meteor in view marks its patch on the floor.
  int marked = 0;
  int inView = 0;
  for (engine::Transform* t : Children(ColosseumSpawner::inst->meteorPool->holder())) {
    if (!t->gameObject().activeSelf()) continue;
    const engine::Vector3 p = engine::Camera::main()->WorldToViewportPoint(t->position());
    if (p.x < 0.05f || p.x > 0.95f || p.y < 0.05f || p.y > 0.95f) continue;
    ++inView;
    // On the danger ring, a little in from the blast's edge.
    const Color c = At(shot, t->position() + engine::Vector3{0.0f, 2.7f, 0.0f});
    marked += !Near(c, sand, 0.08f);
  }
  ASSERT_GT(inView, 0) << "the sweep is in view";
  EXPECT_GE(marked * 2, inView) << "the danger marks show";
  const std::string file = ::testing::TempDir() + "arena.png";
  std::string error;
  EXPECT_TRUE(backend::sdl::SavePng(shot, file, &error)) << error;
}

}  // namespace
