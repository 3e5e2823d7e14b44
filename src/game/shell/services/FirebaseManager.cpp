/*
 * Starts the cloud suite and then runs two chains of callbacks that do not wait for each other:
 * the sign-in and the remote values. The sign-in goes from the game services to a server side code
 * to a cloud user, and each way out of it sets the Authentification status. The remote values are
 * fetched, activated and read through one table of keys, and a failure there only writes a debug
 * line. Results land in the class's static fields, which the version check reads. Callbacks ask
 * platform::Services again for the service they need instead of keeping a reference.
 */
#include "game/shell/services/FirebaseManager.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/app/Application.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/save/SaveFileCollector.h"
#include "platform/Services.h"

namespace {

using Status = ApplicationStatus::Status;
using Type = ApplicationStatus::Type;

void Log(const std::string& text) { DEBUGGER::Log(text, false); }

void Set(Type type, Status status) { ApplicationStatus::UpdateStatus(type, status); }

// Gives "name: message", or the status name alone when the error carries no message.
std::string StatusText(const platform::CallError& error, platform::CallStatus status) {
  return std::string(platform::CallStatusName(status)) + (error.message.empty() ? "" : ": " + error.message);
}

// Numbers for the debug lines, the same on every device.
std::string Decimal(double v) {
  // The shortest text that reads back as the same double takes at most 24 characters, so the
  // buffer is large enough. 1.2 comes out as "1.2", whatever the locale.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// A decimal number ("1.2"), or a dotted release ("0.1.0") read by its first two parts; 0 for
// anything else.
double ReadVersion(std::string_view text) {
  // "0.1.0" is read in two steps: from_chars takes "0.1" and stops at the second dot, then the
  // loop walks over ".0". Later parts must be digits but do not change the result, so "1.2.3" and
  // "1.2.9" both give 1.2, while "1.2.x" gives 0.
  double v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v, std::chars_format::fixed);
  // from_chars also accepts "inf" and "nan", so a successful parse alone does not prove a usable
  // number.
  if (ec != std::errc() || !std::isfinite(v) || v < 0) return 0;
  while (p != end) {
    if (*p != '.' || p + 1 == end) return 0;
    ++p;
    if (*p < '0' || *p > '9') return 0;
    while (p != end && *p >= '0' && *p <= '9') ++p;
  }
  return v;
}

}  // namespace

void FirebaseManager::InitAll() {
  auto& services = platform::Services::Get();
  // Without the suite no sign-in will ever run, so its status must be settled here as well, or
  // whoever waits for it would see no outcome.
  if (!services.cloudApp) {
    Log("Could not resolve all Firebase dependencies: no cloud suite on this device");
    Set(Type::Firebase, Status::Failed);
    Set(Type::Authentification, Status::Failed);
    return;
  }
  services.cloudApp->CheckAndFixDependencies([](const platform::Result<>& r) {
    if (!r.ok()) {
      Log("Could not resolve all Firebase dependencies: " + StatusText(r.error, r.status));
      Set(Type::Firebase, Status::Failed);
      Set(Type::Authentification, Status::Failed);
      return;
    }
    if (auto& crash = platform::Services::Get().crashLog) crash->SetReportUncaughtAsFatal(true);
    Log("Firebase dependencies resolved");
    // Set before the beta test, so a beta build counts as having the suite started, and
    // PrivacyManager::SetAnalyticsConsent works there too.
    Set(Type::Firebase, Status::Success);
    // A beta build stops here: it has no player id, and since the remote values are not fetched,
    // checkGameVersion keeps its default and no newer game is demanded.
    if (SaveFileCollector::isBeta) {
      Set(Type::Authentification, Status::Failed);
      return;
    }
    SignIn();
    FetchRemoteValues();
  });
}

// --- sign-in ---------------------------------------------------------------------------------

void FirebaseManager::SignIn() {
  Log("Started Authentication");
  if (!ApplicationStatus::isConnected) {
    Log("Authentication failed: No internet");
    Set(Type::Authentification, Status::Failed);
    return;
  }
  auto& games = platform::Services::Get().gameServices;
  if (!games) {
    Log("Authentication failed: no game services on this device");
    Set(Type::Authentification, Status::Failed);
    return;
  }
  games->Authenticate([](const platform::Result<>& r) {
    if (!r.ok()) {
      Log("Authentication failed: " + StatusText(r.error, r.status));
      Set(Type::Authentification, Status::Failed);
      return;
    }
    Log("Signed in to the game services");
    // The answer comes later than the test above, so the service is looked up and tested again
    // before it is used.
    auto& g = platform::Services::Get().gameServices;
    if (!g) return Set(Type::Authentification, Status::Failed);
    g->RequestServerSideAccess(true, [](const platform::Result<platform::Secret>& code) {
      if (!code.ok()) {
        Log("Sing in failed at server side access");
        Set(Type::Authentification, Status::Failed);
        return;
      }
      SignInWithCode(code.value);
    });
  });
}

void FirebaseManager::SignInWithCode(const platform::Secret& code) {
  Log("Sign in started");
  auto& auth = platform::Services::Get().cloudAuth;
  if (!auth) {
    Log("NULLLLLL");
    Set(Type::Authentification, Status::Failed);
    return;
  }
  // Catches what building the credential or starting the call throws. A failure reported in the
  // answer arrives as a status in the callback instead.
  try {
    auth->SignInWithCredential(platform::GameServicesCredential(code), [](const platform::Result<platform::CloudUser>& r) {
      // Tested before the general failure only to get its own debug line; both end as Failed.
      if (r.status == platform::CallStatus::Canceled) {
        Log("Sing in canceled");
        Set(Type::Authentification, Status::Failed);
      } else if (!r.ok()) {
        Log("Sing in faulted");
        Set(Type::Authentification, Status::Failed);
      } else {
        // The id is stored before the status changes, so code that sees Success can already use
        // UserID().
        userId = r.value.userId;
        Log("Signed in with id: " + userId);
        Set(Type::Authentification, Status::Success);
      }
    });
  } catch (const std::exception& e) {
    Log(std::string("Authentification failed with exception: \n") + e.what());
    Set(Type::Authentification, Status::Failed);
  }
}

// --- remote values ---------------------------------------------------------------------------

void FirebaseManager::FetchRemoteValues() {
  auto& config = platform::Services::Get().remoteConfig;
  if (!config) return Log("Fetch failed: no remote configuration on this device");
  // The callback ignores the result it is handed; lastFetch() decides whether the fetch worked and
  // gives the reason when it did not.
  config->Fetch(0, [](const platform::Result<>&) {
    auto& rc = platform::Services::Get().remoteConfig;
    if (!rc) return;
    if (rc->lastFetch().lastFetchStatus != platform::FetchStatus::Success) {
      return Log("Fetch failed: " + rc->lastFetch().failureReason);
    }
    // Only ok() counts. The bool inside the result is not looked at, so an activation that
    // succeeds with false still leads to the reading.
    rc->Activate([](const platform::Result<bool>& activated) {
      if (!activated.ok()) return Log("Fetch failed: the fetched values were not activated (" + activated.error.message + ")");
      // ReadRemoteValues reports a missing or unsuitable value by throwing; the exception ends
      // here as a debug line.
      try {
        ReadRemoteValues();
      } catch (const std::exception& e) {
        return Log(std::string("remote config not read: ") + e.what());
      }
      Log("remote config ready to use, Local Version: " + engine::Application::version() +
          ", Online Version: " + Decimal(gameVersion));
    });
  });
}

namespace {

// Used to check the in-app defaults and to word the complaint. The reading itself relies on
// `apply`, so both must agree in each row of the table.
enum class Kind { Text, Number, Flag };

// The four remote values, in the order they are read, with what a value is read into.
struct RemoteKey {
  const char* key;
  Kind kind;
  void (*apply)(const platform::ConfigValue& value);  // throws when the value is not of its kind
};

// The key serves only the error text.
double NumberOf(const platform::ConfigValue& v, const char* key) {
  if (std::optional<double> d = v.AsDouble()) return *d;
  throw std::runtime_error(std::string("\"") + key + "\" is not a number");
}

// The order matters because reading stops at the first bad value. If "check_android" is missing on
// a first fetch, FeaturedHero and gameVersion are new, but checkGameVersion is still false, so the
// new version is not enforced. A row added here is also required of the in-app defaults.
const RemoteKey kRemoteKeys[] = {
    {"featured_hero", Kind::Text, [](const platform::ConfigValue& v) { FirebaseManager::FeaturedHero = v.AsString(); }},
    {"game_version_double", Kind::Number,
     [](const platform::ConfigValue& v) { FirebaseManager::gameVersion = NumberOf(v, "game_version_double"); }},
    {"check_android", Kind::Flag,
     [](const platform::ConfigValue& v) {
       std::optional<bool> b = v.AsBool();
       if (!b) throw std::runtime_error("\"check_android\" is not a bool");
       FirebaseManager::checkGameVersion = *b;
     }},
    {"shop_android", Kind::Number,
     [](const platform::ConfigValue& v) { FirebaseManager::shopVersion = NumberOf(v, "shop_android"); }},
};

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Text: return "a text";
    case Kind::Number: return "a number";
    case Kind::Flag: return "a bool";
  }
  return "?";
}

}  // namespace

void FirebaseManager::ReadRemoteValues() {
  const platform::RemoteConfig& rc = *platform::Services::Get().remoteConfig;
  // A value that is missing or of another kind stops the reading; those before it stay read.
  for (const RemoteKey& k : kRemoteKeys) {
    std::optional<platform::ConfigValue> v = rc.GetValue(k.key);
    if (!v) throw std::runtime_error(std::string("no value \"") + k.key + "\"");
    k.apply(*v);
  }
}

// Walks the same table as the reading and returns the first problem only. With 5 for
// "featured_hero" the answer is: "featured_hero" must be a text. Whole numbers pass as numbers
// too.
std::string FirebaseManager::RemoteDefaultsProblem(const nlohmann::json& values) {
  if (!values.is_object()) return "the defaults are not an object";
  for (const RemoteKey& k : kRemoteKeys) {
    auto it = values.find(k.key);
    if (it == values.end()) return std::string("no default for \"") + k.key + "\"";
    const bool fits = k.kind == Kind::Text ? it->is_string() : k.kind == Kind::Number ? it->is_number() : it->is_boolean();
    if (!fits) return std::string("\"") + k.key + "\" must be " + KindName(k.kind);
  }
  return {};
}

bool FirebaseManager::IsRightVersionOrNotInitialized() { return IsRightVersionOrNotInitialized(engine::Application::version()); }

bool FirebaseManager::IsRightVersionOrNotInitialized(std::string_view versionText) {
  // A gameVersion of 0 means that none is known, and then no version is turned away.
  if (!checkGameVersion || gameVersion == 0) return true;
  // With gameVersion 1.2, "1.2.0" reads as 1.2 and passes, while "1.1.5" reads as 1.1 and fails.
  // Text that cannot be read counts as 0 and fails against any positive version.
  return gameVersion <= ReadVersion(versionText);
}

// Clears this class's fields only. ApplicationStatus keeps its values, and a callback still under
// way can fill fields again afterwards.
void FirebaseManager::Reset() {
  FeaturedHero.clear();
  gameVersion = 0;
  checkGameVersion = false;
  shopVersion = 0;
  cloudCopies = 0;
  copiesInFlight = 0;
  userId.clear();
  cloudSaveFile_.reset();
}
