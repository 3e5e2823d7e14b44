/*
 * Assembles the platform services for a session in a window, and adapts the desktop's clipboard
 * and browser to the platform interfaces. Failures there are logged as warnings and not thrown, so
 * the game plays on.
 */
#include "common/WindowServices.h"

#include <filesystem>

#include "backend/sdl/SdlDesktop.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "platform/window/WindowAdScreen.h"
#include "platform/window/WindowConsentForm.h"

namespace app {

void DesktopClipboard::SetText(const std::string& text) {
  std::string error;
  if (!backend::sdl::SetClipboardText(text, &error)) engine::Debug::LogWarning("clipboard: " + error);
}

std::string DesktopClipboard::GetText() const { return backend::sdl::ClipboardText(); }

bool DesktopLinkOpener::DoOpen(const std::string& url) {
  std::string error;
  if (backend::sdl::OpenUrl(url, &error)) return true;
  engine::Debug::LogWarning("cannot open " + url + ": " + error);
  return false;
}

platform::ServiceSet MakeWindowServices(platform::LocalServiceOptions options) {
  namespace fs = std::filesystem;
  // Settings come first because the ad screen below reads its watch time from them. Anything the
  // caller has already supplied is kept.
  if (!options.settings) {
    const fs::path dir = options.folder.empty() ? fs::path(engine::Application::persistentDataPath()) / "services"
                                                : options.folder;
    options.settings = platform::PlatformSettings::Load(dir / "settings.json");
  }
  if (!options.consentForm) options.consentForm = std::make_shared<platform::WindowConsentForm>();
  if (!options.adScreen) options.adScreen = std::make_shared<platform::WindowAdScreen>(options.settings->adWatchSeconds);
  platform::ServiceSet set = platform::MakeLocalServices(options);
  // Set after MakeLocalServices, so that these two take the place of whatever clipboard and link
  // opener the set came with.
  set.clipboard = std::make_unique<DesktopClipboard>();
  set.links = std::make_unique<DesktopLinkOpener>();
  return set;
}

}  // namespace app
