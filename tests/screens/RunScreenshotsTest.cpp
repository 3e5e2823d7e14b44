#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/assets/Resources.h"
#include "engine/random/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/Prefab.h"
#include "game/enemies/bosses/BossHealthbar.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/run/bossdrop/BossDropRoller.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/popups/SetBonusScreen.h"
#include "game/run/RunFixture.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/FinalUpgradeManager.h"
#include "game/skills/levelup/UpgradeButton.h"
#include "game/skills/levelup/UpgradeManagerUI.h"
#include "screens/ScreenShots.h"

// The run's screens as a player sees them: a real run started from its record, its frames
// drawn to pixels by the software renderer and read back at the places that matter. The world
// is held still (a pause of the test's own) so that two pictures differ only by what a step
// under test drew.
namespace {

using backend::sdl::Image;
using engine::Color;
using engine::Vector2;
using screen_testing::At;
using screen_testing::ScreenRect;
using screen_testing::Shoot;

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
bool Same(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

class Run_Screenshots : public run_testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Resize(1920, 1080);
    DefaultRun::Start(RecordWithoutStartChoices());
    ASSERT_TRUE(StepUntil([] { return PlayerStaticData::Player() && TimeManager::GetGameTime() > 1.0; }, 10.0));
    TimeScaleManager::SetTimeScale(0.0f, kHold);
    Step(2);
  }
  void TearDown() override {
    backend.reset();
    RunTest::TearDown();
  }

  void Resize(int w, int h) {
    backend.reset();
    backend = screen_testing::HeadlessScreen(w, h);
  }
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) {
      if (done()) return true;
      Step(1);
    }
    return done();
  }
  static Vector2 OnScreen(engine::Vector3 world) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  void OpenLevelUp() {
    UpgradeManager::NewChoices(false);
    StepSeconds(UpgradeManagerUI::kSlideTime + 0.2);
    ASSERT_TRUE(UpgradeManagerUI::inst->TakesInput());
  }

  static constexpr const char* kHold = "screenshot test";
  std::unique_ptr<backend::headless::Backend> backend;
};

TEST_F(Run_Screenshots, TheLevelUpShadeDimsEveryCornerAtEverySize) {
  for (auto [w, h] : {std::pair{1920, 1080}, {1280, 720}, {2560, 1440}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Resize(w, h);
    Step(2);
    const Image before = Shoot();
    OpenLevelUp();
    const Image after = Shoot();
    ASSERT_EQ(after.width, w);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The corners, and the middles of the four quarters' outer parts (the lower right is the
    // half of a triangle pair that used to stay bright).
    for (auto [fx, fy] : {std::pair{0.002f, 0.002f}, {0.998f, 0.002f}, {0.002f, 0.998f}, {0.998f, 0.998f},
                          {0.97f, 0.06f}, {0.97f, 0.3f}, {0.03f, 0.06f}, {0.03f, 0.94f}, {0.97f, 0.94f}}) {
      const float x = fx * fw, y = fy * fh;
      EXPECT_LT(Luma(At(after, x, y)), 0.5f * Luma(At(before, x, y)) + 0.01f) << "not dimmed at " << x << "," << y;
    }
    UpgradeManager::CloseUpgradeManager();
    Step(2);
  }
}

TEST_F(Run_Screenshots, NoWorldSpriteShowsInsideACard) {
  UpgradeManager::NewChoices(false);
  // A large picture on the highest world layer and order, from the middle card's middle to
  // beyond its right edge (the bar's picture hangs from its left end); off until it is wanted.
  auto& go = engine::GameObject::Create("Bright");
  go.transform().SetPosition(engine::Camera::main()->transform().position() + engine::Vector3{0, 0, 10});
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.SetSprite("Run/HealthBar");
  sr.SetSortingLayerName("UI");
  sr.SetSortingOrder(32000);
  sr.SetSize({12.0f, 12.0f});
  // While the cards slide in (they take no input yet) and once they have.
  for (double wait : {0.1, UpgradeManagerUI::kSlideTime + 0.2}) {
    SCOPED_TRACE(wait);
    go.SetActive(false);
    StepSeconds(wait);
    engine::Graphics::BuildFrame();
    const Image without = Shoot();
    go.SetActive(true);
    engine::Graphics::BuildFrame();
    const Image with = Shoot();

    const engine::Rect card = ScreenRect(engine::RectTransform::Of(UpgradeManagerUI::inst->buttons[1]->gameObject()));
    // Inside the card's face: clear of its rounded corners.
    const float inset = 4.0f + 0.06f * card.width;
    int inside = 0, changedInside = 0;
    for (float y = card.y + inset; y < card.y + card.height - inset; y += 9) {
      for (float x = card.x + inset; x < card.x + card.width - inset; x += 9) {
        ++inside;
        changedInside += !Same(At(with, x, y), At(without, x, y));
      }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(changedInside, 0) << "the card hides the world below it";
    // Beside the card the picture shows, under the shade: it is drawn.
    const float beside = card.x + card.width + 12.0f, middle = card.y + card.height / 2;
    EXPECT_FALSE(Same(At(with, beside, middle), At(without, beside, middle)));
  }
}

TEST_F(Run_Screenshots, TalentDescriptionsSitOnTheirShadowStrips) {
  OpenLevelUp();
  int checked = 0;
  for (const auto& ref : UpgradeManagerUI::inst->buttons) {
    UpgradeButton* card = ref.get();
    if (!card || !card->gameObject().activeSelf() || !card->talentBar->gameObject().activeInHierarchy()) continue;
    const engine::Text& text = *card->talentDescription;
    const int lines = text.lineCount();
    ASSERT_GT(lines, 0);
    int shown = 0;
    for (const auto& strip : card->shadows) shown += strip->activeSelf();
    EXPECT_EQ(shown, lines) << "one strip a line";
    // Each line's glyphs (from its baseline up by half the size) fall inside its own strip.
    const engine::Rect box = ScreenRect(text.rectTransform());
    const float scale = box.width / text.rectTransform().rect().width;
    for (int i = 0; i < lines; ++i) {
      const engine::TextLayoutLine& line = text.layout().lines[static_cast<size_t>(i)];
      const float baseline = box.y + box.height - (line.top + line.ascent) * scale;
      const float glyphs = baseline + 0.3f * static_cast<float>(text.fontSize) * scale;
      const engine::Rect strip = ScreenRect(engine::RectTransform::Of(*card->shadows[static_cast<size_t>(i)]));
      EXPECT_GE(glyphs, strip.y) << "line " << i;
      EXPECT_LE(glyphs, strip.y + strip.height) << "line " << i;
      ++checked;
    }
    // The description starts below the type and tier row.
    const engine::Rect row = ScreenRect(card->type->rectTransform());
    EXPECT_LE(box.y + box.height, row.y + 0.5f);
  }
  if (checked == 0) GTEST_SKIP() << "no talent card in this offer";
}

TEST_F(Run_Screenshots, TheHerosHealthBarShowsAfterAHit) {
  PlayerHealth& health = *PlayerStaticData::PlayerHealth();
  ASSERT_EQ(health.health, health.MaxHealth());
  const Image before = Shoot();
  ASSERT_TRUE(health.healthBarParent);
  EXPECT_FALSE(health.healthBarParent->activeInHierarchy()) << "full health shows no bar";
  health.TakeDamage(30.0f);
  Step(1);
  const Image after = Shoot();
  // Along the middle of the bar's filled part, below the hero.
  const engine::Transform& bar = health.healthBarParent->transform();
  const float filled = PlayerHealth::kBarWidth * health.HealthPercentage();
  int points = 0, changed = 0;
  for (float u = 0.05f; u < 0.95f; u += 0.05f) {
    const Vector2 p = OnScreen(bar.position() + engine::Vector3{u * filled, 0, 0});
    ++points;
    changed += !Same(At(after, p.x, p.y), At(before, p.x, p.y));
  }
  EXPECT_GE(changed, points * 8 / 10) << "the bar is drawn after the hit";
  const Vector2 hero = OnScreen(PlayerStaticData::Player()->position());
  EXPECT_LT(OnScreen(bar.position()).y, hero.y) << "below the hero";
}

TEST_F(Run_Screenshots, TheBossBarHangsAtTheTopClearOfTheHero) {
  const Image before = Shoot();
  BossHealthbar::Activate(300.0f, 400.0f, "Ulla the Tall");
  Step(1);
  const Image after = Shoot();
  const float w = static_cast<float>(after.width), h = static_cast<float>(after.height);
  // Around the hero (the middle of the screen) nothing changes.
  const Vector2 hero = OnScreen(PlayerStaticData::Player()->position());
  const float reach = h * 0.12f;
  int changedNearHero = 0;
  for (float y = hero.y - reach; y <= hero.y + reach; y += 6) {
    for (float x = hero.x - reach; x <= hero.x + reach; x += 6) changedNearHero += !Same(At(after, x, y), At(before, x, y));
  }
  EXPECT_EQ(changedNearHero, 0);
  // The bar's fill lies in the top tenth of the screen.
  const engine::Rect fill = ScreenRect(*BossHealthbar::inst->mask);
  EXPECT_GT(fill.y, h * 0.9f);
  EXPECT_LT(fill.y + fill.height, h);
  EXPECT_NEAR(fill.x + fill.width / 0.75f / 2.0f, w / 2.0f, w * 0.02f) << "centred (a quarter of the health is gone)";
  EXPECT_FALSE(Same(At(after, fill.x + 4, fill.y + fill.height / 2), At(before, fill.x + 4, fill.y + fill.height / 2)));
  EXPECT_FALSE(BossHealthbar::inst->time->activeSelf()) << "the bar takes the clock's place";
}

TEST_F(Run_Screenshots, AWoundedBossesOwnBarStaysCentredOverIt) {
  const auto* kind = engine::Resources::Load<BossStatsData>("Bosses/Archer Chief");
  ASSERT_TRUE(kind);
  // Below the hero, clear of the arrival banner.
  const engine::Vector3 at = PlayerStaticData::Player()->position() + engine::Vector3{3.0f, -3.0f, 0.0f};
  BossStats& boss = *engine::Instantiate(kind->Template(), at).GetComponent<BossStats>();
  boss.OnSetActive(0, false);
  boss.health = 0.3f * boss.GetMaxHealth();
  boss.UpdateHealth();
  // Facing right and, mirrored, facing left.
  for (float facing : {1.0f, -1.0f}) {
    SCOPED_TRACE(facing);
    const engine::Vector3 s = boss.transform().localScale();
    boss.transform().SetLocalScale({facing * std::fabs(s.x), s.y, s.z});
    Step(1);
    engine::GameObject& bar = boss.healthBarParent->gameObject();
    bar.SetActive(false);
    engine::Graphics::BuildFrame();
    const Image without = Shoot();
    bar.SetActive(true);
    engine::Graphics::BuildFrame();
    const Image with = Shoot();
    // Along the bar's middle line, where the bar draws.
    const Vector2 middle = OnScreen(boss.healthBarParent->position());
    const Vector2 centre = OnScreen(boss.transform().position());
    float left = 1e9f, right = -1e9f;
    for (float x = centre.x - 400.0f; x <= centre.x + 400.0f; x += 1.0f) {
      if (!Same(At(with, x, middle.y), At(without, x, middle.y))) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    ASSERT_LT(left, right) << "the bar is drawn";
    EXPECT_NEAR(0.5f * (left + right), centre.x, 3.0f) << "from " << left << " to " << right;
  }
}

TEST_F(Run_Screenshots, TheRollShowsItsPanelAndReelsWithoutAWhiteWall) {
  // Three spells to win, and a draw that grants the second reel: three reels.
  static std::array<SpellSkill, 2> others;
  others[0].skillName = "Spark";
  others[1].skillName = "Gale";
  const SpellSkill* arrow = engine::Resources::Load<SpellSkill>("Skills/Spells/Arrow");
  FinalUpgradeManager::inst->normalSkills = SkillList{arrow, &others[0], &others[1]};
  InGameMageTowerManager::data->extraBossDropChance = 1.0f;
  uint64_t seed = 1;
  for (; seed < 1000; ++seed) {
    engine::Random::InitState(seed);
    if (engine::Random::value() < 0.1f) break;
  }
  engine::Random::InitState(seed);
  BossDropScreen& screen = *BossDropScreen::inst;
  BossDropScreen::Show();
  ASSERT_EQ(screen.rolledReels, 3);
  // The rise, then the light's whole fade-in.
  StepSeconds(BossDropScreen::kRiseDelay + BossDropScreen::kRiseTime + BossDropScreen::kLightFade + 0.5);
  const Image img = Shoot();
  const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);

  // Each reel stands where the view puts it, its panel drawn.
  for (int i = 0; i < 3; ++i) {
    const engine::Rect reel = ScreenRect(engine::RectTransform::Of(*screen.rollers[static_cast<size_t>(i)]->all));
    EXPECT_NEAR(reel.x + reel.width / 2, w / 2 + BossDropScreen::ReelX(i, 3) * h / 1080.0f, 2.0f) << "reel " << i;
    EXPECT_TRUE(screen.rollers[static_cast<size_t>(i)]->all->activeInHierarchy()) << "reel " << i;
    const Color panel = At(img, reel.x + 6, reel.y + reel.height / 2);
    EXPECT_LT(Luma(panel), 0.3f) << "reel " << i << "'s dark panel";
  }
  // The light behind is rays, not a wall: across the screen beside the reels it stays far
  // from white.
  int whitish = 0, probes = 0;
  for (float fx : {0.2f, 0.3f, 0.7f, 0.8f}) {
    for (float fy : {0.2f, 0.4f, 0.6f}) {
      ++probes;
      whitish += Luma(At(img, fx * w, fy * h)) > 0.85f;
    }
  }
  EXPECT_EQ(whitish, 0) << "of " << probes;
  // The banner has risen to just below the top edge, whole.
  const engine::Rect banner = ScreenRect(*screen.bossDefeated);
  EXPECT_LT(banner.y + banner.height, h);
  EXPECT_GT(banner.y + banner.height, h * 0.9f);
}

}  // namespace

namespace {

TEST_F(Run_Screenshots, ASetBonusGrantedOnTheLevelUpScreenShowsItsCardOnceTheScreenCloses) {
  const SetBonus* cardinal = engine::Resources::Load<SetBonus>("SetBonus/Cardinal");
  ASSERT_TRUE(cardinal);
  SetBonusScreen& card = *SetBonusScreen::inst;
  TimeScaleManager::SetTimeScale(1.0f, kHold);
  OpenLevelUp();
  SetBonusScreen::ShowCard(*cardinal);
  StepSeconds(1.0);
  EXPECT_FALSE(card.all->activeSelf()) << "not while the level-up screen pauses the run";
  UpgradeManager::CloseUpgradeManager();
  StepSeconds(1.5);  // it has risen, shaken and flashed
  ASSERT_TRUE(card.all->activeSelf());
  EXPECT_EQ(card.quote->text, cardinal->quote);
  const Image img = Shoot();
  // The card's art, in the holy colour, stands in the middle of the screen over its stripes.
  const engine::Rect art = ScreenRect(*card.rt);
  const Color middle = At(img, art.x + art.width * 0.1f, art.y + art.height * 0.2f);
  EXPECT_NEAR(middle.r, cardinal->color.r, 0.08f);
  EXPECT_NEAR(middle.g, cardinal->color.g, 0.08f);
  EXPECT_NEAR(middle.b, cardinal->color.b, 0.08f);
  StepSeconds(3.0);
  EXPECT_FALSE(card.all->activeSelf()) << "it flies out and hides";
  EXPECT_EQ(card.shows, 1);
}

}  // namespace
