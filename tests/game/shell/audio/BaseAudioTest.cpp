/*
 * Plays the base's music and ambience on real audio sources and checks which source is heard,
 * where it stands and who survives. The two music tracks run at the same time and only their mute
 * flags are swapped, so a change of scene keeps both positions. Music manager and world ambience
 * are single instances reached through a static inst, and a second copy removes itself. Tests
 * therefore watch objects through Ref, which turns false on destruction, and step the engine
 * before they look, because destruction and start-up take effect in a frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/TempAssetDir.h"
#include "engine/scene/Prefab.h"
#include "game/shell/audio/BaseAmbient.h"
#include "game/shell/audio/BaseMusicManager.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/world/WorldAmbience.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioSource;

// A music player on clips of its own: the base track 10 s long, the map track 16 s.
class Shell_BaseMusic : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<engine::testing::TempAssetDir>();
    // Camp and Map are generated tones, while Broken names a sound file and so depends on the
    // decoder a test installs.
    assets_->Write("Audio/Camp.json", R"({"length": 10, "tone": {"frequency": 220}})");
    assets_->Write("Audio/Map.json", R"({"length": 16, "tone": {"frequency": 330}})");
    assets_->Write("Audio/Broken.json", R"({"file": "Audio/broken.ogg", "length": 12})");
    DEBUGGER::Create();  // debug lines reach the log
  }
  void TearDown() override {
    // The decoder is static and would carry over into later tests. The asset directory goes last,
    // once the engine that loads from it has been torn down.
    engine::AudioClip::SetDecoder(nullptr);
    EngineTest::TearDown();
    assets_.reset();
  }
  // A player as the base scene builds one, with its sources already set when it wakes.
  static BaseMusicManager& Player(std::string baseClip = "Camp", std::string mapClip = "Map") {
    // Building through a prefab lets the sources be assigned after AddComponent and still be in
    // place when the manager wakes.
    const engine::Prefab player{"Music", [baseClip, mapClip](engine::GameObject& go) {
                                  auto make = [&](const std::string& clip) {
                                    auto& s = go.AddComponent<AudioSource>();
                                    s.SetClip(clip);
                                    s.SetLoop(true);
                                    s.SetPlayOnAwake(false);
                                    return &s;
                                  };
                                  AudioSource* bas = make(baseClip);
                                  AudioSource* map = make(mapClip);
                                  auto& filter = go.AddComponent<engine::AudioLowPassFilter>();
                                  // The filter starts disabled, so the first muffle switch has
                                  // something to turn on.
                                  filter.SetEnabled(false);
                                  auto& m = go.AddComponent<BaseMusicManager>();
                                  m.bas = bas;
                                  m.worldmap = map;
                                  m.lowPass = &filter;
                                }};
    return *engine::Instantiate(player).GetComponent<BaseMusicManager>();
  }
  // A seed whose first draw of the player's coin is `lateStart`.
  static uint64_t SeedFor(bool lateStart) {
    // Tries seeds in turn until the first draw from the two values 0 and 1 fits; 0 stands for the
    // late start. The search uses up that draw, so the caller must set the seed again.
    for (uint64_t seed = 1;; ++seed) {
      engine::Random::InitState(seed);
      if ((engine::Random::Range(0, 2) == 0) == lateStart) return seed;
    }
  }

  std::unique_ptr<engine::testing::TempAssetDir> assets_;
};

TEST_F(Shell_BaseMusic, TheLateStartLiesInsideEveryTrack) {
  // The position is half the base length plus 20.25, wrapped at the clip's length. For 64 and 64
  // that is 32 + 20.25 = 52.25; for 30 and 30, 35.25 wraps to 5.25; for 64 and 40, 52.25 wraps to
  // 12.25. A length of 0 can't be wrapped and gives 0.
  const struct {
    float baseLength, clipLength, at;
  } cases[] = {
      {64.0f, 64.0f, 52.25f},  // the middle plus the offset
      {30.0f, 30.0f, 5.25f},   // a track shorter than twice the offset wraps
      {64.0f, 40.0f, 12.25f},  // the map track shorter than the base track
      {64.0f, 0.0f, 0.0f},     // a track that did not load
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(BaseMusicManager::LateStartPosition(c.baseLength, c.clipLength), c.at, 1e-4)
        << c.baseLength << " " << c.clipLength;
  }
}

TEST_F(Shell_BaseMusic, BothTracksStartTogetherAtTheBeginningOrTheWrappedLatePosition) {
  for (bool late : {true, false}) {
    SCOPED_TRACE(late ? "late start" : "from the beginning");
    const uint64_t seed = SeedFor(late);
    // Restores the generator to the point just before the coin is drawn.
    engine::Random::InitState(seed);
    BaseMusicManager& m = Player();
    Step();
    ASSERT_TRUE(m.bas->isPlaying());
    ASSERT_TRUE(m.worldmap->isPlaying());
    EXPECT_FALSE(m.bas->mute()) << "the base track is heard";
    EXPECT_TRUE(m.worldmap->mute());
    // The tracks have already moved on when they are read, so the tolerance is one frame plus a
    // small margin.
    const float frame = static_cast<float>(kFrame) + 0.02f;
    EXPECT_NEAR(m.bas->time(), late ? 5.25f : 0.0f, frame);     // (10 x 0.5 + 20.25) mod 10
    EXPECT_NEAR(m.worldmap->time(), late ? 9.25f : 0.0f, frame);  // the same, mod 16
    // The player must be gone before the next round, or the new one would find it and destroy
    // itself.
    engine::Destroy(m.gameObject());
    Step();
  }
}

TEST_F(Shell_BaseMusic, ATrackThatDoesNotLoadEndsTheWaitAndTheOtherPlays) {
  engine::AudioClip::SetDecoder([](const std::string&) -> std::optional<std::vector<float>> {
    // An engaged but empty result means that decoding worked and gave no samples, although the
    // asset states a length of 12.
    return std::vector<float>{};  // the file holds no sound
  });
  BaseMusicManager& m = Player("Camp", "Broken");
  // Leaves the player time to stop waiting for the broken track.
  StepSeconds(0.2);
  EXPECT_TRUE(m.bas->isPlaying());
  EXPECT_FALSE(m.worldmap->isPlaying());
  EXPECT_TRUE(log().Contains("has no track that loaded; the other plays alone"));
  EXPECT_EQ(log().Count(engine::LogType::Error), 0) << "a debug line, not an error";
}

TEST_F(Shell_BaseMusic, ASecondPlayerDestroysItselfAndTheFirstPlaysOn) {
  BaseMusicManager& first = Player();
  engine::Ref<BaseMusicManager> firstRef(&first);
  StepSeconds(1.0);
  const float before = first.bas->time();
  BaseMusicManager& second = Player();
  // The reference second dangles once the copy is destroyed, so only this Ref is read afterwards.
  engine::Ref<engine::GameObject> secondObject(&second.gameObject());
  StepSeconds(0.5);
  EXPECT_FALSE(secondObject);
  ASSERT_TRUE(firstRef);
  EXPECT_EQ(BaseMusicManager::inst.get(), firstRef.get());
  EXPECT_TRUE(first.bas->isPlaying());
  EXPECT_NEAR(first.bas->time(), before + 0.5f, 0.05f) << "no restart";
}

TEST_F(Shell_BaseMusic, TheCastleOrArchiveMuffleTurnsOnAndOffWithItsFlag) {
  BaseMusicManager& m = Player();
  Step();
  const struct {
    bool flag, filter;
    float volume;
  } steps[] = {{true, true, 0.5f}, {false, false, 1.0f}};
  // The first switch muffles by enabling the filter and halving the volume; the second undoes
  // both.
  for (const auto& s : steps) {
    BaseMusicManager::SwitchCastleOrArchive();
    EXPECT_EQ(m.inCastleOrArchives, s.flag);
    EXPECT_EQ(m.lowPass->enabled(), s.filter);
    EXPECT_EQ(m.bas->volume(), s.volume);
  }
  engine::Destroy(m.lowPass->gameObject().GetComponent<engine::AudioLowPassFilter>());
  // The filter is really gone only after this frame.
  Step();
  try {
    BaseMusicManager::SwitchCastleOrArchive();
    ADD_FAILURE() << "a missing filter is an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "True null Music (AudioSource)");
  }
  // The flag is flipped before the filter is looked up, so the exception leaves it at true
  // although nothing was muffled.
  EXPECT_TRUE(m.inCastleOrArchives) << "the flag stays flipped";
}

TEST_F(Shell_BaseMusic, MapAndResearchSwitchWhichTrackIsHeardAndPauseBoth) {
  BaseMusicManager& m = Player();
  StepSeconds(0.5);
  BaseMusicManager::SwitchScene();
  EXPECT_FALSE(m.inBase);
  EXPECT_TRUE(m.bas->mute());
  EXPECT_FALSE(m.worldmap->mute());
  BaseMusicManager::EnterMageTower(true);
  EXPECT_TRUE(m.bas->isPaused());
  EXPECT_TRUE(m.worldmap->isPaused());
  // Read while paused; the half second that follows must not move it.
  const float at = m.worldmap->time();
  StepSeconds(0.5);
  BaseMusicManager::EnterMageTower(false);
  EXPECT_TRUE(m.worldmap->isPlaying());
  EXPECT_NEAR(m.worldmap->time(), at, 1e-3) << "on from where it stood";
  BaseMusicManager::SwitchScene();
  EXPECT_FALSE(m.bas->mute());
  EXPECT_TRUE(m.worldmap->mute());
  engine::Ref<engine::GameObject> go(&m.gameObject());
  // Destroying the player also clears the static instance, so a later scene can build a new one.
  BaseMusicManager::DestroyOnPlay();
  Step();
  EXPECT_FALSE(go);
  EXPECT_FALSE(BaseMusicManager::inst);
}

using Shell_BaseAmbience = engine::testing::EngineTest;

TEST_F(Shell_BaseAmbience, OneOfTheTwoLoopsIsHeardAndTheMapsAmbienceEnds) {
  engine::Instantiate(WorldAmbience::Template());
  // A second handle on the same object, which shows its end even after inst has been cleared.
  engine::Ref<WorldAmbience> map = WorldAmbience::inst;
  ASSERT_TRUE(map);
  auto& go = engine::GameObject::Create("BaseAmbient");
  auto& base = go.AddComponent<AudioSource>();
  auto& castle = go.AddComponent<AudioSource>();
  // Starts with the base loop heard. The fields below are set before the first Step, in which the
  // component ends the map's ambience.
  castle.SetMute(true);
  auto& ambient = go.AddComponent<BaseAmbient>();
  ambient.baseAmbient = &base;
  ambient.castleAmbient = &castle;
  Step();
  EXPECT_FALSE(map) << "the base has its own ambience";
  const struct {
    int index;
    bool baseMuted, castleMuted;
  } cases[] = {{1, true, false}, {2, true, false}, {-1, true, false}, {0, false, true}};
  // Index 0 alone selects the base loop; every other value tried, -1 included, selects the castle.
  // The 0 comes last, so it has to turn the base loop back on.
  for (const auto& c : cases) {
    BaseAmbient::SetAmbient(c.index);
    EXPECT_EQ(base.mute(), c.baseMuted) << c.index;
    EXPECT_EQ(castle.mute(), c.castleMuted) << c.index;
  }
}

using World_AmbiencePlayer = engine::testing::EngineTest;

TEST_F(World_AmbiencePlayer, OnePlayerPlaysTheTutorialOrTheWorldClipAcrossSceneLoads) {
  engine::GameObject& first = engine::Instantiate(WorldAmbience::Template());
  engine::Ref<engine::GameObject> second(&engine::Instantiate(WorldAmbience::Template()));
  Step();
  EXPECT_FALSE(second) << "a second copy destroys itself";
  ASSERT_EQ(WorldAmbience::inst.get(), first.GetComponent<WorldAmbience>());
  // The persistent scene is what keeps the player alive across scene loads.
  EXPECT_TRUE(first.scene()->isPersistent());
  WorldAmbience::StartTutorialAmbience();
  const AudioSource& source = *WorldAmbience::inst->source;
  // Find returns the same clip object for the same name, so comparing addresses identifies the
  // clip.
  EXPECT_EQ(source.clip(), &engine::AudioClip::Find(WorldAmbience::kTutorialClip));
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(source.loop());
  WorldAmbience::StartAmbience();
  EXPECT_EQ(source.clip(), &engine::AudioClip::Find(WorldAmbience::kWorldClip));
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
