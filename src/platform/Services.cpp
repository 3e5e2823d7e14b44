/*
 * Assembles the local service implementations and holds the one set in use. MakeLocalServices
 * settles the folder and settings, fills in headless screens where none were given, and builds
 * each service after those it depends on. The installed set lives in one static pointer, which Get
 * fills on demand, Install replaces and Uninstall empties.
 */
#include "platform/Services.h"

#include "engine/app/Application.h"
#include "platform/ads/LocalAds.h"
#include "platform/ads/LocalConsent.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/cloud/LocalCloud.h"
#include "platform/database/LocalDatabase.h"
#include "platform/device/LocalDevice.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"

namespace platform {

namespace fs = std::filesystem;

ServiceSet MakeLocalServices(const LocalServiceOptions& options) {
  const fs::path dir =
      options.folder.empty() ? fs::path(engine::Application::persistentDataPath()) / "services" : options.folder;
  // Settings passed in by the caller win outright: settings.json is then not read at all.
  const PlatformSettings settings = options.settings ? *options.settings : PlatformSettings::Load(dir / "settings.json");

  ServiceSet set;
  std::shared_ptr<ConsentFormPresenter> form =
      options.consentForm ? options.consentForm : std::make_shared<HeadlessConsentForm>(settings.consentAnswer);
  std::shared_ptr<AdScreen> screen =
      options.adScreen ? options.adScreen : std::make_shared<HeadlessAdScreen>(settings.adWatchSeconds);

  LocalGameServicesOptions gameOptions;
  gameOptions.playerFile = dir / "player.json";
  // The game services and the sign-in stay in locals of their concrete types until the services
  // built on them exist. Moving the pointers into the set later does not move the objects, so
  // references to them stay valid.
  auto games = std::make_unique<LocalGameServices>(gameOptions);
  auto auth = std::make_unique<LocalCloudAuth>(*games);
  LocalDatabaseOptions dbOptions;
  dbOptions.file = dir / "database.json";
  dbOptions.readsFail = options.databaseReadsFail;
  set.database = std::make_unique<LocalDatabase>(dbOptions, *auth);
  // Moved only now because the database above still needed *auth; after the move the local pointer
  // is null.
  set.cloudAuth = std::move(auth);
  set.gameServices = std::move(games);
  set.cloudApp = std::make_unique<LocalCloudApp>();
  set.analytics = std::make_unique<LocalAnalytics>(dir / "analytics.jsonl");
  LocalRemoteConfigOptions configOptions;
  configOptions.overrideFile = dir / "remote_config.json";
  set.remoteConfig = std::make_unique<LocalRemoteConfig>(configOptions);
  set.crashLog = std::make_unique<LocalCrashLog>(dir / "crash.log");
  LocalConsentOptions consentOptions;
  consentOptions.choiceFile = dir / "consent.json";
  consentOptions.consentRequired = settings.consentRequired;
  set.consent = std::make_unique<LocalConsent>(consentOptions, form);
  set.ads = std::make_unique<LocalAds>(LocalAdsOptions{}, screen);
  set.engineServices = std::make_unique<LocalEngineServices>();
  set.haptics = std::make_unique<NoDeviceHaptics>();
  set.clipboard = std::make_unique<MemoryClipboard>();
  set.reachability = std::make_unique<SettingReachability>(settings.reachable);
  set.links = std::make_unique<HeadlessLinkOpener>();
  return set;
}

namespace {
// Created on first use, so it does not depend on the order in which other statics are initialised.
// It holds null until a set is installed.
std::unique_ptr<ServiceSet>& Current() {
  static std::unique_ptr<ServiceSet> current;
  return current;
}
}  // namespace

ServiceSet& Services::Get() {
  if (!Current()) Install(MakeLocalServices());
  return *Current();
}

void Services::Install(ServiceSet set) {
  Current() = std::make_unique<ServiceSet>(std::move(set));
  engine::Application::SetUrlOpener([](const std::string& url) {
    // The set is looked up on each call instead of being captured, so the opener follows a
    // replacement and returns false once the set has been dropped.
    auto& s = Current();
    return s && s->links && s->links->Open(url);
  });
}

void Services::Uninstall() { Current().reset(); }

bool Services::installed() { return Current() != nullptr; }

}  // namespace platform
