/*
 * Builds one fake for each service slot, gives the set to Services::Install and returns plain
 * pointers to the same objects. The set owns the fakes; FakeServices merely observes them.
 */
#include "platform/fakes/FakeServices.h"

namespace platform {

namespace {
// The address is taken before the move, which leaves `fake` null. Moving a unique_ptr does not
// move the object, so the pointer still holds after the whole set is moved on.
template <typename Fake, typename Base>
Fake* Put(std::unique_ptr<Base>& slot) {
  auto fake = std::make_unique<Fake>();
  Fake* raw = fake.get();
  slot = std::move(fake);
  return raw;
}
}  // namespace

FakeServices FakeServices::Install() {
  ServiceSet set;
  FakeServices f;
  f.gameServices = Put<FakeGameServices>(set.gameServices);
  f.cloudApp = Put<FakeCloudApp>(set.cloudApp);
  f.cloudAuth = Put<FakeCloudAuth>(set.cloudAuth);
  f.database = Put<FakeDatabase>(set.database);
  f.analytics = Put<FakeAnalytics>(set.analytics);
  f.remoteConfig = Put<FakeRemoteConfig>(set.remoteConfig);
  f.crashLog = Put<FakeCrashLog>(set.crashLog);
  f.consent = Put<FakeConsent>(set.consent);
  f.ads = Put<FakeAds>(set.ads);
  f.engineServices = Put<FakeEngineServices>(set.engineServices);
  f.haptics = Put<FakeHaptics>(set.haptics);
  f.clipboard = Put<MemoryClipboard>(set.clipboard);
  f.reachability = Put<SettingReachability>(set.reachability);
  f.links = Put<FakeLinkOpener>(set.links);
  Services::Install(std::move(set));
  return f;
}

}  // namespace platform
