/*
 * Covers the player's settings from the static flags in InGameSettings to the page, the audio
 * mixer and the saved record. The orchestrator's LoadGame copies a record into the flags and the
 * page, and its SaveGame collects them again, except for the joystick. The page's toggles change
 * the same flags and pass the music and effects levels on to the mixer. Since the flags, statuses
 * and counters are static, tests put them in a known state first and the fixture resets them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/save/SaveFixture.h"
#include "game/shell/save/SaveParts.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/shell/services/PrivacyManager.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/settings/SettingsSocialsPage.h"
#include "game/shell/ui/ShellLayout.h"
#include "platform/fakes/FakeServices.h"

namespace {

using Status = ApplicationStatus::Status;
using Type = ApplicationStatus::Type;

TEST(Shell_Settings, FlagsStartAtTheValuesOfAPlayerWithoutSave) {
  // Both flags are first moved off their defaults, so that it takes Reset to bring them back.
  InGameSettings::speed100 = true;
  InGameSettings::playMusic = false;
  InGameSettings::Reset();
  EXPECT_TRUE(InGameSettings::playMusic);
  EXPECT_TRUE(InGameSettings::playSFX);
  EXPECT_TRUE(InGameSettings::showDamageText);
  EXPECT_TRUE(InGameSettings::vibrations);
  EXPECT_TRUE(InGameSettings::joystick);
  EXPECT_FALSE(InGameSettings::performanceMode);
  EXPECT_FALSE(InGameSettings::hardMode);
  // A new player's first save stores the process default (fast game speed), although a
  // fresh misc part holds normal speed.
  EXPECT_FALSE(InGameSettings::speed100);
  EXPECT_TRUE(MiscSave().speed100);
}

TEST(Shell_Settings, TheMusicLevelStartsAtTheOnLevel) {
  // Music that is on plays at -2 dB, a little below the effects at 0 dB. The mixer tests below
  // rely on both numbers.
  EXPECT_EQ(Settings::AcctuallMusicVolume, -2.0f);
  EXPECT_EQ(Settings::MusicVolume, -2.0f);
  EXPECT_EQ(Settings::SFXVolume, 0.0f);
}

// The settings page as the base camp builds it, with the base's interface sounds and mixer,
// an orchestrator beside it and the platform fakes.
class Shell_SettingsPage : public savetest::SaveTest {
 protected:
  // The fakes go in before any component is created, and the page is built last, when the audio
  // manager and the orchestrator it works with exist. The final step gives the new components
  // their first frame.
  void SetUp() override {
    SaveTest::SetUp();
    fakes = platform::FakeServices::Install();
    FirebaseManager::Reset();
    auto& audio = engine::GameObject::Create("BaseAudioManager").AddComponent<BaseAudioManager>();
    audio.mixer = engine::AudioMixer::Find("Main");
    ASSERT_TRUE(audio.mixer);
    orchestrator = &engine::GameObject::Create("Orchestrator").AddComponent<Base::DataPersistanceManager>();
    page = &Settings::Build(ShellLayout::BuildCanvas("Settings Canvas", 30));
    Step();
  }
  // The scene is torn down while the fakes are still installed, and the platform goes last.
  // Resetting the flags matters to the next test, because a new player's save stores whatever they
  // hold.
  void TearDown() override {
    SaveTest::TearDown();
    FirebaseManager::Reset();
    InGameSettings::Reset();
    platform::Services::Uninstall();
  }
  static float Mixer(const char* parameter) {
    // No test sets a level of 99, so a parameter the mixer does not know cannot pass for a real
    // reading.
    float v = 99.0f;
    EXPECT_TRUE(engine::AudioMixer::Find("Main")->GetFloat(parameter, v));
    return v;
  }
  // The first visit's record written and read back, as the next start finds it.
  MiscSave SavedMisc() {
    // The record goes through the local save and back, so the flags checked are those that were
    // really written. If nothing can be read, the caller gets a default record and the failed
    // expectation tells why.
    EXPECT_TRUE(orchestrator->SaveGame());
    auto back = SaveFileCollector::LoadLocal();
    EXPECT_TRUE(back);
    return back ? back->miscSaveFile : MiscSave();
  }

  platform::FakeServices fakes;
  // Plain pointers, as the scene owns both objects; they are valid until TearDown.
  Base::DataPersistanceManager* orchestrator = nullptr;
  Settings* page = nullptr;
};

TEST_F(Shell_SettingsPage, LoadsEightFlagsAndStoresSevenTheJoystickStaysAsStored) {
  Base::SaveFile stored;
  // A reference into the record, so the assignments below change stored itself. Each flag gets the
  // opposite of its process default, which shows that all eight were loaded.
  SettingFlags& f = stored.miscSaveFile;
  f.playMusic = f.playSFX = f.showDamageText = f.vibrations = f.joystick = false;
  f.speed100 = f.performanceMode = f.hardMode = true;
  orchestrator->LoadGame(std::make_unique<Base::SaveFile>(stored));
  for (bool flag : {InGameSettings::playMusic, InGameSettings::playSFX, InGameSettings::showDamageText,
                    InGameSettings::vibrations, InGameSettings::joystick}) {
    EXPECT_FALSE(flag);
  }
  for (bool flag : {InGameSettings::speed100, InGameSettings::performanceMode, InGameSettings::hardMode}) EXPECT_TRUE(flag);
  EXPECT_FALSE(page->musicLabel->activeSelf());
  EXPECT_FALSE(page->sfxLabel->activeSelf());
  EXPECT_FALSE(page->vibrationsLabel->activeSelf());
  EXPECT_EQ(Mixer("MusicVolume"), BaseAudioManager::kOff);

  // The visit changes every flag back (a run's joystick switch among them).
  InGameSettings::Reset();
  // Reset leaves speed100 false, so it is set back to the record's value by hand. The other seven
  // flags now differ from the record, and of those only the joystick must come back as it was
  // stored.
  InGameSettings::speed100 = true;
  const MiscSave saved = SavedMisc();
  EXPECT_TRUE(saved.playMusic);
  EXPECT_TRUE(saved.playSFX);
  EXPECT_TRUE(saved.showDamageText);
  EXPECT_TRUE(saved.vibrations);
  EXPECT_TRUE(saved.speed100);
  EXPECT_FALSE(saved.performanceMode);
  EXPECT_FALSE(saved.hardMode);
  EXPECT_FALSE(saved.joystick) << "only the run results store the joystick";
}

TEST_F(Shell_SettingsPage, ANewPlayersFirstSaveStoresTheFastGameSpeed) {
  // Null stands for a player without a save. The flags then keep their process defaults, and
  // speed100 is saved as false, over the true of a fresh MiscSave.
  orchestrator->LoadGame(nullptr);
  EXPECT_FALSE(SavedMisc().speed100);
}

TEST_F(Shell_SettingsPage, TheMixerFollowsTheMusicAndEffectsSwitches) {
  const struct {
    // All four combinations are tried to show that each switch moves its own level alone. Off is
    // -80 dB for both.
    bool sfx, music;
    float sfxDb, musicDb;
  } cases[] = {{true, true, 0.0f, -2.0f}, {false, true, -80.0f, -2.0f}, {true, false, 0.0f, -80.0f}, {false, false, -80.0f, -80.0f}};
  for (const auto& c : cases) {
    InGameSettings::playSFX = c.sfx;
    InGameSettings::playMusic = c.music;
    // Setting the flags does not reach the mixer by itself; this call carries them over.
    BaseAudioManager::UpdateMusicAndSFX();
    EXPECT_EQ(Mixer("SFXVolume"), c.sfxDb) << c.sfx << c.music;
    EXPECT_EQ(Mixer("MusicVolume"), c.musicDb) << c.sfx << c.music;
  }
}

TEST_F(Shell_SettingsPage, TogglingMusicTwiceLeavesItAtItsLevel) {
  // The toggle flips the current flag, so the test needs music to be on at the start. The second
  // toggle has to return to -2 dB, not to 0 dB.
  InGameSettings::Reset();
  page->ToggleMusic();
  EXPECT_EQ(Mixer("MusicVolume"), -80.0f);
  EXPECT_FALSE(page->musicLabel->activeSelf());
  page->ToggleMusic();
  EXPECT_EQ(Mixer("MusicVolume"), -2.0f);
  EXPECT_TRUE(page->musicLabel->activeSelf());
  EXPECT_TRUE(InGameSettings::playMusic);
}

TEST_F(Shell_SettingsPage, TheVibrationSwitchCountsTowardTheDebugUnlock) {
  // The count is static and may hold presses from elsewhere. Switching off and switching on each
  // add one, so two presses give 2 and leave vibrations as they were.
  DEBUGGER::ShowIndex = 0;
  page->ToggleVibrations();
  page->ToggleVibrations();
  EXPECT_EQ(DEBUGGER::ShowIndex, 2);
  EXPECT_TRUE(InGameSettings::vibrations);
}

TEST_F(Shell_SettingsPage, TheAnalyticsSwitchDoesNothingBeforeTheSuiteStarts) {
  ApplicationStatus::SetStatus(Type::Firebase, Status::NotCompleted);
  page->Show();
  // Changing the switch runs its handler just as a tap would. The consent is refused because the
  // suite has not started, and the switch then falls back to off by itself.
  page->analyticsSwitch->SetIsOn(true);
  EXPECT_FALSE(PrivacyManager::AnalyticsConsent());
  EXPECT_FALSE(fakes.analytics->collectionEnabled());
  EXPECT_FALSE(page->analyticsSwitch->isOn()) << "it shows what the consent manager kept";

  ApplicationStatus::SetStatus(Type::Firebase, Status::Success);
  page->analyticsSwitch->SetIsOn(true);
  EXPECT_TRUE(PrivacyManager::AnalyticsConsent());
  EXPECT_TRUE(fakes.analytics->collectionEnabled());
  EXPECT_TRUE(page->analyticsSwitch->isOn());
}

TEST_F(Shell_SettingsPage, ThePlayersIdIsShownAndCopiedToTheClipboard) {
  // This fixture does not sign in, so the test does it here; half a second is enough for the fakes
  // to answer.
  ApplicationStatus::isConnected = true;
  FirebaseManager::InitAll();
  StepSeconds(0.5);
  // Without an id, the comparisons below would match one empty text with another and prove
  // nothing.
  ASSERT_FALSE(FirebaseManager::UserID().empty());
  page->Show();
  EXPECT_TRUE(page->all->activeSelf());
  EXPECT_EQ(page->playerID->text, FirebaseManager::UserID());
  page->CopyPlayerID();
  EXPECT_EQ(fakes.clipboard->GetText(), FirebaseManager::UserID());
}

TEST_F(Shell_SettingsPage, TheTabsShowOnePageAndMarkTheirButton) {
  // Starting with the socials page makes the second pass switch back, so both directions are
  // tried.
  for (bool isSettings : {false, true}) {
    page->TogglePage(isSettings);
    EXPECT_EQ(page->settings->activeSelf(), isSettings);
    EXPECT_EQ(page->socials->activeSelf(), !isSettings);
    EXPECT_EQ(page->settingsImage->color, isSettings ? page->selected : page->desecelected);
    EXPECT_EQ(page->socialImage->color, isSettings ? page->desecelected : page->selected);
  }
}

TEST_F(Shell_SettingsPage, TheLinksOpenTheBuildsAddressesThroughTheApplication) {
  // The links are a component of their own on the same object as the page.
  auto* links = page->GetComponent<SettingsSocialsPage>();
  ASSERT_TRUE(links);
  links->Youtube();
  links->Discord();
  links->Review();
  // Must hold before the entries are read by index. They are kept in the order of the calls: video
  // channel, chat group, store page.
  ASSERT_EQ(fakes.links->opened.size(), 3u);
  EXPECT_EQ(fakes.links->opened[0], SettingsSocialsPage::VideoChannel());
  EXPECT_EQ(fakes.links->opened[1], SettingsSocialsPage::ChatGroup());
  EXPECT_EQ(fakes.links->opened[2], SettingsSocialsPage::StorePage());
  for (const std::string& url : fakes.links->opened) EXPECT_EQ(platform::LinkOpener::UrlProblem(url), "") << url;
}

TEST_F(Shell_SettingsPage, CloseHidesThePageOnceItHasFadedOut) {
  page->Show();
  // Lets the page finish appearing, so that the close starts from a fully shown page. Fading out
  // needs frames to pass, which is why the page is still active right after Close and gone half a
  // second later.
  StepSeconds(0.5);
  page->Close();
  EXPECT_TRUE(page->all->activeSelf()) << "still fading";
  StepSeconds(0.5);
  EXPECT_FALSE(page->all->activeSelf());
}

}  // namespace
