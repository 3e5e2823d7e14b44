// A base visit in the simulation: the start-up of the loading scene or a later visit, the
// base open for a while, then left.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/run/autoplay/BasePlayer.h"
#include "game/run/autoplay/RunSimulation.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/save/SaveFileCollector.h"
#include "game/shell/services/PrivacyManager.h"
#include "game/shell/services/FirebaseManager.h"

namespace RunSimulation {

namespace {

constexpr double kLongestStart = 120.0;  // real seconds from the loading scene to its hand-over
constexpr double kDay = 86400.0;

const char* RecordName(LoadingScreen::Record r) {
  switch (r) {
    case LoadingScreen::Record::Local: return "local";
    case LoadingScreen::Record::Cloud: return "cloud";
    case LoadingScreen::Record::New: return "new";
    case LoadingScreen::Record::None: break;
  }
  return "none";
}

// The visit's clock: a set "now" moves on with the game time, so that a visit of S seconds
// ends S seconds after it began, whatever the machine took.
class VisitClock {
 public:
  // False, with the reason in `error`, when `away` is asked for and there is no save.
  bool Start(const Options& o, std::string& error) {
    start_ = o.now;
    if (o.away) {
      std::unique_ptr<Base::SaveFile> stored = SaveFileCollector::LoadLocal();
      bool utc = true;
      try {
        if (stored) start_ = stored->GetLastLogin(utc) + SaveClock::FromSeconds(*o.away);
      } catch (const std::exception& e) {
        error = std::string("--away: the save's last time cannot be read: ") + e.what();
        return false;
      }
      if (!stored) {
        error = "--away needs a save in the data folder";
        return false;
      }
    }
    // Daily visits need a first day to count from.
    if (!start_ && o.days > 0) start_ = SaveClock::UtcNow();
    Sync();
    return true;
  }
  // The next visit starts a day after this one began.
  void NextDay() {
    if (start_) start_ = *start_ + SaveClock::FromSeconds(kDay);
    Sync();
  }
  void Sync() const {
    if (start_) SaveClock::SetNow(*start_ + SaveClock::FromSeconds(engine::Time::timeAsDouble()));
  }
  ~VisitClock() { SaveClock::SetNow(std::nullopt); }

 private:
  std::optional<SaveClock::TimePoint> start_;
};

// The loading scene up to its hand-over; the outcome goes into `out`. False, with the reason
// in `error`, when it did not get there.
bool StartUp(const Options& o, const VisitClock& clock, StartupSummary& out, std::string& error, int64_t& frames) {
  engine::SceneManager::LoadSceneAsync(engine::EnumName(SceneLoader::Scenes::Loading));
  const auto limit = static_cast<int64_t>(kLongestStart / o.frameDelta);
  for (; frames < limit; ++frames) {
    engine::Engine::Tick(o.frameDelta);
    clock.Sync();
    LoadingScreen* screen = LoadingScreen::inst.get();
    if (!screen) continue;
    if (screen->waitingForSaveFileChoice) {
      if (!o.chooseOnline) {
        out.conflict = true;
        error = "the local and the online save differ: answer with --choose local|cloud";
        return false;
      }
      screen->ChooseConflictOption(*o.chooseOnline);
    }
    if (screen->handedOver) {
      // A new player answers the analytics request beside the start button.
      if (screen->showedButton && o.analyticsConsent) screen->SetAnalyticsConsent(*o.analyticsConsent);
      out.conflict = screen->hadConflict;
      out.record = RecordName(screen->handed);
      out.newPlayer = screen->showedButton;
      return true;
    }
  }
  error = "the loading scene did not hand a save over";
  return false;
}

}  // namespace

int64_t LeaveScenes(double frameDelta, double seconds) {
  std::vector<engine::Ref<engine::Scene>> loaded;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) loaded.emplace_back(engine::SceneManager::GetSceneAt(i));
  for (const auto& scene : loaded) engine::SceneManager::UnloadSceneAsync(scene);
  int64_t frames = 0;
  const auto limit = static_cast<int64_t>(std::ceil(seconds / frameDelta));
  // One frame unloads; the copies the base's last save sent need a few more.
  do {
    engine::Engine::Tick(frameDelta);
    ++frames;
  } while (FirebaseManager::copiesInFlight > 0 && frames < limit);
  return frames;
}

Summary Visit(const Options& o) {
  Summary summary;
  summary.visit = true;
  summary.seed = o.seed;
  engine::Engine::Reset();
  engine::Random::InitState(o.seed);
  ApplicationStatus::Reset();
  FirebaseManager::Reset();

  int64_t frames = 0;
  StartupSummary startup;
  VisitClock clock;
  // The statuses as the visit ends.
  auto finish = [&] {
    summary.services = ReadServices();
    if (o.startup) {
      using T = ApplicationStatus::Type;
      auto name = [](T t) { return std::string(engine::EnumName(ApplicationStatus::GetStatus(t))); };
      startup.firebase = name(T::Firebase);
      startup.gdpr = name(T::GDPR);
      startup.authentification = name(T::Authentification);
      startup.connected = ApplicationStatus::isConnected;
      summary.startup = startup;
    }
    engine::Engine::Reset();
    return summary;
  };
  if (!clock.Start(o, summary.error)) return finish();
  BasePlayer basePlayer;
  std::vector<BaseSummary::Day> days;
  for (int day = 0; day < std::max(o.days, 1); ++day) {
    if (day > 0) {
      // A later visit of a new process: the services start again, the clock a day on.
      engine::Engine::Reset();
      ApplicationStatus::Reset();
      FirebaseManager::Reset();
      clock.NextDay();
      frames += StartServices(o.frameDelta);
      clock.Sync();
      ApplicationStatus::SetFirstLoadIn();
      SceneLoader::LoadScene(SceneLoader::Scenes::Base);
    } else if (o.startup) {
      if (!StartUp(o, clock, startup, summary.error, frames)) return finish();
    } else {
      frames = StartServices(o.frameDelta);
      clock.Sync();
      ApplicationStatus::SetFirstLoadIn();
      SceneLoader::LoadScene(SceneLoader::Scenes::Base);
    }
    // A returning player's consent comes with the save; a given one replaces it, as the
    // settings page's switch would.
    bool consentGiven = !o.analyticsConsent || (o.startup && startup.newPlayer) || day > 0;
    const double end = engine::Time::timeAsDouble() + o.seconds;
    const int64_t budget =
        o.maxFrames >= 0 ? o.maxFrames : frames + static_cast<int64_t>(std::ceil(o.seconds / o.frameDelta)) * 2 + 600;
    for (; frames < budget && engine::Time::timeAsDouble() < end; ++frames) {
      engine::Engine::Tick(o.frameDelta);
      clock.Sync();
      const Base::DataPersistanceManager* orchestrator = Base::DataPersistanceManager::instance.get();
      const bool loaded = orchestrator && orchestrator->hasInitialized();
      if (o.autoplay && BasePlayer::Ready()) basePlayer.Step();
      if (!consentGiven && loaded) {
        PrivacyManager::SetAnalyticsConsent(*o.analyticsConsent);
        consentGiven = true;
      }
    }
    if (day == 0) startup.loadingSceneKept = engine::SceneManager::GetSceneByName(engine::EnumName(SceneLoader::Scenes::Loading));
    LeaveScenes(o.frameDelta);
    // The base saved on its way out; what it kept is what counts.
    if (std::unique_ptr<Base::SaveFile> kept = SaveFileCollector::LoadLocal()) {
      summary.base = BaseSummary::FromSave(*kept);
      if (o.days > 0) {
        days.push_back({summary.base->castleLevel, summary.base->buildings, summary.base->resources, basePlayer.actions()});
      }
    }
    basePlayer.ClearActions();
  }
  if (summary.base) summary.base->days = std::move(days);
  return finish();
}

}  // namespace RunSimulation
