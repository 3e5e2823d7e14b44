#pragma once
#include <array>
#include <functional>
#include <memory>

#include "game/skills/LevelUpFixture.h"
#include "engine/time/Time.h"
#include "game/base/MageTowerInGameData.h"
#include "game/run/bossdrop/BossDropRoller.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/run/screens/RunScreens.h"

namespace bossdrop_testing {

// The level-up player with the built reward screen, owning the Arrow at level 1 (the one
// candidate), and research whose extra reel chance the test sets.
class BossDropTest : public levelup_testing::LevelUpTest {
 protected:
  void SetUp() override {
    LevelUpTest::SetUp();
    research = std::make_shared<MageTowerInGameData>();
    InGameMageTowerManager::SetData(research);
    screen = &engine::GameObject::Create("BossDropScreen").AddComponent<BossDropScreen>();
    RunScreens::BuildBossDrop(RunScreens::BuildCanvas("Boss Drop Screen", 25), *screen);
    arrow = Arrow();
    arrow->PickSkill(true);
    ASSERT_EQ(FinalUpgradeManager::UniqueSpells(), 1);
    for (size_t i = 0; i < others.size(); ++i) others[i].skillName = i == 0 ? "Spark" : "Gale";
  }
  void TearDown() override {
    InGameMageTowerManager::data.reset();
    LevelUpTest::TearDown();
  }

  // Owned spells that are never applied: they only fill reels.
  void SetCandidates(int count) {
    SkillList list{arrow};
    for (int i = 0; i + 1 < count; ++i) list.push_back(&others[static_cast<size_t>(i)]);
    FinalUpgradeManager::inst->normalSkills = list;
  }
  BossDropRoller& Reel(int i) { return *screen->rollers[static_cast<size_t>(i)]; }
  bool Stopped(int i) {
    bool completed = false;
    return Reel(i).IsCompleted(completed) && completed;
  }
  bool Shown(int i) {
    bool completed = false;
    return Reel(i).IsCompleted(completed);
  }
  // Frames until `done` holds; false after `seconds` of real time without.
  bool StepUntil(const std::function<bool()>& done, double seconds = 8.0) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
  // Opens the roll and waits until every shown reel has stopped.
  void RollUntilStopped() {
    BossDropScreen::Show();
    ASSERT_TRUE(BossDropScreen::InBossDrop());
    ASSERT_TRUE(StepUntil([&] { return !screen->queue.empty() && screen->AllShownStopped(); }));
  }
  void PickFirstLine() {
    StepSeconds(UpgradeManagerUI::kSlideTime + 0.1f);
    ui->PressCard(0);
  }
  bool ScreenShown() const { return screen->bossDropScreen && screen->bossDropScreen->activeSelf(); }

  std::shared_ptr<MageTowerInGameData> research;
  BossDropScreen* screen = nullptr;
  const SpellSkill* arrow = nullptr;
  std::array<SpellSkill, 2> others;
};

}  // namespace bossdrop_testing
