/*
 * Runs one scene under two headless backends in turn, the first with its third setting false and
 * the second with it true. The scene is built before either backend exists, and the sound keeps
 * its position from one to the next.
 */
#include <gtest/gtest.h>

#include "backend/headless/HeadlessBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Backend_Headless : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<testing::TempAssetDir>();
    assets_->Write("Audio/Long.json", R"({"length": 2})");
    assets_->Write("Sprites/Dot.json", R"({})");
  }
  // The asset folder goes last, after the engine has been torn down.
  void TearDown() override {
    Screen::Driver::Reset();
    EngineTest::TearDown();
    assets_.reset();
  }
  std::unique_ptr<testing::TempAssetDir> assets_;
};

TEST_F(Backend_Headless, RecordsFramesOnlyWhenAskedAndSoundAdvancesEither) {
  GameObject::Create("Dot").AddComponent<SpriteRenderer>().SetSprite("Dot");
  auto& src = GameObject::Create("Speaker").AddComponent<AudioSource>();
  src.SetClip("Long");
  src.Play();
  {
    // The inner scope destroys this backend before the second is constructed.
    backend::headless::Backend quiet({640, 360, false});
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Graphics::backend(), nullptr) << "no frames are built";
    StepSeconds(0.5);
    EXPECT_EQ(quiet.framesPresented(), 0u);
    EXPECT_NEAR(src.time(), 0.5f, 0.02f);
    EXPECT_NEAR(quiet.soundSeconds(), 0.5, 0.02);
  }
  EXPECT_EQ(Audio::output(), nullptr) << "uninstalled with the backend";
  backend::headless::Backend recording({320, 200, true});
  Step(3);
  EXPECT_EQ(recording.framesPresented(), 3u);
  EXPECT_EQ(recording.lastFrame().width, 320);
  EXPECT_EQ(recording.lastFrame().commands.size(), 1u);
  // Three steps add about 0.05 s to the 0.5 s already played, well inside the clip's 2 s length.
  EXPECT_NEAR(src.time(), 0.55f, 0.02f);
}

}  // namespace
}  // namespace engine
