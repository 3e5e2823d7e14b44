#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Graphics.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/autoplay/Autoplay.h"
#include "engine/scene/Prefab.h"
#include "game/run/player/PlayerExperience.h"
#include "game/run/pickups/PickupTemplates.h"
#include "game/run/autoplay/AutoplayPicker.h"
#include "game/run/autoplay/AutoplayController.h"
#include "game/run/camera/InterestArrow.h"
#include "game/run/research/InGameTempleBonus.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/endscreen/EndscreenStats.h"
#include "game/skills/SetBonusManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/pause/PauseMenu.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/scenes/RunScenes.h"
#include "game/run/spellinfo/SpellInfoScreen.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "engine/ui/Button.h"
#include "game/run/startup/RunReset.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/levelup/UpgradeManagerUI.h"
#include "platform/fakes/FakeServices.h"
#include "support/EngineTest.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// The run's own screens photographed in a seeded run played by the autoplay; each picture
// lands in <build>/art-shots/ for a person to look at, and must be drawn from pictures.
class Art_RunScreens : public engine::testing::EngineTest {
 protected:
  // Settings and talent calls are static and would carry over from an earlier test. The scenes are
  // registered here because starting a run comes later, in the tests themselves.
  void SetUp() override {
    EngineTest::SetUp();
    fakes_ = platform::FakeServices::Install();
    InGameSettings::Reset();
    HeroTalentCalls::Reset();
    RunScenes::Register();
    backend::headless::Options o;
    o.width = kWidth;
    o.height = kHeight;
    backend_ = std::make_unique<backend::headless::Backend>(o);
    std::filesystem::create_directories(EMBER_SHOT_DIR);
  }
  // A seeded normal level with the research given.
  void Begin(const MageTowerInGameData& research = {}) {
    // Seeded before the reset and before the record is built, so that random draws made in either
    // repeat from one execution to the next.
    engine::Random::InitState(5);
    RunReset::Run();
    DefaultRun::Options run;
    run.research = research;
    std::string error;
    auto record = DefaultRun::CreateRecord(run, error);
    ASSERT_TRUE(record) << error;
    DefaultRun::Start(record);
    // Kept so that a test can destroy the autoplay once the run has come far enough.
    autoplay_ = &Autoplay::Attach().pilot.gameObject();
  }
  // The engine is reset while the backend and the services are still there, since objects may use
  // them as they are taken down. The services are uninstalled last.
  void TearDown() override {
    engine::Engine::Reset();
    backend_.reset();
    EngineTest::TearDown();
    HeroTalentCalls::Reset();
    InGameSettings::Reset();
    platform::Services::Uninstall();
  }
  // Asks `done` before each tick and once more after the last, so a condition met by the final
  // tick still counts. With a condition that stays false it runs exactly `frames` ticks, which is
  // how Frames uses it.
  bool PlayUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      engine::Engine::Tick(1.0 / 60.0);
    }
    return done();
  }
  void Frames(int n) { PlayUntil([] { return false; }, n); }
  // A run some way in: a few spells, the level-up screen closed.
  void PlayIn() {
    Begin();
    // A positive product of the time scales means that nothing holds the run still. The limit of
    // 20000 ticks is about 333 seconds at 60 a second.
    ASSERT_TRUE(PlayUntil([] {
      return PlayerStaticData::Level() >= 6 && UpgradeManagerUI::inst && !UpgradeManagerUI::inst->IsShown() &&
             TimeScaleManager::Product() > 0.0f;
    }, 20000)) << "a run at level 6";
  }
  void Shoot(const std::string& name) {
    std::string error;
    backend::sdl::FrameReport report;
    ASSERT_TRUE(backend::sdl::RenderFrameToImage(engine::Graphics::BuildFrame(), shot_, &error, &report)) << error;
    const std::string file = std::string(EMBER_SHOT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(backend::sdl::SavePng(shot_, file, &error)) << error;
    for (const std::string& s : report.standIns) ADD_FAILURE() << name << ": '" << s << "' is drawn as its stand-in";
  }

  engine::GameObject* autoplay_ = nullptr;
  platform::FakeServices fakes_;
  std::unique_ptr<backend::headless::Backend> backend_;
  backend::sdl::Image shot_;
};

TEST_F(Art_RunScreens, ThePauseMenusPagesAndTheSpellCards) {
  PlayIn();
  // With the autoplay gone, nothing but this test acts on the menu while its pages are turned.
  engine::DestroyImmediate(autoplay_);
  PauseMenu::TogglePauseMenu();
  Frames(30);
  ASSERT_TRUE(PauseMenu::inst->IsOpen());
  Shoot("pause-set-bonuses");
  // Indexed by tab, so the names must follow the order of the tabs and there must be at least
  // kTabs of them. The first page has been photographed above, so the loop starts at 1.
  const char* pages[] = {"pause-set-bonuses", "pause-stats", "pause-damage", "pause-settings", "pause-loadout"};
  for (int i = 1; i < PauseMenu::kTabs; ++i) {
    PauseMenu::inst->ShowTab(i);
    Frames(2);
    Shoot(pages[i]);
  }
  const SpellSkill* spell = nullptr;
  // Takes the first acquired skill that is a spell; the cast gives null for the other kinds.
  for (const BaseSkill* s : UpgradeManager::GetAllAcquiredSkills()) {
    if (!spell) spell = dynamic_cast<const SpellSkill*>(s);
  }
  ASSERT_TRUE(spell);
  SpellInfoScreen::Show(*spell);
  Frames(30);
  Shoot("spell-card");
  SpellInfoScreen::inst->Close();
  Frames(30);
  // Loaded by its path, so the card does not depend on which talents the seeded run has picked.
  const auto* talent = engine::Resources::Load<TalentSkill>(std::string(TalentSkill::kFolder) + "/Fire/Watch The World Burn");
  ASSERT_TRUE(talent);
  SpellInfoScreen::Show(*talent);
  Frames(30);
  Shoot("talent-card");
}

TEST_F(Art_RunScreens, TheArrowAtTheScreensEdge) {
  PlayIn();
  engine::Transform& far = engine::GameObject::Create("Far Off").transform();
  const engine::Vector3 p = PlayerStaticData::Player()->position();
  // Placed relative to the player, wherever the run has led him, 40 units to the right and 12 up.
  far.SetPosition({p.x + 40.0f, p.y + 12.0f, 0.0f});
  InterestArrow::AddToList(far, true);
  // Frames go on ticking at time scale zero, so the arrow can still be updated while scaled time
  // stands still.
  TimeScaleManager::SetTimeScale(0.0f, "screenshot");
  Frames(2);
  ASSERT_TRUE(InterestArrow::inst->arrow->gameObject().activeSelf());
  Shoot("arrow");
}

TEST_F(Art_RunScreens, TheStatisticsPage) {
  PlayIn();
  if (const auto* talent = engine::Resources::Load<TalentSkill>(std::string(TalentSkill::kFolder) + "/Arcane/Glass Canon")) {
    UpgradeManager::UpdateAcquiredSkills(*talent);
  }
  const auto& bonuses = SetBonusManager::inst->allSetBonuses;
  ASSERT_GE(bonuses.size(), 2u);
  // Two bonuses are made active by hand, as the talent is above, so the pages do not depend on
  // what the run happened to collect.
  SetBonusManager::inst->activeSetBonuses = {bonuses[0], bonuses[1]};
  EndscreenManager::OnGameEnd(false);
  // canClickButton marks the page as ready for the player; 2400 ticks allow it 40 seconds.
  ASSERT_TRUE(PlayUntil([] { return EndscreenManager::inst && EndscreenManager::inst->canClickButton; }, 2400));
  Shoot("end-screen-lost");
  auto* stats = EndscreenManager::inst->GetComponent<EndscreenComponents::Stats>();
  ASSERT_TRUE(stats);
  stats->ShowDetails();
  Frames(2);
  Shoot("statistics");
}

TEST_F(Art_RunScreens, TheTempleAndTheSeerAtTheStart) {
  MageTowerInGameData research;
  research.startWithSynergy = true;
  research.elementRollAmount = 1.2f;
  // The research goes into the record that Begin builds before it starts the run.
  Begin(research);
  engine::DestroyImmediate(autoplay_);  // the player reads the screen
  // The instance is tested first, because it need not exist yet in the first frames.
  ASSERT_TRUE(PlayUntil([] { return InGameTempleBonus::inst && InGameTempleBonus::inst->screen->activeSelf(); }, 600));
  Frames(30);
  Shoot("research-bonus");
}

// A new player's first run, step by step with the run held between the steps: the welcome with
// its hand, the first offer with only its middle card live, the movement text with the circling
// hand, the experience text over the first orb, the Arrow's upgrade lines under the longest
// text, and the talent offer of level 6 with its two grayed talents.
TEST_F(Art_RunScreens, TheTutorialsTextBoxOverAGatedOffer) {
  // Begin is not used: the tutorial has its own record, and without an autoplay the presses below
  // come from this test.
  engine::Random::InitState(5);
  RunReset::Run();
  std::string error;
  auto record = DefaultRun::CreateTutorialRecord({}, error);
  ASSERT_TRUE(record) << error;
  DefaultRun::Start(record);
  // True once the text box is up and its text has been typed out. A missing manager counts as not
  // yet, so this can be polled from the first frame.
  auto typed = [] {
    const InGameTutorialManager* g = InGameTutorialManager::inst.get();
    return g && g->TextBoxShown() && !g->Typing();
  };
  // An offer is ready when its cards take input and the text over it is complete.
  auto cards = [typed] { return UpgradeManagerUI::inst && UpgradeManagerUI::inst->TakesInput() && typed(); };
  auto tap = [this] {
    InGameTutorialManager::inst->tutorialTextObject->GetComponent<engine::Button>()->Press();
    Frames(1);
  };
  // Raises the level directly, since no experience is gathered while the run is held.
  auto levelUp = [this] {
    PlayerStaticData::Player()->GetComponent<PlayerExperience>()->LevelUp();
    Frames(1);
  };
  // Waits up to 120 frames, two seconds, for the offer to take input. Cards count from 0, so 1 is
  // the middle one.
  auto pick = [this](int card) {
    ASSERT_TRUE(PlayUntil([] { return UpgradeManagerUI::inst->TakesInput(); }, 120));
    UpgradeManagerUI::inst->PressCard(card);
    Frames(1);
  };
  ASSERT_TRUE(PlayUntil(typed, 600)) << "the welcome";
  Frames(20);
  Shoot("tutorial-welcome");
  tap();
  ASSERT_TRUE(PlayUntil(typed, 600));
  tap();
  ASSERT_TRUE(PlayUntil(cards, 600)) << "the first offer";
  Frames(20);
  Shoot("tutorial-first-offer");
  pick(1);
  ASSERT_TRUE(PlayUntil(typed, 600)) << "the movement text";
  Frames(30);
  Shoot("tutorial-move");
  InGameTutorialManager::StartMove();
  // The run stays held from here: no orb or level comes but the ones given.
  TimeScaleManager::SetTimeScale(0.0f, "Art");
  // An orb 2.5 units to the right of the player and 1 above him, passed to OnEnemyDead as if an
  // enemy had just dropped it.
  engine::GameObject& orb = engine::Instantiate(engine::Prefabs::Get(PickupTemplates::kExperience),
                                                PlayerStaticData::Player()->position() + engine::Vector3{2.5f, 1.0f, 0.0f});
  InGameTutorialManager::OnEnemyDead(orb.transform());
  ASSERT_TRUE(PlayUntil(typed, 600)) << "the experience text";
  Frames(70);
  Shoot("tutorial-experience");
  tap();
  Frames(70);
  levelUp();
  pick(0);
  ASSERT_TRUE(PlayUntil(cards, 600)) << "the upgrade lines";
  Frames(10);
  Shoot("tutorial-upgrade-lines");
  pick(0);
  levelUp();
  pick(1);
  // Two levels whose choices do not matter go to AutoplayPicker. With the one call before each of
  // the two picks above and the one after this loop, LevelUp is called five times, which takes a
  // hero from level 1 to the talent offer of level 6.
  for (int free = 0; free < 2; ++free) {
    levelUp();
    // One level may bring several offers in a row, so up to four are answered, and the loop ends
    // as soon as no upgrade is pending. A finished text is tapped away before the card is picked.
    for (int i = 0; i < 4 && UpgradeManager::IsActive(); ++i) {
      if (typed()) tap();
      ASSERT_TRUE(PlayUntil([] { return UpgradeManagerUI::inst->TakesInput(); }, 120));
      AutoplayPicker::Pick(*UpgradeManagerUI::inst);
      Frames(1);
    }
  }
  levelUp();
  ASSERT_TRUE(PlayUntil(cards, 600)) << "the talent offer";
  Frames(10);
  Shoot("tutorial-talent-offer");
}

}  // namespace
