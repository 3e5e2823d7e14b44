/*
 * Connects the settings page to InGameSettings, the audio, the consent manager and the save
 * record. The toggles flip a flag in InGameSettings first and then refresh what depends on it;
 * nothing is written to the record until SaveData is called. Widget references are tested before
 * use, so a page with parts missing still works.
 */
#include "game/shell/settings/Settings.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/services/PrivacyManager.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/shell/ui/UIAnimator.h"
#include "platform/Services.h"

void Settings::Show() {
  BaseAudioManager::PlayButtonSound();
  if (engine::CanvasGroup* g = group.get()) UIAnimator::AnimateUIIn(*g, 0.0f);
  if (engine::GameObject* page = all.get()) page->SetActive(true);
  TogglePage(true);
  // Read at each opening, because the sign-in may finish after the page was built.
  if (engine::Text* id = playerID.get()) id->text = FirebaseManager::UserID();
  // Without notification, since a plain change would run the switch's listener and so
  // UpdateFirebaseConsent.
  if (engine::Toggle* t = analyticsSwitch.get()) t->SetIsOnWithoutNotify(PrivacyManager::AnalyticsConsent());
  ShowMarks();
}

void Settings::Close() {
  BaseAudioManager::PlayCloseSound();
  // The callback holds its own reference to the page object instead of `this`, so it does not
  // depend on this component being alive when the animation ends. Until then the page stays
  // active; without a group it is hidden at once.
  engine::Ref<engine::GameObject> page = all;
  if (engine::CanvasGroup* g = group.get()) {
    UIAnimator::AnimateUIOut(*g, 0.0f, [page] {
      if (engine::GameObject* p = page.get()) p->SetActive(false);
    });
  } else if (engine::GameObject* p = page.get()) {
    p->SetActive(false);
  }
}

void Settings::TogglePage(bool isSettings) {
  if (engine::GameObject* p = settings.get()) p->SetActive(isSettings);
  if (engine::GameObject* p = socials.get()) p->SetActive(!isSettings);
  if (engine::Image* i = settingsImage.get()) i->color = isSettings ? selected : desecelected;
  if (engine::Image* i = socialImage.get()) i->color = isSettings ? desecelected : selected;
}

void Settings::ToggleMusic() {
  InGameSettings::playMusic = !InGameSettings::playMusic;
  ShowMarks();
  BaseAudioManager::UpdateMusicAndSFX();
}

void Settings::ToggleSFX() {
  InGameSettings::playSFX = !InGameSettings::playSFX;
  ShowMarks();
  BaseAudioManager::UpdateMusicAndSFX();
}

void Settings::ToggleVibrations() {
  DEBUGGER::UpdateShowIndex();
  InGameSettings::vibrations = !InGameSettings::vibrations;
  ShowMarks();
}

void Settings::UpdateFirebaseConsent(bool consent) {
  PrivacyManager::SetAnalyticsConsent(consent);
  // Shows what was kept, not what was asked for. Switched on before the suite has started, the
  // consent stays false and the switch goes back to off. Notifying here would call this method
  // again.
  if (engine::Toggle* t = analyticsSwitch.get()) t->SetIsOnWithoutNotify(PrivacyManager::AnalyticsConsent());
}

void Settings::CopyPlayerID() {
  const engine::Text* id = playerID.get();
  // Copies the text on display, which Show filled in.
  if (auto& clipboard = platform::Services::Get().clipboard; clipboard && id) clipboard->SetText(id->text);
}

void Settings::LoadData(const Base::SaveFile& file) {
  const MiscSave& misc = file.miscSaveFile;
  InGameSettings::playMusic = misc.playMusic;
  InGameSettings::playSFX = misc.playSFX;
  InGameSettings::showDamageText = misc.showDamageText;
  InGameSettings::vibrations = misc.vibrations;
  InGameSettings::joystick = misc.joystick;
  InGameSettings::speed100 = misc.speed100;
  InGameSettings::performanceMode = misc.performanceMode;
  InGameSettings::hardMode = misc.hardMode;
  // Audio and marks are refreshed after all flags are in place, so they match the loaded record.
  BaseAudioManager::UpdateMusicAndSFX();
  ShowMarks();
}

// misc.joystick is left alone, so the record keeps the value it came with.
void Settings::SaveData(Base::SaveFile& file) {
  MiscSave& misc = file.miscSaveFile;
  misc.playMusic = InGameSettings::playMusic;
  misc.playSFX = InGameSettings::playSFX;
  misc.showDamageText = InGameSettings::showDamageText;
  misc.vibrations = InGameSettings::vibrations;
  misc.performanceMode = InGameSettings::performanceMode;
  misc.speed100 = InGameSettings::speed100;
  misc.hardMode = InGameSettings::hardMode;
}

// The analytics switch is not handled here, as its toggle has its own graphic.
void Settings::ShowMarks() {
  if (engine::GameObject* m = musicLabel.get()) m->SetActive(InGameSettings::playMusic);
  if (engine::GameObject* m = sfxLabel.get()) m->SetActive(InGameSettings::playSFX);
  if (engine::GameObject* m = vibrationsLabel.get()) m->SetActive(InGameSettings::vibrations);
}
