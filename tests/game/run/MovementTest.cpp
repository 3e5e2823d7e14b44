/*
 * Checks how touches, keys and a steering callback become the hero's velocity, and what the rest
 * of the run learns from it. The tests feed raw input through Input::Driver, advance frames with
 * Step, and then read the rigidbody's velocity, PlayerStaticData and the time scale. Input only
 * has an effect once frames are stepped, so each press, move or release is followed by a Step
 * before anything is checked. The input tests also separate walking from being moved by input,
 * since cantStop keeps the hero going with no key held.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/mods/Mod.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "RunFixture.h"

namespace {

using engine::Input;
using engine::Vector2;

class Run_Movement : public run_testing::PlayerTest {
 protected:
  Vector2 Velocity() const { return movement->rb->velocity(); }
  // The rigidbody is expected to run at 1.25 times GetMovespeed, so the tests compare velocities
  // with this and not with the plain move speed.
  float FullSpeed() const { return movement->GetMovespeed() * 1.25f; }
};

TEST_F(Run_Movement, ADragWalksAtFullSpeedWhateverItsLength) {
  Input::Driver::TouchDown(7, {500, 500});
  Step(1);
  EXPECT_EQ(Velocity(), Vector2::zero()) << "the first frame only sets the anchor";
  // A drag of 3 units from the anchor already gives full speed; the 400 units of the next move
  // must give the same, so only the direction of a drag counts.
  Input::Driver::TouchMove(7, {503, 500});
  Step(2);
  EXPECT_NEAR(Velocity().x, FullSpeed(), 1e-4f);
  EXPECT_NEAR(Velocity().y, 0.0f, 1e-4f);
  // Seen from the anchor at (500, 500), this point lies straight up, which makes the walk angle 0
  // and the walk vector (0, 1).
  Input::Driver::TouchMove(7, {500, 900});
  Step(2);
  EXPECT_NEAR(Velocity().magnitude(), FullSpeed(), 1e-4f);
  EXPECT_NEAR(PlayerStaticData::WalkAngle(), 0.0f, 1e-3f) << "0 is up";

  Input::Driver::TouchUp(7, {500, 900});
  Step(3);
  EXPECT_EQ(Velocity(), Vector2::zero()) << "letting go stops";
  EXPECT_TRUE(PlayerStaticData::IsStanding());
  EXPECT_EQ(PlayerStaticData::WalkVector(), (Vector2{0, 1})) << "the last direction is kept";
}

TEST_F(Run_Movement, CantStopKeepsWalkingTheLastDirection) {
  movement->cantStop = true;
  Input::Driver::KeyDown(engine::KeyCode::LeftArrow);
  Step(2);
  // With cantStop set, releasing the key leaves the hero walking left at full speed, hence the
  // negative x below.
  Input::Driver::KeyUp(engine::KeyCode::LeftArrow);
  Step(3);
  EXPECT_NEAR(Velocity().x, -FullSpeed(), 1e-4f);
  EXPECT_FALSE(PlayerStaticData::IsStanding());
}

TEST_F(Run_Movement, MoveSpeedTotalIsKeptWithinAHundredthAndThreeTimes) {
  struct Case {
    float total;
    float factor;
  };
  // The factor is the MoveSpeed total held between 0.01 and 3: a total of 5 becomes 3, 0 becomes
  // 0.01 so the hero can still creep, and 1.5 passes unchanged.
  for (const Case c : {Case{5.0f, 3.0f}, Case{0.0f, 0.01f}, Case{1.5f, 1.5f}}) {
    auto mod = Mod::Make(c.total, "speed", Mod::ModType::AlwaysMultiply);
    mods->SetMod(mod, ModManager::ModType::MoveSpeed);
    EXPECT_FLOAT_EQ(movement->GetMovespeed(), movement->moveSpeed * c.factor) << c.total;
    // A modifier left registered would multiply into the next case; the 0 of the second would pull
    // the third down to 0.01.
    mods->RemoveMod(mod, ModManager::ModType::MoveSpeed);
  }
}

TEST_F(Run_Movement, TheTutorialHearsTheFirstDrag) {
  // The movement text holds the run until a finger comes down after it is complete; a touch
  // while it still types only completes it (the text box's part), and holding on is no new touch.
  using Stage = InGameTutorialManager::TutorialStage;
  auto& guide = engine::GameObject::Create("Guide").AddComponent<InGameTutorialManager>();
  guide.state = Stage::PickUpExp;
  // Stops the run under the tutorial's own pause key, the state from which a touch has to release
  // it.
  TimeScaleManager::SetTimeScale(0.0f, InGameTutorialManager::kPause);
  Input::Driver::TouchDown(1, {100, 100});
  Step(3);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the text is not complete yet";
  guide.CompleteText();
  Step(3);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the finger held since before is no new touch";
  Input::Driver::TouchUp(1, {100, 100});
  Step(2);
  // A new finger, after the first was lifted, is the fresh touch that the pause waits for.
  Input::Driver::TouchDown(2, {120, 100});
  Step(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the first touch after the text ends the pause";
  EXPECT_EQ(guide.state, Stage::PickUpExp) << "the experience text waits for the first orb";
}

TEST_F(Run_Movement, SteeringReplacesThePlayersInput) {
  // The vector is only 0.2 long, yet the hero must move at full speed, so the steering gives a
  // direction and not a speed. The right arrow held below must add nothing to x.
  movement->steering = [] { return Vector2{0, -0.2f}; };
  Input::Driver::KeyDown(engine::KeyCode::RightArrow);
  Step(2);
  EXPECT_NEAR(Velocity().y, -FullSpeed(), 1e-4f);
  EXPECT_NEAR(Velocity().x, 0.0f, 1e-4f);
}

TEST_F(Run_Movement, InputMovesTheHeroOnlyWhileSomeInputGivesADirection) {
  // Each kind of input moves the hero for as long as it points somewhere; walking on by
  // itself (cantStop) or a finger held still is no input that moves it.
  EXPECT_FALSE(movement->InputMovesHero());
  Input::Driver::KeyDown(engine::KeyCode::UpArrow);
  Step(1);
  EXPECT_TRUE(movement->InputMovesHero()) << "keys";
  Input::Driver::KeyUp(engine::KeyCode::UpArrow);
  Step(1);
  EXPECT_FALSE(movement->InputMovesHero());

  Input::Driver::TouchDown(3, {400, 400});
  Step(1);
  EXPECT_FALSE(movement->InputMovesHero()) << "a finger just down";
  Input::Driver::TouchMove(3, {400, 460});
  Step(1);
  EXPECT_TRUE(movement->InputMovesHero()) << "a drag";
  Input::Driver::TouchUp(3, {400, 460});
  Step(2);  // the lifted finger still counts in its last frame
  EXPECT_FALSE(movement->InputMovesHero());

  movement->cantStop = true;
  Input::Driver::KeyDown(engine::KeyCode::LeftArrow);
  Step(1);
  Input::Driver::KeyUp(engine::KeyCode::LeftArrow);
  Step(2);
  EXPECT_FALSE(PlayerStaticData::IsStanding()) << "it walks on";
  EXPECT_FALSE(movement->InputMovesHero()) << "but no input moves it";
  // Turned off again before the steering checks, so that walking on by itself plays no part in
  // them.
  movement->cantStop = false;

  movement->steering = [] { return Vector2{0.3f, 0}; };
  Step(1);
  EXPECT_TRUE(movement->InputMovesHero()) << "the autoplay's steering";
  // A steering callback that is set but returns zero counts as no input.
  movement->steering = [] { return Vector2::zero(); };
  Step(1);
  EXPECT_FALSE(movement->InputMovesHero());
}

}  // namespace
