/*
 * Checks what the run's overlays really draw, by stepping the game and reading the last frame
 * recorded by a headless backend. The fixture builds the banner, respawn, chest and end screens on
 * top of the boss roll from its base class, and prepares a run record that earns one chest. Texts
 * and Blocks turn the frame's draw commands into strings and counts by size, so a test must step
 * after a change before it looks. One test reads no frame and instead walks the loaded scenes for
 * sounds that are not authored.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <set>
#include <string>
#include <variant>

#include "BossDropFixture.h"
#include "backend/headless/HeadlessBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/run/chests/ChestViews.h"
#include "engine/render/Graphics.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/endscreen/EndscreenBaseGame.h"
#include "game/run/endscreen/EndscreenUI.h"
#include "game/run/endscreen/InGameArchiveManager.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/popups/IncommingCanvas.h"
#include "game/run/popups/RespawnScreen.h"

namespace {

// Every run overlay built as the run scene builds it, and a backend recording what a frame
// draws: texts by content, blocks by their size in interface units.
class Run_ScreenFrames : public bossdrop_testing::BossDropTest {
 protected:
  // The order matters: the base class provides the player, the respawn component and the roll's
  // screen, the collectors exist before the end screen is initialized, and the screens are built
  // last, around components that are already there.
  void SetUp() override {
    BossDropTest::SetUp();
    options.recordFrames = true;
    backend = std::make_unique<backend::headless::Backend>(options);
    auto& go = engine::GameObject::Create("Collectors");
    go.AddComponent<QuestChecker>();
    go.AddComponent<InGameArchiveManager>();
    go.AddComponent<InGameChestManager>();
    player->GetComponent<PlayerStaticData>()->kills = 151;
    record = Record();
    end = &engine::GameObject::Create("Endscreen").AddComponent<EndscreenBaseGame>();
    end->Initialize(record->heroData, record->levelData, {}, {});
    // A first win of the first level: one chest.
    auto progress = record->levelData->worldProgressData;
    // The level played equals the current level in the progress, with no bounty and no hard mode,
    // so the win counts as the first one. The end screen test relies on exactly one chest coming
    // from this.
    record->levelData->level = 1;
    record->levelData->hasBounty = false;
    record->levelData->isHardMode = false;
    progress->currentZone = record->levelData->zone->zoneIndex;
    progress->currentLevel = 1;

    engine::Transform& screens = RunScreens::BuildCanvas("Run Screens", 20);
    RunScreens::BuildBanner(screens, *IncommingCanvas::inst);
    RunScreens::BuildRespawn(screens, *respawn);
    RunScreens::BuildChests(RunScreens::BuildCanvas("Chest Screen", 40), *InGameChestManager::inst);
    RunScreens::BuildEndScreen(RunScreens::BuildCanvas("End Screen", 30), *end);
  }
  void TearDown() override {
    backend.reset();
    BossDropTest::TearDown();
  }
  // Holds whole strings, so a lookup must match a label exactly; a part of its text is not found.
  std::set<std::string> Texts() const {
    std::set<std::string> out;
    for (const engine::DrawCommand& c : backend->lastFrame().commands) {
      if (const auto* t = std::get_if<engine::TextRun>(&c)) out.insert(t->text);
    }
    return out;
  }
  // Blocks drawn at `width` x `height` interface units (the canvas scales with the height): a
  // plain block, a picture, or a sliced picture's pieces.
  int Blocks(float width, float height) const {
    const engine::RenderFrame& frame = backend->lastFrame();
    // Pixels per interface unit. On a frame twice the reference height the unit is 2, and a block
    // of 160 x 760 is looked for at 320 x 1520.
    const float unit = frame.height / RunScreens::kReferenceHeight;
    int n = 0;
    for (const engine::DrawCommand& c : frame.commands) {
      // A command that is none of the three kinds, such as a text, keeps this negative size and so
      // matches no block.
      engine::Vector2 size{-1.0f, -1.0f};
      if (const auto* s = std::get_if<engine::Shape>(&c)) size = s->size;
      if (const auto* q = std::get_if<engine::SpriteQuad>(&c)) size = q->size;
      // A mesh carries no size of its own, so the box around its vertices stands in for it. That
      // lets the pieces of a sliced picture count as one block.
      if (const auto* m = std::get_if<engine::Mesh>(&c); m && !m->vertices.empty()) {
        engine::Vector2 lo = m->vertices[0].position, hi = lo;
        for (const engine::Vertex& v : m->vertices) {
          lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
          hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        size = hi - lo;
      }
      // Less than a pixel of difference is allowed on each axis, enough to absorb rounding.
      if (std::abs(size.x - width * unit) < 1.0f && std::abs(size.y - height * unit) < 1.0f) ++n;
    }
    return n;
  }

  backend::headless::Options options;
  std::unique_ptr<backend::headless::Backend> backend;
  std::shared_ptr<BaseGameMode> record;
  EndscreenBaseGame* end = nullptr;
};

// A sound that is not authored plays a made-up tone and warns on every start: every sound the
// run's screens hold or name is an asset.
TEST_F(Run_ScreenFrames, EverySoundOfTheScreensIsAuthored) {
  int sources = 0;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
      for (engine::AudioSource* source : root->GetComponentsInChildren<engine::AudioSource>(true)) {
        // A source may be left without a clip; it is skipped and not counted.
        if (!source->clip()) continue;
        ++sources;
        EXPECT_FALSE(source->clip()->generated()) << source->gameObject().name() << ": " << source->clip()->path();
      }
    }
  }
  // Keeps the test from passing merely because the walk found hardly any sources.
  EXPECT_GT(sources, 15);
  const EndscreenComponents::UI& ui = *end->base_ui;
  const BossDropRoller& reel = *screen->rollers[0];
  // These clips are held as names rather than on a source, so the walk above cannot meet them.
  for (const std::string& clip : {ui.victoryClip, ui.defeatClip, ui.colosseumClip, std::string(reel.valdBasic),
                                  std::string(reel.valdLegendary), EndscreenComponents::ChestItem().onOpen}) {
    EXPECT_FALSE(engine::AudioClip::Find(clip).generated()) << clip;
  }
}

TEST_F(Run_ScreenFrames, TheBossBannerShowsWhenABossComes) {
  // Draws a frame first, so the missing text is read from a real picture and not from an empty
  // record.
  Step(1);
  EXPECT_FALSE(Texts().count("BOSS INCOMING"));
  IncommingCanvas::IncommingBoss();
  Step(1);
  EXPECT_TRUE(Texts().count("BOSS INCOMING"));
}

TEST_F(Run_ScreenFrames, TheRespawnScreenOffersRespawnThenContinue) {
  RespawnScreen::Show();
  Step(1);
  const auto death = Texts();
  for (const char* t : {"You Died", "Respawn", "Give Up"}) EXPECT_TRUE(death.count(t)) << t;
  respawn->UseRespawn();
  Step(1);
  EXPECT_TRUE(Texts().count("Back on your feet"));
  EXPECT_FALSE(Texts().count("You Died"));
}

TEST_F(Run_ScreenFrames, TheRollShowsItsReelThenTheWonCard) {
  BossDropScreen::Show();
  // Waits out the delay and the rise, so the reel is measured at its final size.
  StepSeconds(BossDropScreen::kRiseDelay + BossDropScreen::kRiseTime + 0.1);
  EXPECT_TRUE(Texts().count("BOSS DEFEATED"));
  EXPECT_EQ(Blocks(160.0f, 760.0f), 1) << "one candidate, one reel";
  ASSERT_TRUE(StepUntil([&] { return !screen->queue.empty() && screen->AllShownStopped(); }));
  screen->ClickAnyWhere();
  // The card is given time to finish coming in before its size is compared.
  StepSeconds(BossDropScreen::kCardTime + 0.1);
  const auto card = Texts();
  EXPECT_TRUE(card.count("Arrow"));
  EXPECT_TRUE(card.count("1/7"));
  EXPECT_EQ(Blocks(460.0f, 640.0f), 1) << "the upgrade card";
}

TEST_F(Run_ScreenFrames, TheEndScreenCountsUpThenShowsTheChests) {
  EndscreenManager::OnGameEnd(true);
  ASSERT_TRUE(StepUntil([&] { return end->canClickButton; }, 15.0));
  ASSERT_EQ(InGameChestManager::inst->allChests.size(), 1u);
  StepSeconds(0.5);
  EXPECT_TRUE(Texts().count("Victory"));
  // The label is read twice, half a second apart, while the count is still running; a count that
  // had already finished would give equal numbers and fail.
  const int early = std::stoi(end->base_ui->amountText->text);
  StepSeconds(0.5);
  const int later = std::stoi(end->base_ui->amountText->text);
  EXPECT_GT(later, early) << "the amount counts up";
  EXPECT_TRUE(Texts().count(end->base_ui->amountText->text));

  ASSERT_TRUE(StepUntil([&] { return end->xpIsCompleted; }, 15.0));
  // The steps depend on each other: the experience count has to finish before the move to the
  // chests, and the chest screen takes clicks only some time after the end screen has begun to
  // leave. Each wait has its own limit, so a stage that hangs fails at its own line.
  end->ContinueToChest();
  ASSERT_TRUE(StepUntil([&] { return end->isBackingToBase; }, 5.0));
  InGameChestManager& chests = *InGameChestManager::inst;
  ASSERT_TRUE(StepUntil([&] { return chests.canClick; }, 10.0));
  EXPECT_TRUE(chests.all->gameObject().activeSelf()) << "the chest screen";
}

}  // namespace
