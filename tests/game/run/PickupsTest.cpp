/*
 * Checks experience orbs, the magnet and the wall chicken against a player at the origin. An orb
 * rests until a touch or GoToPlayer starts its bounce, moves away, locks on to the player, flies
 * in and is collected through the callback given to Init. The tests either step frames through
 * that path or set lockedOnToPlayer and speed directly to enter it halfway. The fixture's callback
 * counts collected orbs in removed and takes them off the GlobalEntitiesManager list, which the
 * magnet test walks to see how its orbs reacted.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/run/mods/Mod.h"
#include "game/run/pickups/Experience.h"
#include "game/run/pickups/Magnet.h"
#include "game/run/pickups/WallChicken.h"
#include "RunFixture.h"

namespace {

using SFX = InGameAudioManager::SFX;

// Orbs and pickups around a player who stands at the origin.
class Run_Pickups : public run_testing::PlayerTest {
 protected:
  void TearDown() override {
    // Vacuum is static and outlives the fixture; left on, it would lock some of the orbs that
    // later tests spawn.
    Experience::Vacuum = false;
    PlayerTest::TearDown();
  }
  Experience& Orb(engine::Vector3 at, float amount = 1.0f) {
    auto& go = engine::Instantiate(engine::Prefabs::Get(PickupTemplates::kExperience), at);
    auto& orb = *go.GetComponent<Experience>();
    GlobalEntitiesManager::AddExperience(orb);
    // Stands in for the spawner's part at collection: count the orb, unregister it and switch it
    // off. The lambda captures the fixture, so an orb must not be collected after the fixture is
    // gone.
    orb.Init([this](Experience& e) { ++removed; GlobalEntitiesManager::RemoveExperience(e); e.gameObject().SetActive(false); },
             amount, false);
    return orb;
  }
  engine::GameObject& Pickup(std::string_view prefab, engine::Vector3 at) {
    return engine::Instantiate(engine::Prefabs::Get(prefab), at);
  }
  int removed = 0;
};

TEST_F(Run_Pickups, AnOrbRestsBouncesAwayThenFliesInAndIsCollected) {
  Experience& orb = Orb({3, 0, 0}, 1.5f);
  EXPECT_FLOAT_EQ(orb.amount, 3.0f) << "an orb is worth twice its drop";
  Step(5);
  EXPECT_FALSE(orb.lockedOnToPlayer);
  EXPECT_EQ(orb.transform().position(), (engine::Vector3{3, 0, 0})) << "resting";

  orb.GoToPlayer(false);
  StepSeconds(0.2);
  EXPECT_FALSE(orb.lockedOnToPlayer);
  EXPECT_GT(orb.transform().position().x, 4.2f) << "bounced away from the player";
  // The moment the bounce began, 0.2 seconds back, from which the lock is expected after 0.4
  // seconds, give or take a frame.
  const double bounced = engine::Time::timeAsDouble() - 0.2;
  // Steps until the lock happens; the limit of 60 frames makes an orb that never locks fail the
  // check instead of hanging the test.
  for (int i = 0; i < 60 && !orb.lockedOnToPlayer; ++i) Step(1);
  EXPECT_TRUE(orb.lockedOnToPlayer);
  EXPECT_NEAR(engine::Time::timeAsDouble() - bounced, 0.4, kFrame);
  EXPECT_NEAR(orb.transform().position().x, 5.0f, 1e-3f) << "2 units away";

  for (int i = 0; i < 600 && removed == 0; ++i) Step(1);
  EXPECT_EQ(removed, 1);
  EXPECT_FLOAT_EQ(experience->totalXp, 3.0f);
  EXPECT_TRUE(Sounding(SFX::Xp));
  EXPECT_TRUE(GlobalEntitiesManager::GetAllExperience().empty());
}

TEST_F(Run_Pickups, TheFlightCollectsByTheSquaredDistance) {
  // A frame of 1/60 s at game speed 1.25 makes this flight's step 0.5.
  const float dt = 1.25f / 60.0f;
  // Solves (speed + dt) * dt * kFlightFactor = 0.5 for speed, since the flight's speed grows by dt
  // before the orb moves.
  const float speed = 0.5f / (dt * Experience::kFlightFactor) - dt;
  Experience& near = Orb({0.7f, 0, 0});
  Experience& far = Orb({0, 0.72f, 0});
  for (Experience* orb : {&near, &far}) {
    orb->lockedOnToPlayer = true;
    orb->speed = speed;
  }
  Step(1);
  EXPECT_EQ(removed, 1) << "0.7 away: 0.49 < 0.5 is taken, 0.72 away: 0.518 is not";
  EXPECT_FALSE(near.gameObject().activeSelf());
  // The orb that was not taken has still moved by one step: 0.72 - 0.5 = 0.22.
  EXPECT_NEAR(far.transform().position().y, 0.22f, 1e-3f);
}

TEST_F(Run_Pickups, TouchingTheOrbStartsItsBounce) {
  Experience& orb = Orb({1.0f, 0, 0});
  Step(3);
  EXPECT_GT(orb.bounceBackTimer, 0.0f) << "the player is inside its trigger";
}

TEST_F(Run_Pickups, ExpRangeWidensTheTrigger) {
  auto range = Mod::Make(2.0f, "range", Mod::ModType::AlwaysMultiply);
  // Registered before the orb is made, so the orb must pick the range up as it spawns; no frame is
  // stepped before the radius is read.
  mods->SetMod(range, ModManager::ModType::XpRange);
  Experience& orb = Orb({8, 0, 0});
  EXPECT_FLOAT_EQ(orb.col->radius(), orb.baseRadius * 2.0f);
}

TEST_F(Run_Pickups, AnInstantCallCollectsOnlyOrbsOutOfView) {
  Experience& inView = Orb({2, 2, 0});
  Experience& outOfView = Orb({40, 0, 0});
  inView.GoToPlayer(true);
  outOfView.GoToPlayer(true);
  // No frame has passed: the orb at x = 40 is collected inside the call itself, while the one in
  // view only starts its bounce.
  EXPECT_EQ(removed, 1);
  EXPECT_TRUE(outOfView.lockedOnToPlayer);
  EXPECT_FALSE(inView.lockedOnToPlayer);
  EXPECT_FLOAT_EQ(inView.bounceBackTimer, 1.0f);
  EXPECT_FALSE(Sounding(SFX::Xp)) << "collected without its sound";
}

TEST_F(Run_Pickups, VacuumLocksAboutHalfOfTheNewOrbs) {
  Experience::Vacuum = true;
  int locked = 0;
  for (int i = 0; i < 200; ++i) locked += Orb({30, static_cast<float>(i), 0}).lockedOnToPlayer ? 1 : 0;
  // With an even chance, 200 orbs give about 100 locked with a standard deviation near 7, so
  // bounds 30 away on either side almost never fail by luck.
  EXPECT_GT(locked, 70);
  EXPECT_LT(locked, 130);
}

TEST_F(Run_Pickups, MagnetShareGrowsWithTheNumberOfOrbs) {
  struct Case {
    size_t orbs;
    float share;
  };
  // Up to 100 orbs the share is 0. Above that it is 0.1 + orbs / 1000, so 101 gives 0.201 and 500
  // gives 0.6, until it stops at 0.9 from 800 on.
  for (const Case c : {Case{0, 0}, Case{100, 0}, Case{101, 0.201f}, Case{500, 0.6f}, Case{800, 0.9f}, Case{5000, 0.9f}}) {
    EXPECT_FLOAT_EQ(Magnet::InstantShare(c.orbs), c.share) << c.orbs;
  }
}

TEST_F(Run_Pickups, AMagnetCallsEveryOrbAndGoes) {
  // Ten orbs are below the magnet's threshold, so its instant share is 0 and none may be collected
  // at once, although all lie far from the player.
  for (int i = 0; i < 10; ++i) Orb({50.0f + i, 0, 0});
  // The Ref turns false once its object is destroyed, which a plain reference could not show.
  engine::Ref<engine::GameObject> magnet(&Pickup(PickupTemplates::kMagnet, {0.5f, 0, 0}));
  Step(2);
  EXPECT_TRUE(Sounding(SFX::Magnet));
  for (const auto& orb : GlobalEntitiesManager::GetAllExperience()) {
    EXPECT_TRUE(orb->bounceBackTimer > 0.0f || orb->lockedOnToPlayer) << "few orbs: every one bounces";
  }
  EXPECT_EQ(removed, 0);
  EXPECT_FALSE(magnet);
}

TEST_F(Run_Pickups, AWallChickenHealsFortyPercentOnce) {
  health->health = 30.0f;
  Pickup(PickupTemplates::kWallChicken, {0.3f, 0, 0});
  Step(3);
  // 30 plus 40 % of the maximum of 100 is 70; a second heal in the three frames would take it past
  // that.
  EXPECT_FLOAT_EQ(health->health, 70.0f);
  EXPECT_TRUE(Sounding(SFX::Chicken));
}

TEST_F(Run_Pickups, PickupsIgnoreEverythingButThePlayer) {
  auto& stranger = engine::GameObject::Create("Stranger");
  stranger.transform().SetPosition({20, 0, 0});
  stranger.AddComponent<engine::Rigidbody2D>();
  stranger.AddComponent<engine::CircleCollider2D>();
  stranger.SetLayer(RunLayers::Player);  // touches pickups, but is not tagged "Player"
  Experience& orb = Orb({20.5f, 0, 0});
  // The orb and the chicken lie half a unit to either side of the stranger, and 20 units from the
  // real player.
  Pickup(PickupTemplates::kWallChicken, {19.5f, 0, 0});
  health->health = 30.0f;
  Step(3);
  EXPECT_FLOAT_EQ(orb.bounceBackTimer, 0.0f);
  EXPECT_FLOAT_EQ(health->health, 30.0f);
}

}  // namespace
