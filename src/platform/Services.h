#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/PlatformSettings.h"
#include "platform/ads/Ads.h"
#include "platform/ads/Consent.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/EngineServices.h"
#include "platform/cloud/CloudApp.h"
#include "platform/cloud/CloudAuth.h"
#include "platform/cloud/CrashLog.h"
#include "platform/database/RealtimeDatabase.h"
#include "platform/device/Device.h"
#include "platform/gameservices/GameServices.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace platform {

// Every outside service the game talks to. Members are destroyed in reverse order, so a
// service may refer to those above it (the cloud sign-in to the game services, the
// database to the sign-in).
struct ServiceSet {
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<CloudApp> cloudApp;
  std::unique_ptr<CloudAuth> cloudAuth;
  std::unique_ptr<RealtimeDatabase> database;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<RemoteConfig> remoteConfig;
  std::unique_ptr<CrashLog> crashLog;
  std::unique_ptr<ConsentInformation> consent;
  std::unique_ptr<AdsService> ads;
  std::unique_ptr<EngineServices> engineServices;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<Clipboard> clipboard;
  std::unique_ptr<Reachability> reachability;
  std::unique_ptr<LinkOpener> links;
};

struct LocalServiceOptions {
  // Where the service files live; empty: "services" in the application's data folder.
  std::filesystem::path folder;
  // Empty: read from "settings.json" in `folder`.
  std::optional<PlatformSettings> settings;
  // The window's consent form and ad screen; empty: the headless ones, answering from the
  // settings.
  std::shared_ptr<ConsentFormPresenter> consentForm;
  std::shared_ptr<AdScreen> adScreen;
  // Every read of the realtime database fails (its writes still land).
  bool databaseReadsFail = false;
};

// The services of this device. Files in the folder: "player.json" (player id),
// "database.json" (realtime database), "analytics.jsonl", "crash.log", "remote_config.json"
// (stands in for the remote configuration server), "consent.json", "settings.json".
ServiceSet MakeLocalServices(const LocalServiceOptions& options = {});

// The set the game uses. Main thread.
class Services {
 public:
  // The installed set; on first use without one, the local set (MakeLocalServices()).
  static ServiceSet& Get();
  // Replaces the set (the old one is destroyed: its pending calls end as failed or by
  // their time-outs) and routes engine::Application::OpenURL to its link opener.
  static void Install(ServiceSet set);
  // Drops the set; the next Get builds the local one.
  static void Uninstall();
  static bool installed();
};

}  // namespace platform
