/*
 * Plays seeded runs on a headless backend, photographs chosen moments and checks by pixels and
 * sprite names that they are drawn from pictures. A test starts a run, lets PlayUntil tick the
 * engine until the moment has come, and calls Shoot, which leaves the frame in `shot_`. The box
 * helpers then find an object on that image, and Inspect measures the colours inside. These checks
 * must follow the shot without a tick between, or the object may have left the place where it was
 * drawn. Game state is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/bosses/BossHealthbar.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/enemies/statuses/FrozenStatus.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/special/FallSpecialSamurai.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/spawner/Spawner.h"
#include "engine/assets/Resources.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/autoplay/Autoplay.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/run/bossdrop/BossDropRoller.h"
#include "game/run/chests/ChestViews.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/endscreen/EndscreenUI.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/herokit/CharacterTalentInitializer.h"
#include "game/run/herokit/holy/HolyShield.h"
#include "game/run/herokit/lysander/LysanderInGame.h"
#include "game/run/herokit/lysander/LysanderTemplates.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/skills/talents/StormTalent.h"
#include "game/skills/talents/StormStrike.h"
#include "game/skills/talents/HolyTalent.h"
#include "game/skills/talents/BlessedSoul.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/scenes/RunScenes.h"
#include "game/run/startup/RunReset.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/skills/levelup/UpgradeButton.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/levelup/UpgradeManagerUI.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/spells/summon/Coalesce.h"
#include "game/spells/summon/BobArcher.h"
#include "game/spells/summon/BobArcherBase.h"
#include "game/spells/summon/FireMage.h"
#include "game/spells/summon/FireMageBase.h"
#include "game/spells/summon/FrostMageBase.h"
#include "game/spells/summon/Ionazation.h"
#include "game/spells/summon/Knight.h"
#include "game/spells/summon/KnightBase.h"
#include "game/spells/summon/LivingStorm.h"
#include "game/spells/summon/LivingStormBase.h"
#include "game/spells/summon/Bishop.h"
#include "game/spells/summon/BishopBase.h"
#include "game/spells/summon/Portal.h"
#include "game/spells/summon/PortalBase.h"
#include "game/spells/summon/StormbringerBase.h"
#include "game/spells/summon/SummonTemplates.h"
#include "platform/fakes/FakeServices.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Vector2;

constexpr int kWidth = 1280, kHeight = 720;

// A box on the screenshot, in image pixels (rows from the top).
struct Box {
  // x1 and y1 are exclusive, since Inspect stops short of them. A box may reach outside the image,
  // and Inspect cuts it to the part inside.
  int x0, y0, x1, y1;
};

// A seeded run played by the autoplay and photographed at the moments a player sees most,
// through the same software renderer as `--screenshot`. Each moment's picture lands in
// <build>/art-shots/ for a person to look at.
class Art_RunShots : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    fakes_ = platform::FakeServices::Install();
    InGameSettings::Reset();
    HeroTalentCalls::Reset();
    RunScenes::Register();
    backend::headless::Options o;
    // The backend's screen must have the same size as these constants, because the box helpers
    // turn screen heights into image rows with kHeight.
    o.width = kWidth;
    o.height = kHeight;
    backend_ = std::make_unique<backend::headless::Backend>(o);
    std::filesystem::create_directories(EMBER_SHOT_DIR);
  }
  // The engine goes down while the backend and the services still exist, as objects may use them
  // on their way out.
  void TearDown() override {
    engine::Engine::Reset();
    backend_.reset();
    EngineTest::TearDown();
    HeroTalentCalls::Reset();
    InGameSettings::Reset();
    platform::Services::Uninstall();
  }

  // The seed is set before the reset and before the record is built, so draws made in either
  // repeat. It can be called more than once in a test if the engine is reset between the runs, as
  // the ground test does.
  void Start(const std::string& zone, uint64_t seed, const std::string& hero = "Bob") {
    engine::Random::InitState(seed);
    RunReset::Run();
    DefaultRun::Options run;
    run.zone = zone;
    run.hero = hero;
    std::string error;
    auto record = DefaultRun::CreateRecord(run, error);
    ASSERT_TRUE(record) << error;
    DefaultRun::Start(record);
    Autoplay::Attach();
  }
  // Frames of 1/60 s until `done` holds; false when `frames` pass first.
  bool PlayUntil(const std::function<bool()>& done, int frames) {
    // The condition is asked before each tick, so one that already holds costs no frame. One that
    // stays false gives exactly `frames` ticks, which some tests use simply to let time pass.
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      engine::Engine::Tick(1.0 / 60.0);
    }
    return done();
  }

  // The moment drawn and written; every sprite in it must come from its picture.
  void Shoot(const std::string& name) {
    std::string error;
    backend::sdl::FrameReport report;
    ASSERT_TRUE(backend::sdl::RenderFrameToImage(engine::Graphics::BuildFrame(), shot_, &error, &report)) << error;
    const std::string file = std::string(EMBER_SHOT_DIR) + "/" + name + ".png";
    EXPECT_TRUE(backend::sdl::SavePng(shot_, file, &error)) << error;
    for (const std::string& s : report.standIns) ADD_FAILURE() << name << ": '" << s << "' is drawn as its stand-in";
    EXPECT_GT(report.pictureTextures, 5) << name;
  }

  // The on-screen box of a world object's sprite.
  static Box WorldBox(const engine::GameObject& go) {
    // Needs a main camera, so it is for use while a run's scene is up. An object without a sprite
    // renderer is measured as one unit square.
    const engine::SpriteRenderer* sr = go.GetComponent<engine::SpriteRenderer>();
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 p = go.transform().position();
    const Vector2 size = sr ? sr->size() : Vector2{1.0f, 1.0f};
    const engine::Vector3 s = go.transform().lossyScale();
    // Reaches 0.3 of the size to each side, the middle 60 percent of the sprite, which leaves out
    // most of its empty margin: a sprite 2 units wide is sampled from -0.6 to +0.6. fabs keeps the
    // corners in order when a mirrored object has a negative scale.
    const engine::Vector3 a = cam->WorldToScreenPoint({p.x - std::fabs(size.x * s.x) * 0.3f, p.y - std::fabs(size.y * s.y) * 0.3f, 0.0f});
    const engine::Vector3 b = cam->WorldToScreenPoint({p.x + std::fabs(size.x * s.x) * 0.3f, p.y + std::fabs(size.y * s.y) * 0.3f, 0.0f});
    // Screen y grows upwards and image rows grow downwards, so the upper corner `b` gives the
    // first row: screen heights 300 to 360 become rows 360 to 420.
    return {static_cast<int>(a.x), kHeight - static_cast<int>(b.y), static_cast<int>(b.x), kHeight - static_cast<int>(a.y)};
  }
  // The on-screen box of an interface rectangle (overlay canvases draw in screen pixels).
  static Box UiBox(const engine::RectTransform& rt) {
    const auto c = rt.GetWorldCorners();
    // The smallest and largest of the corners are taken, so a turned or mirrored rectangle still
    // gives a box in the right order.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& v : c) {
      x0 = std::min(x0, v.x);
      x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y);
      y1 = std::max(y1, v.y);
    }
    // Drawn in by two pixels on each side so that neighbours at the edge do not count: corners at
    // x 100 to 200 and y 600 to 700 give columns 102 to 198 and rows 22 to 118.
    return {static_cast<int>(x0) + 2, kHeight - static_cast<int>(y1) + 2, static_cast<int>(x1) - 2, kHeight - static_cast<int>(y0) - 2};
  }

  struct Look {
    float standInShare = 0.0f;  // of the pixels, those in the stand-in's colour
    int colours = 0;            // distinct colours, in steps of 16 per channel
    float inked = 0.0f;         // share of outline-dark pixels
  };
  Look Inspect(const Box& b, Color standIn) const {
    std::set<int> colours;
    int n = 0, near = 0, ink = 0;
    for (int y = std::max(0, b.y0); y < std::min(kHeight, b.y1); ++y) {
      for (int x = std::max(0, b.x0); x < std::min(kWidth, b.x1); ++x) {
        const Color c = shot_.At(x, y);
        ++n;
        // A tolerance of 0.04 per channel is about 10 steps of 255.
        near += std::fabs(c.r - standIn.r) < 0.04f && std::fabs(c.g - standIn.g) < 0.04f && std::fabs(c.b - standIn.b) < 0.04f;
        ink += c.r < 0.16f && c.g < 0.14f && c.b < 0.18f;
        // Each channel is reduced to 0 to 15 and packed into four bits, so close shades share one
        // key: a grey of 0.50 and one of 0.52 both become 0x777.
        colours.insert((static_cast<int>(c.r * 15) << 8) | (static_cast<int>(c.g * 15) << 4) | static_cast<int>(c.b * 15));
      }
    }
    if (n == 0) return {1.0f, 0, 0.0f};
    return {static_cast<float>(near) / n, static_cast<int>(colours.size()), static_cast<float>(ink) / n};
  }
  // A unit drawn from its picture: outlined, shaded, and little of it in its stand-in's colour
  // (a stand-in fills most of its box with one).
  void ExpectUnitPicture(const engine::GameObject& go, const std::string& what) {
    const engine::SpriteRenderer* sr = go.GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sr && sr->sprite()) << what;
    const Box b = WorldBox(go);
    const Look l = Inspect(b, sr->sprite()->standIn.color);
    EXPECT_LT(l.standInShare, 0.35f) << what << " (" << sr->sprite()->spriteName() << ")";
    EXPECT_GE(l.colours, 6) << what;
    EXPECT_GT(l.inked, 0.01f) << what << ": no outline";
  }
  // An interface picture: more than the one flat colour a stand-in block is.
  void ExpectUiPicture(const engine::RectTransform& rt, const std::string& what) {
    const Look l = Inspect(UiBox(rt), Color::clear());
    EXPECT_GE(l.colours, 4) << what;
  }

  platform::FakeServices fakes_;
  std::unique_ptr<backend::headless::Backend> backend_;
  backend::sdl::Image shot_;
};

TEST_F(Art_RunShots, EachWorldsGroundIsDrawnFromItsPictures) {
  struct Case {
    const char* world;
    const char* zone;
    // The flat colour that the patches below must mostly not show.
    Color floorStandIn;
  };
  const Case cases[] = {
      {"Plains", "WorldData/Zones/Zone 01", Color::FromBytes(0x37, 0x55, 0x30, 0xFF)},
      {"Desert", "WorldData/Zones/Zone 08", Color::FromBytes(0xB8, 0x9A, 0x60, 0xFF)},
      {"Fall", "WorldData/Zones/Zone 15", Color::FromBytes(0x5A, 0x4A, 0x30, 0xFF)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    Start(c.zone, 7);
    // An enemy on the list shows that the world is running, and the camera must exist before a
    // frame of it can be photographed.
    ASSERT_TRUE(PlayUntil([] { return engine::Camera::main() && GlobalEntitiesManager::GetAllEnemiesAmount() > 0; }, 600));
    Shoot(std::string("ground-") + c.world);
    // Four patches between the middle and the edges: ground wherever nothing stands on it.
    for (const Box& b : {Box{300, 180, 420, 260}, Box{860, 180, 980, 260}, Box{300, 460, 420, 540}, Box{860, 460, 980, 540}}) {
      // Each patch is 120 by 80, or 9600 pixels, so fewer than 1920 may match the flat colour.
      EXPECT_LT(Inspect(b, c.floorStandIn).standInShare, 0.2f) << "the floor is its picture, not its flat stand-in";
    }
    // Clears this world before the next Start; after the last one TearDown resets again, which
    // does no harm.
    engine::Engine::Reset();
  }
}

// One run is carried through its moments in order: crowd, level-up, boss, boss roll, end screen,
// chests. Each wait goes on from where the one before it stopped, so moving a step changes what
// the later ones meet.
TEST_F(Art_RunShots, TheMomentsOfARunAreDrawnFromPictures) {
  Start("WorldData/Zones/Zone 01", 7);

  // Enemies in full view, clear of the HUD and the edges (the area of enemies in range is
  // larger than the screen, so a crowd in range may still stand at its rim).
  const auto inView = [] {
    // Built afresh on each call, because enemies move and die from one tick to the next.
    std::vector<engine::GameObject*> out;
    for (const auto& enemy : GlobalEntitiesManager::GetAllEnemiesInRange()) {
      if (!enemy) continue;
      const Box b = WorldBox(*enemy);
      if (b.x0 >= 40 && b.y0 >= 120 && b.x1 <= kWidth - 40 && b.y1 <= kHeight - 40) out.push_back(enemy.get());
    }
    return out;
  };
  ASSERT_TRUE(PlayUntil([&] {
    // The first boss is named, so that the run's course does not decide whether it ever walks
    // into the picture (a ranged one keeps its distance).
    if (BossSpawner::inst && BossSpawner::inst->forced.empty()) {
      // Set from inside the wait because the spawner appears only once the run's scene is up. A
      // list that already holds a boss is left alone.
      BossSpawner::inst->forced = {engine::Resources::Load<BossStatsData>(std::string(BossStatsData::kFolder) + "/Slammer")};
    }
    return GlobalEntitiesManager::GetEnemiesInRangeAmount() >= 12 && !inView().empty();
  }, 6000)) << "a crowd";
  Shoot("crowd");
  ASSERT_NE(PlayerStaticData::Player(), nullptr);
  ExpectUnitPicture(PlayerStaticData::Player()->gameObject(), "the hero");
  int looked = 0;
  // No tick has passed since the shot, so this finds the same enemies in the places where they
  // were drawn.
  for (engine::GameObject* enemy : inView()) {
    if (looked >= 6) break;
    ExpectUnitPicture(*enemy, "an enemy");
    ++looked;
  }
  EXPECT_GT(looked, 0);

  UpgradeManagerUI* levelUp = nullptr;
  ASSERT_TRUE(PlayUntil([&] {
    // Read again each frame, as the screen may not exist yet when the wait begins. Shown is not
    // enough: it must also take input.
    levelUp = UpgradeManagerUI::inst.get();
    return levelUp && levelUp->IsShown() && levelUp->TakesInput();
  }, 6000)) << "a level-up";
  Shoot("level-up");
  for (const auto& card : levelUp->buttons) {
    ASSERT_TRUE(card);
    // A card without a visible bar has nothing to inspect and is passed over.
    if (engine::Button* bar = card->VisibleBar()) ExpectUiPicture(engine::RectTransform::Of(bar->gameObject()), "a card");
  }

  BossStats* boss = nullptr;
  ASSERT_TRUE(PlayUntil([&] {
    // Fetched again each frame, so the pointer used after the wait is the boss of the very frame
    // that met the conditions.
    boss = GlobalEntitiesManager::Boss();
    const BossHealthbar* bar = BossHealthbar::inst.get();
    // The level-up screen must be closed as well, since it would lie over the boss and its bar.
    if (!boss || !bar || !bar->bigHealthBar || !bar->bigHealthBar->activeInHierarchy() || UpgradeManagerUI::inst->IsShown()) {
      return false;
    }
    // Not in a hit's flash, which covers its picture with one silhouette colour.
    if (boss->whiteMaterial && boss->whiteMaterial->gameObject().activeSelf()) return false;
    const Box b = WorldBox(boss->gameObject());
    return b.x0 > 40 && b.y0 > 120 && b.x1 < kWidth - 40 && b.y1 < kHeight - 40;
  }, 12000)) << "a boss with its bar, in view, not flashing";
  Shoot("boss");
  ExpectUnitPicture(boss->gameObject(), "the boss");
  ExpectUiPicture(engine::RectTransform::Of(*BossHealthbar::inst->bigHealthBar), "the boss bar");

  BossDropScreen* roll = nullptr;
  ASSERT_TRUE(PlayUntil([&] {
    roll = BossDropScreen::inst.get();
    // A roll in progress with something queued and its shown reels at rest; reels still turning
    // would be caught between two pictures.
    return roll && roll->inBossDrop && !roll->queue.empty() && roll->AllShownStopped();
  }, 12000)) << "the boss roll, its reels stopped";
  Shoot("boss-roll");
  // Reels that this roll does not show are skipped.
  for (const auto& reel : roll->rollers) {
    if (reel && reel->all && reel->all->activeInHierarchy()) ExpectUiPicture(engine::RectTransform::Of(*reel->all), "a reel");
  }
  // The run is ended only after the roll has closed, so the end screen is photographed without it.
  ASSERT_TRUE(PlayUntil([&] { return !roll->inBossDrop; }, 6000)) << "the roll closes";

  // The run ends here as a won run would: its end screen, then its chests.
  EndscreenManager::OnGameEnd(true);
  ASSERT_TRUE(PlayUntil([] { return EndscreenManager::inst && EndscreenManager::inst->canClickButton; }, 2400)) << "the end screen";
  Shoot("end-screen");
  // base_ui is held by a general type; the banner belongs to this kind of end screen, so another
  // kind fails the assertion below.
  const auto* ui = dynamic_cast<const EndscreenComponents::UIBaseGame*>(EndscreenManager::inst->base_ui.get());
  ASSERT_TRUE(ui && ui->victory_defeatImage);
  ExpectUiPicture(engine::RectTransform::Of(ui->victory_defeatImage->gameObject()), "the banner");
  // The test presses nothing here: the autoplay takes the run from the end screen to the chests,
  // within 3600 ticks or one minute.
  ASSERT_TRUE(PlayUntil([] { return InGameChestManager::inst && InGameChestManager::inst->canClick; }, 3600)) << "the chests";
  Shoot("chests");
  for (const auto& chest : InGameChestManager::inst->chests) {
    if (chest && chest->full && chest->full->gameObject().activeInHierarchy()) {
      ExpectUiPicture(engine::RectTransform::Of(chest->full->gameObject()), "a chest");
    }
  }
}

// Summoned units and Matilda's lightning on the field: knights, storms, a stormbringer's beam,
// ion rings and lightning links, each drawn from its picture.
TEST_F(Art_RunShots, SummonsAndTheirLightningAreDrawnFromPictures) {
  Start("WorldData/Zones/Zone 01", 11);
  // Waits for the hero and for the choice at the start to be over, so the skills picked by hand
  // below do not fall into an open offer.
  ASSERT_TRUE(PlayUntil([] { return PlayerStaticData::Player() && !UpgradeManager::IsActive(); }, 1200)) << "under way";
  engine::GameObject& hero = PlayerStaticData::Player()->gameObject();
  // Taken unless the start choice took them already.
  if (!hero.GetComponent<KnightBase>()) engine::Resources::Load<SpellSkill>("Skills/Spells/Knight")->PickSkill(true);
  if (!hero.GetComponent<LivingStormBase>()) engine::Resources::Load<SpellSkill>("Skills/Spells/Living Storm")->PickSkill(true);
  // PickSkill puts the spell's base component on the hero at once, without a tick between.
  ASSERT_TRUE(hero.GetComponent<KnightBase>() && hero.GetComponent<LivingStormBase>());
  // Switched on before the units are waited for: the links counted below and the ion ring checked
  // at the end depend on it.
  HeroTalentCalls::SummonTalent.SetMatilda(true, true, true);
  // Added to the hero directly with its prefab and data, not through a skill pick.
  hero.AddComponent<StormbringerBase>().Init(engine::Prefabs::Get(SummonTemplates::kStormbringer),
                                             engine::Resources::Load<SkillData>(SummonTemplates::kStormbringerData), 3);
  auto links = [] {
    int n = 0;
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      // Links are objects at the root of the scene, and inactive ones are left out of the count.
      n += go->activeInHierarchy() && go->GetComponent<Coalesce>() != nullptr;
    }
    return n;
  };
  const auto* knights = hero.GetComponent<KnightBase>();
  const auto* storms = hero.GetComponent<LivingStormBase>();
  const auto* bringers = hero.GetComponent<StormbringerBase>();
  // The counts must hold in the same frame, because a single shot has to show the units and the
  // links together.
  ASSERT_TRUE(PlayUntil([&] {
    return knights->summons.size() >= 2 && storms->summons.size() >= 2 && bringers->summons.size() >= 2 && links() >= 2;
  }, 3000)) << "units, beams and links at once";
  Shoot("summons");
  // A unit's picture hangs on its `sr`, so the box is measured on the object that carries this
  // renderer.
  const auto look = [](const engine::Ref<Summon>& unit) -> const engine::GameObject& { return unit->sr->gameObject(); };
  ExpectUnitPicture(look(knights->summons.front()), "a knight");
  // One in view: where they stand depends on the run's draws.
  const auto bringer = std::find_if(bringers->summons.begin(), bringers->summons.end(), [](const engine::Ref<Summon>& u) {
    return u && ExtentionMethods::IsInView(u->transform().position());
  });
  ASSERT_NE(bringer, bringers->summons.end()) << "a stormbringer in view";
  ExpectUnitPicture(look(*bringer), "a stormbringer");
  // The ring is held by a base type; the cast shows that it is the expected kind, and its bolts
  // that it has something to draw.
  const auto* ring = dynamic_cast<const Ionazation*>(knights->summons.front()->ionazation.get());
  ASSERT_TRUE(ring) << "Matilda's ion ring";
  EXPECT_FALSE(ring->bolts.empty());
}

// Portals open near the hero as gates, and their demons come out and fire rings of bolts;
// bishops wander among them throwing fans of holy bolts.
TEST_F(Art_RunShots, PortalsDemonsAndBishopsAreDrawnFromPictures) {
  Start("WorldData/Zones/Zone 01", 12);
  ASSERT_TRUE(PlayUntil([] { return PlayerStaticData::Player() && !UpgradeManager::IsActive(); }, 1200)) << "under way";
  engine::GameObject& hero = PlayerStaticData::Player()->gameObject();
  if (!hero.GetComponent<PortalBase>()) engine::Resources::Load<SpellSkill>("Skills/Spells/Portal")->PickSkill(true);
  if (!hero.GetComponent<BishopBase>()) engine::Resources::Load<SpellSkill>("Skills/Spells/Bishop")->PickSkill(true);
  const auto* portals = hero.GetComponent<PortalBase>();
  const auto* bishops = hero.GetComponent<BishopBase>();
  ASSERT_TRUE(portals && bishops);
  // A portal is a gate until it has transformed and a demon afterwards, so one unit cannot meet
  // both conditions: at least two are needed in the same frame.
  const auto demonAndGate = [&] {
    bool demon = false, gate = false;
    for (const engine::Ref<Summon>& unit : portals->summons) {
      const auto* p = dynamic_cast<const Portal*>(unit.get());
      if (!p) continue;
      // A demon counts while its attack timer is below four fifths of its attack speed, which for
      // a speed of 2 means below 1.6. The wait takes this as having its bolts out.
      demon |= p->transformed && p->attackTimer < p->attackSpeed * 0.8f;
      gate |= !p->transformed;
    }
    return demon && gate;
  };
  const auto casting = [&] {
    for (const engine::Ref<Summon>& unit : bishops->summons) {
      const auto* b = dynamic_cast<const Bishop*>(unit.get());
      if (b && b->inAttack) return true;
    }
    return false;
  };
  // Gate, demon and caster have to coincide in one frame; the limit of 4000 ticks is about 67
  // seconds.
  ASSERT_TRUE(PlayUntil([&] { return demonAndGate() && bishops->summons.size() >= 2 && casting(); }, 4000))
      << "a gate, a demon with its bolts out and a bishop casting at once";
  Shoot("portals");
  for (const engine::Ref<Summon>& unit : portals->summons) {
    const auto* p = dynamic_cast<const Portal*>(unit.get());
    // The two stages are drawn by different objects: the gate by portalPortal, the demon by the
    // unit's own renderer.
    ExpectUnitPicture(p->transformed ? p->sr->gameObject() : *p->portalPortal, p->transformed ? "a demon" : "a gate");
  }
  ExpectUnitPicture(bishops->summons.front()->sr->gameObject(), "a bishop");
}

// The two mages at work round the hero, with Bob's archers: frost mages pulsing over their
// circles, fire mages walking and throwing fireballs, archers shooting, each drawn from its
// pictures.
TEST_F(Art_RunShots, MagesAndTheirSpellsAreDrawnFromPictures) {
  Start("WorldData/Zones/Zone 01", 13);
  ASSERT_TRUE(PlayUntil([] { return PlayerStaticData::Player() && !UpgradeManager::IsActive(); }, 1200)) << "under way";
  engine::GameObject& hero = PlayerStaticData::Player()->gameObject();
  for (const char* spell : {"Skills/Spells/Frost Mage", "Skills/Spells/Fire Mage"}) {
    engine::Resources::Load<SpellSkill>(spell)->PickSkill(true);
  }
  // The archers are given to the hero directly, while the two mages come through their skills.
  hero.AddComponent<BobArcherBase>().Init(engine::Prefabs::Get(SummonTemplates::kHeroArcher), true, true,
                                          engine::Resources::Load<SkillData>(SummonTemplates::kHeroArcherData), true, true);
  const auto* frost = hero.GetComponent<FrostMageBase>();
  const auto* fire = hero.GetComponent<FireMageBase>();
  const auto* archers = hero.GetComponent<BobArcherBase>();
  ASSERT_TRUE(frost && fire);
  auto fireballs = [] {
    int n = 0;
    for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
      // Active fireballs only, so one that has been switched off does not count as in the air.
      n += go->activeInHierarchy() && go->GetComponent<FireBall>() != nullptr;
    }
    return n;
  };
  // Archers stand where they came while the hero walks on: one fresh by the hero.
  const auto archerNear = [&] {
    for (const engine::Ref<Summon>& a : archers->summons) {
      // Three units from the hero is close enough to be on screen, as the later check of the
      // nearest archer needs.
      if (a && (a->transform().position() - hero.transform().position()).magnitude() < 3.0f) return true;
    }
    return false;
  };
  ASSERT_TRUE(PlayUntil([&] {
    return frost->summons.size() >= 2 && fire->summons.size() >= 2 && fireballs() >= 1 && archerNear();
  }, 3600)) << "mages at work, a fireball in the air and an archer by the hero";
  Shoot("mages");
  // The mage nearest the hero is surely on screen.
  const engine::Vector3 at = hero.transform().position();
  // Squared distances are enough for comparing. At least one unit must exist, because the winner
  // is dereferenced; the wait above has made sure of that for all three casters.
  const auto nearest = [&](const SummonBase& caster) -> const engine::GameObject& {
    const Summon* best = nullptr;
    for (const engine::Ref<Summon>& s : caster.summons) {
      if (s && (!best || (s->transform().position() - at).sqrMagnitude() < (best->transform().position() - at).sqrMagnitude())) {
        best = s.get();
      }
    }
    return best->sr->gameObject();
  };
  ExpectUnitPicture(nearest(*frost), "a frost mage");
  ExpectUnitPicture(nearest(*fire), "a fire mage");
  ExpectUnitPicture(nearest(*archers), "a hero archer");
}

TEST_F(Art_RunShots, LightningStrikesAndBlessedSoulsAreDrawnFromPictures) {
  Start("WorldData/Zones/Zone 01", 12);
  ASSERT_TRUE(PlayUntil([] { return PlayerStaticData::Player() && !UpgradeManager::IsActive(); }, 1200)) << "under way";
  const engine::Vector3 p = PlayerStaticData::Player()->position();
  // The soul goes to the right of the hero and the two strikes to his left, 3 and 5 units away, so
  // that they do not cover one another.
  HolyTalent::SpawnBlessedSoul(p + engine::Vector3{2.5f, 1.0f, 0});
  StormTalent::CreateStrike(false, p + engine::Vector3{-3.0f, -1.0f, 0}, false);
  StormTalent::CreateStrike(true, p + engine::Vector3{-5.0f, 1.5f, 0}, true);
  ASSERT_TRUE(PlayUntil([] { return true; }, 2));
  Shoot("strikes and souls");
  const engine::GameObject* soul = nullptr;
  for (engine::GameObject* go : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
    if (go->GetComponent<BlessedSoul>()) soul = go;
  }
  ASSERT_TRUE(soul);
  ExpectUnitPicture(*soul, "a blessed soul");
  const auto strikes = StormTalent::inst->strikeHolder->gameObject().GetComponentsInChildren<StormStrike>(false);
  // Exactly the two strikes made above: one from elsewhere under the same holder would fail here.
  ASSERT_EQ(strikes.size(), 2u);
  for (const StormStrike* s : strikes) {
    const engine::SpriteRenderer* sr = s->sr.get();
    ASSERT_TRUE(sr && sr->sprite());
    // Checked by the sprite and not by pixels: it must be a real asset that names an image, not
    // one generated as a replacement.
    EXPECT_FALSE(sr->sprite()->generated() || sr->sprite()->image.empty()) << sr->sprite()->spriteName();
  }
}

TEST_F(Art_RunShots, LysandersValorBarAngelAndTheHolyShieldAreDrawnFromPictures) {
  Start("WorldData/Zones/Zone 01", 5, "Lysander");
  ASSERT_TRUE(PlayUntil([] { return PlayerStaticData::Player() && !UpgradeManager::IsActive(); }, 1200)) << "under way";
  // Made by the run's own kit factory: the bar on the hero's interface, the shield on him.
  LysanderInGame* lysander = CharacterTalentInitializer::CreateLysander(0, 4, 0);
  ASSERT_TRUE(lysander);
  HolyShield* shield = CharacterTalentInitializer::CreateHolyShield();
  ASSERT_TRUE(shield);
  shield->Init(false, true, false);
  const engine::GameObject& shieldGo = shield->gameObject();
  ASSERT_TRUE(CharacterTalentInitializer::CreateConsecration(false, true, false, false));  // the ground at his feet
  // Half of the valor. The second 50 further down completes it and turns the hero into the angel.
  lysander->ChangeValor(50);
  lysander->UpdateBlessStatus(3);  // the soul over the bar, and no ebb meanwhile
  // The condition stays false, so exactly two frames pass and the interface can take up the new
  // values.
  PlayUntil([] { return false; }, 2);
  Shoot("valor and shield");
  EXPECT_NEAR(lysander->bar->sizeDelta().y, LysanderTemplates::kBarHeight * 0.5f, 0.5f) << "half a bar at half valor";
  ExpectUiPicture(*lysander->bar, "the valor fill");
  ExpectUiPicture(engine::RectTransform::Of(*lysander->soulOverBar), "the soul over the bar");
  // Measured once and used for both shots, so the two colour counts compare the same patch of the
  // screen.
  const Box around = WorldBox(shieldGo);
  const Look up = Inspect(around, Color::clear());

  // More than a question, despite the name: a successful call also spends the shield, whose
  // renderer is off two frames later.
  ASSERT_TRUE(HolyShield::CanBlock());
  PlayUntil([] { return false; }, 2);
  Shoot("shield broken");
  EXPECT_FALSE(shield->sr->enabled());
  const Look down = Inspect(around, Color::clear());
  EXPECT_GT(up.colours, down.colours) << "the shield's gold is gone from around the hero";

  // Valor is now at its full 100, and the change to the angel happens within this call.
  lysander->ChangeValor(50);
  ASSERT_TRUE(lysander->isAngel);
  PlayUntil([] { return false; }, 3);
  Shoot("angel flash");
  PlayUntil([] { return false; }, 60);  // the flash has faded
  Shoot("angel");
  const engine::GameObject& hero = PlayerStaticData::Player()->gameObject();
  const auto* sr = hero.GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_TRUE(sr && sr->sprite());
  // The hero's renderer has to carry one of the angel's sprites, so the change is shown by a new
  // picture and not just by the flag.
  EXPECT_NE(sr->sprite()->spriteName().find("LysanderAngel"), std::string::npos) << sr->sprite()->spriteName();
}

// The fall world's samurai walk in with their range ring on the ground, and the one that
// charges shows its warning sign until it dashes.
TEST_F(Art_RunShots, TheFallSamuraiShowItsRangeAndItsWarning) {
  Start("WorldData/Zones/Zone 15", 7);
  ASSERT_TRUE(PlayUntil([] { return PlayerStaticData::Player() && !UpgradeManager::IsActive(); }, 1200)) << "under way";
  const auto* kind = engine::Resources::Load<EnemyStatsData>("Enemies/Fall Samurai");
  ASSERT_TRUE(kind && SpawnManager::inst && SpawnManager::inst->spawner);
  const engine::Vector3 p = PlayerStaticData::Player()->position();
  std::vector<FallSpecialSamurai*> samurai;
  // Two samurai start about 8 units away on either side and have to walk in. The third stands 2.5
  // units from the hero, 1.5 across and 2 down, so that the hero is close to it from the start.
  for (const engine::Vector3 d : {engine::Vector3{8, 3, 0}, engine::Vector3{-8, 2, 0}, engine::Vector3{1.5f, -2.0f, 0}}) {
    samurai.push_back(SpawnManager::inst->spawner->Spawn(*kind, p + d).GetComponent<FallSpecialSamurai>());
  }
  const auto shown = [&](bool charging) {
    // Returns the first samurai in view that is in the wanted state: with its warning sign up when
    // `charging`, otherwise not in a charge and with its range ring showing.
    for (FallSpecialSamurai* s : samurai) {
      if (!s || !ExtentionMethods::IsInView(s->transform().position())) continue;
      if (charging ? s->dangerExclamation->activeSelf() : !s->inCharge && s->rangeIndicator->activeSelf()) return s;
    }
    // The cast gives both returns of the lambda the same type.
    return static_cast<FallSpecialSamurai*>(nullptr);
  };
  ASSERT_TRUE(PlayUntil([&] { return shown(false) != nullptr && !UpgradeManagerUI::inst->IsShown(); }, 600)) << "walking in";
  Shoot("fall-samurai-walk");
  ExpectUnitPicture(shown(false)->gameObject(), "a samurai");
  // The run simply goes on from the walk until one of the three raises its sign. The level-up
  // screen must be closed so that it does not cover the field.
  ASSERT_TRUE(PlayUntil([&] { return shown(true) != nullptr && !UpgradeManagerUI::inst->IsShown(); }, 600)) << "a charge";
  Shoot("fall-samurai-charge");
  for (const engine::GameObject* part : {shown(true)->dangerExclamation.get(), shown(true)->rangeIndicator.get()}) {
    // The renderer may sit on a child of the part. These two are judged by their sprite, not by
    // pixels.
    const engine::SpriteRenderer* sr = part->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_TRUE(sr && sr->sprite()) << part->name();
    EXPECT_FALSE(sr->sprite()->generated() || sr->sprite()->image.empty()) << sr->sprite()->spriteName();
  }
}

// A frost build in play: hoarfrost patches and icicles chill the crowd until the tougher ones
// freeze, drawn in their frozen picture.
TEST_F(Art_RunShots, FrozenEnemiesAreDrawnFromTheirFrozenPictures) {
  Start("WorldData/Zones/Zone 01", 12);
  ASSERT_TRUE(PlayUntil([] { return PlayerStaticData::Player() && !UpgradeManager::IsActive(); }, 1200)) << "under way";
  for (const char* spell : {"Skills/Spells/Hoarfrost", "Skills/Spells/Icicle"}) {
    engine::Resources::Load<SpellSkill>(spell)->PickSkill(true);
  }
  // The first enemy in view that is fit to be photographed as frozen, or null. It is used both as
  // the condition of the wait and to find the enemy again after the shot.
  const auto frozenInView = []() -> engine::GameObject* {
    for (const auto& enemy : GlobalEntitiesManager::GetAllEnemiesInRange()) {
      if (!enemy || !ExtentionMethods::IsInView(enemy->transform().position())) continue;
      // Frozen a moment already (its picture follows at the next animation step), not flashing.
      const auto* stats = enemy->GetComponent<EnemyStats>();
      if (!stats || !stats->components->status->IsFrozen()) continue;
      // The timer runs down from FREEZE_TIME, so a high value means a fresh freeze: if the freeze
      // lasted 2 s, anything above 1.8 would be passed over.
      if (stats->components->status->frozenStatusS->frozenTimer > FrozenStatus::FREEZE_TIME - 0.2f) continue;
      if (stats->whiteMaterial && stats->whiteMaterial->gameObject().activeSelf()) continue;
      return enemy.get();
    }
    return nullptr;
  };
  // Chill has to build up on enemies that survive long enough, so the wait may take up to 12000
  // ticks, or 200 seconds.
  ASSERT_TRUE(PlayUntil([&] { return frozenInView() && !UpgradeManagerUI::inst->IsShown(); }, 12000)) << "a freeze";
  Shoot("frost build");
  // Asked again without a tick since the shot, so it gives the enemy that ended the wait.
  const engine::GameObject* frozen = frozenInView();
  ASSERT_TRUE(frozen);
  const auto* sr = frozen->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(sr && sr->sprite());
  // The name proves that the frozen picture was chosen; the pixel check below proves that it was
  // drawn.
  EXPECT_NE(sr->sprite()->spriteName().find("Frozen"), std::string::npos) << sr->sprite()->spriteName();
  ExpectUnitPicture(*frozen, "a frozen enemy");
}

}  // namespace
