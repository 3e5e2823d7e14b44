/*
 * Checks the run clock, TimeManager, and the keyed time scale, TimeScaleManager, without a level
 * around them. The fixture puts both on one object and gives the clock a bar, whose width shows
 * the run's progress and, in the arena, the kills. Tests step frames or set gameTime and then read
 * the clock, the bar, the engine's time scale or the mixer. In-game time runs 1.25 times as fast
 * as scaled time unless speed100 is set, and the expected values of the timers rest on that
 * factor.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/shell/debug/DEBUGGER.h"
#include "RunFixture.h"

namespace {

using engine::Time;

// The run clock and the keyed time scale on their own.
class Run_Clock : public run_testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    auto& go = engine::GameObject::Create("Managers");
    scales = &go.AddComponent<TimeScaleManager>();
    clock = &go.AddComponent<TimeManager>();
    auto& bar = engine::GameObject::Create("Bar");
    clock->progressAmount = &engine::RectTransform::Of(bar);
  }
  float BarWidth() const { return clock->progressAmount->sizeDelta().x; }

  TimeScaleManager* scales = nullptr;
  TimeManager* clock = nullptr;
};

// Counts in-game seconds from its start until a wait ends.
class Waiter final : public engine::Component {
 public:
  float seconds = 0;
  bool done = false;
  engine::Routine Wait(float s) {
    // The coroutine resumes here only when the wait is over, so done tells the polling test which
    // frame ended it.
    co_await TimeManager::WaitForInGameSeconds(s);
    done = true;
  }
};

TEST_F(Run_Clock, GameSpeedFactorShortensEveryInGameTimer) {
  struct Case {
    bool speed100;
    float clockAfterOneSecond;
    float scaledSecondsOfAMinute;
  };
  for (const Case c : {Case{false, 1.25f, 48.0f}, Case{true, 1.0f, 60.0f}}) {
    InGameSettings::speed100 = c.speed100;
    clock->gameTime = 0;
    // A hundred frames of 0.01 make one second, which is 1.25 in-game seconds at the normal factor
    // and 1.0 with speed100.
    Step(100, 0.01);
    EXPECT_NEAR(clock->gameTime, c.clockAfterOneSecond, 1e-3f) << c.speed100;
    // The bar is 312 wide at 480 in-game seconds, so 1.25 seconds fill 0.8125 of it.
    EXPECT_NEAR(BarWidth(), clock->gameTime * 312.0f / 480.0f, 1e-3f);

    auto& waiter = engine::GameObject::Create("Waiter").AddComponent<Waiter>();
    waiter.StartCoroutine(waiter.Wait(60.0f));
    const double start = Time::timeAsDouble();
    while (!waiter.done && Time::timeAsDouble() - start < 100.0) Step(1, 0.01);
    // 60 in-game seconds divided by 1.25 are 48. The tolerance is two frames of 0.01, since the
    // wait can only be seen to end on a frame.
    EXPECT_NEAR(Time::timeAsDouble() - start, c.scaledSecondsOfAMinute, 0.02) << c.speed100;
  }
}

TEST_F(Run_Clock, TimeScaleIsTheProductOfOpenRequests) {
  TimeScaleManager::SetTimeScale(0.0f, "Pause Menu");
  TimeScaleManager::SetTimeScale(0.0f, "Dead");
  TimeScaleManager::SetTimeScale(1.0f, "Dead");
  EXPECT_EQ(Time::timeScale(), 0.0f) << "the other request still holds";
  TimeScaleManager::SetTimeScale(1.0f, "Pause Menu");
  EXPECT_EQ(Time::timeScale(), 1.0f);

  TimeScaleManager::SetTimeScale(0.5f, "debugger");
  TimeScaleManager::SetTimeScale(0.7f, "debugger");
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.7f) << "one key is one request";
  TimeScaleManager::SetTimeScale(0.5f, "BossSlowMo");
  // 0.7 times 0.5; the two released keys stay in the product as 1 and change nothing.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.35f);
  EXPECT_EQ(scales->timeScales.size(), 4u) << "released keys stay";

  // A negative scale is refused with an error that names its key, and the product stays as it was.
  TimeScaleManager::SetTimeScale(-1.0f, "Broken");
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.35f);
  EXPECT_TRUE(log().Contains("Broken", engine::LogType::Error));
}

TEST_F(Run_Clock, OnlyAFullPauseMutesSpellsAndEnemies) {
  engine::AudioMixer* mixer = engine::AudioMixer::Find("Main");
  ASSERT_NE(mixer, nullptr);
  float spell = 0, enemy = 0;
  TimeScaleManager::SetTimeScale(0.35f, "BossSlowMo");
  mixer->GetFloat("SpellVolume", spell);
  mixer->GetFloat("EnemyVolume", enemy);
  EXPECT_EQ(spell, scales->spellVolume);
  EXPECT_EQ(enemy, scales->enemyVolume);
  // The slow motion is still open, but 0.35 times 0 is 0, and the mute goes by the product, not by
  // a single request.
  TimeScaleManager::SetTimeScale(0.0f, "EndScreen");
  mixer->GetFloat("SpellVolume", spell);
  mixer->GetFloat("EnemyVolume", enemy);
  EXPECT_EQ(spell, -80.0f);
  EXPECT_EQ(enemy, -80.0f);
}

TEST_F(Run_Clock, ANewManagerReleasesThePauseOfTheSceneBefore) {
  TimeScaleManager::SetTimeScale(0.0f, "EndScreen");
  // The first manager still exists, but the static calls now go to the new one, which starts
  // without requests. Without this reset a pause left open at the end of one run would freeze the
  // next.
  engine::GameObject::Create("Next run").AddComponent<TimeScaleManager>();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(TimeScaleManager::inst->timeScales.empty());
  // The debug overlay's speed control reaches the newest manager.
  DEBUGGER::setTimeScale(0.0f, "Debug");
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(Run_Clock, BossPeriodHoldsTheClockForAMinuteOrUntilTheBossDies) {
  Step(60);
  TimeManager::ActiveBossSpawnPeriod(true);
  const float held = clock->gameTime;
  // 47.9 seconds are 59.875 in-game ones, just short of 60; the 0.2 that follow make it 60.125,
  // and two more frames let the clock move again.
  StepSeconds(47.9);
  EXPECT_FLOAT_EQ(clock->gameTime, held) << "60 in-game seconds are 48 scaled ones";
  StepSeconds(0.2);
  Step(2);
  EXPECT_GT(clock->gameTime, held);

  TimeManager::ActiveBossSpawnPeriod(true);
  Step(10);
  // Read while the second period holds the clock, so the frame after the release must add exactly
  // one frame's in-game time to it.
  const float early = clock->gameTime;
  TimeManager::ActiveBossSpawnPeriod(false);
  Step(1);
  EXPECT_NEAR(clock->gameTime, early + kFrame * 1.25, 1e-4) << "the clock runs again the next frame";
}

TEST_F(Run_Clock, ArenaBarCountsAThousandKillsThenStaysFull) {
  auto& player = engine::GameObject::Create("Player");
  auto& statics = player.AddComponent<PlayerStaticData>();
  // Kills from before the arena: the bar must start at 0 all the same, so the count begins at
  // entry.
  statics.kills = 40;
  Step(30);
  int entered = 0;
  TimeManager::OnEnterColosseum.Subscribe([&] { ++entered; });
  TimeManager::EnterColosseum();
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(TimeManager::InColosseum());
  EXPECT_EQ(BarWidth(), 0.0f);
  const float stopped = clock->gameTime;
  for (int i = 0; i < 999; ++i) PlayerStaticData::GetAKill();
  // 999 kills would be 311.688 of 312, and the width is cut to a whole number, so the bar is full
  // only at the thousandth.
  EXPECT_EQ(BarWidth(), 311.0f);
  PlayerStaticData::GetAKill();
  EXPECT_EQ(BarWidth(), 312.0f);
  statics.kills = 2000;  // whatever comes later, the counter has stopped listening
  PlayerStaticData::GetAKill();
  EXPECT_EQ(BarWidth(), 312.0f);
  Step(30);
  EXPECT_EQ(clock->gameTime, stopped) << "the arena stops the clock for good";
}

TEST_F(Run_Clock, FrameRateIsSampledInTheSecondHalfOnly) {
  float rate = 0;
  clock->gameTime = 239.0f;
  // Ten frames leave the clock short of 240, the middle of the 480 seconds, so there is no sample
  // yet: the call returns false and sets the rate to -1.
  Step(10);
  EXPECT_FALSE(TimeManager::TryGetAvarageFrameRate(rate));
  EXPECT_EQ(rate, -1.0f);
  clock->gameTime = 240.0f;
  Step(60);
  ASSERT_TRUE(TimeManager::TryGetAvarageFrameRate(rate));
  EXPECT_NEAR(rate, 60.0f, 0.5f);
}

}  // namespace
