/*
 * Opens three links whose texts are fixed at compile time; a build may define the macros below,
 * and those it leaves out become empty strings. The button methods play the click sound and then
 * open their link.
 */
#include "game/shell/settings/SettingsSocialsPage.h"

#include "engine/app/Application.h"
#include "game/shell/audio/BaseAudioManager.h"

#ifndef EMBER_VIDEO_CHANNEL_URL
#define EMBER_VIDEO_CHANNEL_URL ""
#endif
#ifndef EMBER_CHAT_GROUP_URL
#define EMBER_CHAT_GROUP_URL ""
#endif
#ifndef EMBER_STORE_PAGE_URL
#define EMBER_STORE_PAGE_URL ""
#endif
#ifndef EMBER_APP_ID
#define EMBER_APP_ID ""
#endif

const std::string& SettingsSocialsPage::VideoChannel() {
  static const std::string url = EMBER_VIDEO_CHANNEL_URL;
  return url;
}

const std::string& SettingsSocialsPage::ChatGroup() {
  static const std::string url = EMBER_CHAT_GROUP_URL;
  return url;
}

const std::string& SettingsSocialsPage::StorePage() {
  // The id is appended with nothing in between, so the page text must bring any separator itself.
  // The string is built once, on the first call, and the reference stays valid afterwards.
  static const std::string url = std::string(EMBER_STORE_PAGE_URL) + EMBER_APP_ID;
  return url;
}

void SettingsSocialsPage::Youtube() {
  BaseAudioManager::PlayButtonSound();
  engine::Application::OpenURL(VideoChannel());
}

void SettingsSocialsPage::Discord() {
  BaseAudioManager::PlayButtonSound();
  engine::Application::OpenURL(ChatGroup());
}

void SettingsSocialsPage::Review() {
  BaseAudioManager::PlayButtonSound();
  engine::Application::OpenURL(StorePage());
}
