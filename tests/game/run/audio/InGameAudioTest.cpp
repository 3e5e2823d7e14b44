/*
 * Drives the sound and music managers frame by frame and checks what reaches their audio sources
 * and the "Main" mixer. Static calls such as PlaySFX, StartMusic and LowpassMusic go in; the tests
 * then read the two components the fixture made, the mixer's parameters and the log. The wanted
 * music level travels through the static Settings::AcctuallMusicVolume, which SetUp puts back
 * before either manager exists. Playback positions and filter sweeps advance with the stepped
 * frames, so a test can name the exact cutoff after a number of steps. The last test measures the
 * authored clips instead of the managers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "game/run/audio/InGameAudioData.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/run/RunFixture.h"
#include "game/shell/settings/Settings.h"
#include "game/world/WorldAmbience.h"

namespace {

using SFX = InGameAudioManager::SFX;

// Both sound managers as the run scene has them, started, with the authored content.
class Run_Audio : public run_testing::RunTest {
 protected:
  // The music level is static and can still hold what an earlier test left, so it is reset before
  // the managers are created. The closing step gives both components their first frame; the tests
  // rely on their sources and the mixer being set up by then.
  void SetUp() override {
    RunTest::SetUp();
    Settings::AcctuallMusicVolume = Settings::MusicVolume;
    audio = &engine::GameObject::Create("GameManagers").AddComponent<InGameAudioManager>();
    music = &engine::GameObject::Create("InGameMusicManager").AddComponent<InGameMusicManager>();
    Step();
  }
  void TearDown() override {
    Settings::AcctuallMusicVolume = Settings::MusicVolume;
    RunTest::TearDown();
  }
  // The fallback of 0 is also a level that tests expect (0 dB), so the expectation on GetFloat is
  // what tells a missing parameter from a real reading.
  static float Param(const char* name) {
    float v = 0.0f;
    EXPECT_TRUE(engine::AudioMixer::Find("Main")->GetFloat(name, v)) << name;
    return v;
  }
  engine::AudioSource& SourceOf(SFX kind) {
    const auto* entry = audio->Entry(kind);
    EXPECT_NE(entry, nullptr) << engine::EnumName(kind);
    return *entry->source;
  }
  // Null covers a disabled source as well as a stopped or paused one, so a test that needs to know
  // which must look at the source itself.
  const engine::AudioClip* Playing() const {
    return music->source->isActiveAndEnabled() && music->source->isPlaying() ? music->source->clip() : nullptr;
  }
  // One boss roll: the sweep runs out, then the last card brings the next phase.
  void BossRoll() {
    // The sweep ends by disabling the music source and Change enables it again, so Change has to
    // come after the sweep has run out.
    InGameMusicManager::StartBossRoller();
    StepSeconds(0.4);
    InGameMusicManager::Change();
  }

  InGameAudioManager* audio = nullptr;
  InGameMusicManager* music = nullptr;
};

TEST_F(Run_Audio, ManyHitsInAFrameSoundOnceAndTheNextFiveFramesLater) {
  engine::AudioSource& hit = SourceOf(SFX::OnEnemyHit);
  hit.SetClip(&engine::AudioClip::Find("Run/SFX/Magnet"));  // long enough to watch it restart
  for (int i = 0; i < 20; ++i) InGameAudioManager::PlaySFX(SFX::OnEnemyHit);
  EXPECT_TRUE(hit.isPlaying());
  // Twenty calls in one frame leave the counter at its full 5. After four steps the kind is still
  // blocked, and the fifth step frees it, which is why the steps below are split 4 and 1.
  EXPECT_EQ(audio->Entry(SFX::OnEnemyHit)->frameCounter, 5);
  Step(4);
  const float into = hit.time();
  EXPECT_GT(into, 0.05f);
  InGameAudioManager::PlaySFX(SFX::OnEnemyHit);
  // No step lies between the two readings, so exact equality is right: a restart would have put
  // the position back to 0.
  EXPECT_EQ(hit.time(), into) << "still cooling down: not restarted";
  Step(1);
  InGameAudioManager::PlaySFX(SFX::OnEnemyHit);
  EXPECT_EQ(hit.time(), 0.0f) << "five frames on it sounds again";

  // A kind without a cooldown restarts on every call.
  engine::AudioSource& ouch = SourceOf(SFX::OnPlayerHit);
  InGameAudioManager::PlaySFX(SFX::OnPlayerHit);
  // The position has to leave 0 first, or the restart below could not be told from a sound that
  // never moved.
  Step(2);
  ASSERT_GT(ouch.time(), 0.0f);
  InGameAudioManager::PlaySFX(SFX::OnPlayerHit);
  EXPECT_EQ(ouch.time(), 0.0f);
  EXPECT_EQ(audio->Entry(SFX::OnPlayerHit)->frameCounter, 0);
}

TEST_F(Run_Audio, EveryKindHasItsOwnSourceOnTheInterfaceGroup) {
  engine::AudioMixerGroup* ui = engine::AudioMixer::Find("Main")->FindGroup("UI");
  for (SFX kind : {SFX::OnEnemyHit, SFX::Xp, SFX::OnPlayerHit, SFX::BlessedSoul, SFX::Magnet, SFX::MegaCrit, SFX::Chicken}) {
    engine::AudioSource& s = SourceOf(kind);
    EXPECT_EQ(s.outputAudioMixerGroup(), ui) << engine::EnumName(kind);
    EXPECT_FALSE(s.playOnAwake());
    // Comparing addresses proves that it is the very same object, not just one with the same name.
    EXPECT_EQ(&s.gameObject(), &audio->clickSource->gameObject()) << "all on the \"SfxPlayer\" child";
  }
  EXPECT_EQ(audio->clickSource->gameObject().name(), "SfxPlayer");
  EXPECT_EQ(InGameAudioManager::SpellGroup(), engine::AudioMixer::Find("Main")->FindGroup("Spell"));
  EXPECT_TRUE(InGameAudioManager::PlayAudio());

  InGameAudioManager::Button(true);
  EXPECT_EQ(audio->clickSource->clip(), audio->clickClip);
  EXPECT_TRUE(audio->clickSource->isPlaying());
  audio->ClickSound(false);
  EXPECT_EQ(audio->clickSource->clip(), audio->closeClip);
}

TEST_F(Run_Audio, TheFirstEntryOfAKindWinsAndWithoutAudioNothingIsMade) {
  auto& go = engine::GameObject::Create("Other");
  // The component is added to an inactive object so that its entries can be filled in before
  // activation builds the sources from them.
  go.SetActive(false);
  auto& other = go.AddComponent<InGameAudioManager>();
  InGameAudioManager::SFXAudioSource first, second;
  first.sfxType = second.sfxType = SFX::Xp;
  first.clip = &engine::AudioClip::Find("Run/SFX/Chicken");
  second.clip = &engine::AudioClip::Find("Run/SFX/Magnet");
  other.SFXAudios = {first, second};
  go.SetActive(true);
  EXPECT_EQ(other.Entry(SFX::Xp)->source->clip(), &engine::AudioClip::Find("Run/SFX/Chicken"));
  EXPECT_EQ(other.Entry(SFX::Magnet), nullptr);
  engine::Debug::SetEcho(false);
  // The fixture's own manager does have a Magnet entry, so the warning shows that the static calls
  // now reach the manager activated last. Two calls are made to prove that the second one stays
  // quiet.
  InGameAudioManager::PlaySFX(SFX::Magnet);
  InGameAudioManager::PlaySFX(SFX::Magnet);
  engine::Debug::SetEcho(true);
  int warnings = 0;
  // Each match adds 1 to the count; other messages in the log add 0.
  for (const auto& e : log().entries()) warnings += e.message.find("no sound configured for Magnet") != std::string::npos;
  EXPECT_EQ(warnings, 1) << "a missing kind is reported once and plays nothing";

  auto& silentGo = engine::GameObject::Create("Silent");
  silentGo.SetActive(false);
  auto& silent = silentGo.AddComponent<InGameAudioManager>();
  // Like the entries above, the flag must be set before activation, because that is when the
  // "SfxPlayer" child would be made.
  silent.playAudio = false;
  silentGo.SetActive(true);
  EXPECT_TRUE(silentGo.transform().childCount() == 0) << "no \"SfxPlayer\"";
  EXPECT_EQ(silent.Entry(SFX::Xp), nullptr);
  EXPECT_FALSE(InGameAudioManager::PlayAudio());
  InGameAudioManager::PlaySFX(SFX::Xp);
  InGameAudioManager::Button(true);  // no click source: nothing, no failure
}

TEST_F(Run_Audio, TheSettingsSetTheMixersVolumes) {
  struct Case {
    bool sfx, music;
    float actual;
    float sfxDb, musicDb;
  };
  // A switch that is off gives -80 dB whatever the level: the third case has a level of -2 but
  // expects -80 for music. With music on, the level passes through unchanged, while sound effects
  // know only 0 and -80.
  const Case cases[] = {
      {true, true, -2.0f, 0.0f, -2.0f},
      {false, true, -2.0f, -80.0f, -2.0f},
      {true, false, -2.0f, 0.0f, -80.0f},
      {true, true, 0.0f, 0.0f, 0.0f},
      {false, false, 0.0f, -80.0f, -80.0f},
  };
  for (const Case& c : cases) {
    InGameSettings::playSFX = c.sfx;
    InGameSettings::playMusic = c.music;
    Settings::AcctuallMusicVolume = c.actual;
    audio->UpdateMusicAndSFX();
    EXPECT_EQ(Param("SFXVolume"), c.sfxDb);
    EXPECT_EQ(Param("MusicVolume"), c.musicDb);
  }
}

TEST_F(Run_Audio, MusicPhasesFollowTheRunFromTheFirstLevelUpToTheFinalRoll) {
  EXPECT_EQ(Settings::AcctuallMusicVolume, -2.0f) << "set when the scene starts";
  EXPECT_EQ(Param("MusicVolume"), -2.0f);
  EXPECT_EQ(Playing(), nullptr) << "silent until the first level-up closes";
  // Returns the address of the found clip, so a phase is compared with Playing() by identity
  // rather than by name.
  const auto& clip = [](const char* name) { return &engine::AudioClip::Find(name); };

  // Game time 0: the first choice closes; 120, 240, 360: the boss rolls.
  struct Phase {
    const char* when;
    const engine::AudioClip* clip;
    int index;
    float musicDb;
  };
  // The index counts the phases begun so far. The first three play at -2 dB, and the final one
  // raises the music to 0 dB.
  const Phase phases[] = {
      {"first level-up", clip("Run/Music/Early"), 1, -2.0f},
      {"first boss roll, 120 s", clip("Run/Music/Mid"), 2, -2.0f},
      {"second boss roll, 240 s", clip("Run/Music/Late"), 3, -2.0f},
      {"third boss roll, 360 s", clip("Run/Music/Final"), 4, 0.0f},
  };
  for (const Phase& p : phases) {
    SCOPED_TRACE(p.when);
    // Only the first phase begins through StartMusic; the later ones need a complete boss roll.
    if (p.index == 1) InGameMusicManager::StartMusic();
    else BossRoll();
    EXPECT_EQ(Playing(), p.clip);
    EXPECT_TRUE(music->source->loop());
    EXPECT_EQ(music->musicIndex, p.index);
    EXPECT_EQ(Param("MusicVolume"), p.musicDb);
    InGameMusicManager::StartMusic();  // later level-ups change nothing
    EXPECT_EQ(music->musicIndex, p.index);
  }

  // The echo is off just for the roll that is expected to warn; the message still lands in the
  // log, where it is looked up below.
  engine::Debug::SetEcho(false);
  BossRoll();
  engine::Debug::SetEcho(true);
  EXPECT_EQ(music->musicIndex, 4) << "a fourth roll has no phase to begin";
  EXPECT_TRUE(log().Contains("no music phase after the final one", engine::LogType::Warning));

  InGameMusicManager::PlayColosseum();
  EXPECT_EQ(Playing(), clip("Run/Music/Colosseum"));
}

TEST_F(Run_Audio, MusicOffStaysOffWhateverThePhase) {
  InGameSettings::playMusic = false;
  audio->UpdateMusicAndSFX();
  InGameMusicManager::StartMusic();
  // Three rolls after StartMusic reach the final phase, the one that raises the level from -2 to
  // 0. The stored level follows it while the mixer stays at -80.
  for (int roll = 0; roll < 3; ++roll) {
    BossRoll();
    EXPECT_EQ(Param("MusicVolume"), -80.0f);
  }
  EXPECT_EQ(Settings::AcctuallMusicVolume, 0.0f) << "the level is kept for when music comes back on";
}

TEST_F(Run_Audio, TheBossRollSweepsDownSoundsTheFanfareAndFallsSilentEvenWhilePaused) {
  InGameMusicManager::StartMusic();
  // With game time stopped, the sweep can only move on if it runs on real time.
  engine::Time::SetTimeScale(0.0f);
  InGameMusicManager::StartBossRoller();
  EXPECT_TRUE(music->lowPass->enabled());
  EXPECT_EQ(music->lowPass->cutoffFrequency(), 12000.0f);
  // The whole sweep takes 20 steps, so one step is 0.05 of u. Ten steps give 12000 * (1 - 0.5) =
  // 6000.
  Step(10);  // u = 0.5: s = 0.5
  EXPECT_NEAR(music->lowPass->cutoffFrequency(), 6000.0f, 1.0f);
  Step(5);  // u = 0.75
  // Checking at 15 and again at 16 steps pins the start of the fanfare between u = 0.75 and u =
  // 0.8.
  EXPECT_FALSE(music->fanfar->isPlaying());
  Step(1);  // u = 0.8
  EXPECT_TRUE(music->fanfar->isPlaying());
  EXPECT_FALSE(music->fanfar->outputAudioMixerGroup() == nullptr);
  Step(4);  // u = 1
  EXPECT_FALSE(music->lowPass->enabled());
  EXPECT_FALSE(music->source->enabled()) << "silent until the roll's last card";
  EXPECT_EQ(Playing(), nullptr);
  InGameMusicManager::Change();
  EXPECT_TRUE(music->source->enabled());
  EXPECT_NE(Playing(), nullptr);
}

TEST_F(Run_Audio, TheLowPassHoldsWhileAnyKeyIsOpen) {
  engine::AudioLowPassFilter& filter = *music->lowPass;
  EXPECT_FALSE(filter.enabled());
  InGameMusicManager::LowpassMusic(true, "upgrade");
  EXPECT_TRUE(filter.enabled());
  // This sweep takes 12 steps, and its midpoint is (12000 + 1000) / 2 = 6500.
  Step(6);  // u = 0.5: halfway between 12000 and 1000
  EXPECT_NEAR(filter.cutoffFrequency(), 6500.0f, 1.0f);
  Step(6);
  EXPECT_EQ(filter.cutoffFrequency(), 1000.0f);

  // The pause menu opens over the level-up screen, which then closes.
  InGameMusicManager::LowpassMusic(true, "pause");
  // The same key is opened twice on purpose: the list below holds it once, and a single close
  // further down is enough to release it.
  InGameMusicManager::LowpassMusic(true, "pause");
  InGameMusicManager::LowpassMusic(false, "upgrade");
  // Longer than a 12-step sweep, so an opening sweep started by mistake would have finished and
  // switched the filter off by now.
  Step(15);
  EXPECT_TRUE(filter.enabled()) << "the pause menu still holds it";
  EXPECT_EQ(filter.cutoffFrequency(), 1000.0f);
  EXPECT_EQ(music->lowPassers, std::vector<std::string>{"pause"});

  engine::Time::SetTimeScale(0.0f);  // sweeps run on real time
  InGameMusicManager::LowpassMusic(false, "pause");
  Step(6);
  EXPECT_NEAR(filter.cutoffFrequency(), 6500.0f, 1.0f);
  EXPECT_TRUE(filter.enabled());
  Step(6);
  EXPECT_FALSE(filter.enabled()) << "the last key closed: swept open and off";

  // Reopened while it sweeps open: it heads down again and stays on.
  InGameMusicManager::LowpassMusic(true, "pause");
  Step(12);
  InGameMusicManager::LowpassMusic(false, "pause");
  // Three of the twelve steps leave the opening sweep unfinished when the next key arrives. The 30
  // steps after it outlast both sweeps, so an old sweep still running would reach its end and turn
  // the filter off.
  Step(3);
  InGameMusicManager::LowpassMusic(true, "upgrade");
  Step(30);
  EXPECT_TRUE(filter.enabled());
  EXPECT_EQ(filter.cutoffFrequency(), 1000.0f);
}

TEST_F(Run_Audio, PausingAndTheEndOfTheRun) {
  InGameMusicManager::StartMusic();
  Step(3);
  InGameMusicManager::Pause(true);
  EXPECT_TRUE(music->source->isPaused());
  // Read after the pause, so the ten steps that follow must not move it.
  const float at = music->source->time();
  Step(10);
  EXPECT_EQ(music->source->time(), at);
  InGameMusicManager::Pause(false);
  EXPECT_TRUE(music->source->isPlaying());
  EXPECT_EQ(music->source->time(), at) << "goes on where it stopped";

  auto& ambienceGo = engine::GameObject::Create("WorldAmbience");
  ambienceGo.AddComponent<WorldAmbience>();
  // Set to the final phase's level first, so that the return to -2 at the end of the run can be
  // seen.
  Settings::AcctuallMusicVolume = 0.0f;
  InGameMusicManager::OnGameEnd(true);
  Step();
  EXPECT_FALSE(WorldAmbience::inst);
  EXPECT_EQ(Settings::AcctuallMusicVolume, -2.0f);
  EXPECT_EQ(Param("MusicVolume"), -2.0f);
  EXPECT_FALSE(music->source->isPlaying());
}

TEST_F(Run_Audio, EveryConfiguredSoundIsAuthoredAndFitForItsUse) {
  const auto* sfx = engine::Resources::Load<InGameAudioData>(InGameAudioData::kPath);
  const auto* tunes = engine::Resources::Load<InGameMusicData>(InGameMusicData::kPath);
  ASSERT_NE(sfx, nullptr);
  ASSERT_NE(tunes, nullptr);
  EXPECT_EQ(sfx->sfx.size(), 7u) << "one entry per kind";
  auto peak = [](const engine::AudioClip& c) {
    float p = 0;
    // Takes the absolute value, so a strong negative swing counts as much as a positive one.
    for (float v : c.data()->samples) p = std::max(p, std::fabs(v));
    return p;
  };
  // Each clip must peak between 0.05 and 0.6 and be no longer than the limit for its use: 0.6 s
  // for effects, 0.1 s for clicks, 2 s for the fanfare and 60 s for music.
  auto check = [&](const std::string& name, double maxSeconds) {
    SCOPED_TRACE(name);
    const engine::AudioClip& c = engine::AudioClip::Find(name);
    EXPECT_FALSE(c.generated()) << "an authored clip";
    EXPECT_LE(c.duration(), maxSeconds);
    EXPECT_GT(peak(c), 0.05f) << "audible";
    EXPECT_LT(peak(c), 0.6f) << "leaves headroom for many at once";
    EXPECT_LT(std::fabs(c.data()->samples.back()), 0.01f) << "ends in silence: no click when it stops or loops";
  };
  for (const auto& e : sfx->sfx) check(e.clip, 0.6);
  check(sfx->clickClip, 0.1);
  check(sfx->closeClip, 0.1);
  check(tunes->fanfare, 2.0);
  for (const auto* list : {&tunes->earlyGame, &tunes->midGame, &tunes->lateGame, &tunes->final}) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(list->empty());
    for (const auto& name : *list) check(name, 60.0);
  }
  check(tunes->colosseum, 60.0);
  // Anything logged up to here fails the test, with the message itself as the reason.
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

}  // namespace
