#pragma once
#include "platform/Services.h"
#include "platform/device/LocalDevice.h"
#include "platform/fakes/FakeAds.h"
#include "platform/fakes/FakeCloud.h"
#include "platform/fakes/FakeDevice.h"

namespace platform {

// A whole set of fakes, installed as the game's services. The pointers stay valid until
// the next Services::Install or Uninstall. Clipboard and reachability are the in-memory
// ones, which tests set directly.
struct FakeServices {
  FakeGameServices* gameServices = nullptr;
  FakeCloudApp* cloudApp = nullptr;
  FakeCloudAuth* cloudAuth = nullptr;
  FakeDatabase* database = nullptr;
  FakeAnalytics* analytics = nullptr;
  FakeRemoteConfig* remoteConfig = nullptr;
  FakeCrashLog* crashLog = nullptr;
  FakeConsent* consent = nullptr;
  FakeAds* ads = nullptr;
  FakeEngineServices* engineServices = nullptr;
  FakeHaptics* haptics = nullptr;
  MemoryClipboard* clipboard = nullptr;
  SettingReachability* reachability = nullptr;
  FakeLinkOpener* links = nullptr;

  static FakeServices Install();
};

}  // namespace platform
