#pragma once
#include "game/base/MageTowerInGameData.h"
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/run/autoplay/BaseSummary.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/shell/save/SaveClock.h"

// A whole run without a window: a normal level from the default record, played by the
// autoplay, stepped with a fixed frame delta as fast as it goes; or a visit of the base camp,
// after the start-up of the loading scene or as a later visit of a process. The caller
// registers the scenes (RunScenes::Register, BaseScenes::Register, LoadingScene::Register)
// and points the asset loader at the assets first.
namespace RunSimulation {

// The length of each daily visit when none is asked for.
inline constexpr double kDailyVisitSeconds = 120.0;

struct Options {
  std::string hero = "Bob";
  uint64_t seed = 0;
  double seconds = 480.0;           // of game time
  double frameDelta = 1.0 / 60.0;   // real seconds per frame
  int64_t maxFrames = -1;           // -1: as many as the game time needs
  // The run's four bosses by asset name in "Bosses/", in schedule order; empty: drawn from
  // the world's lists. The fourth takes the big boss's place and its final blast.
  std::vector<std::string> bosses;
  // Unlocks the arena for the run (the research record's `colosseum`) and accepts its
  // invitation after a won level; `arenaBoss` (an asset name in "Bosses/") is the boss the
  // arena calls, or empty for a drawn one.
  bool arena = false;
  std::string arenaBoss;
  MageTowerInGameData research;  // the run's research record
  // Start the installed services before the run, as the loading scene will, and wait for
  // them; the analytics consent then given is `analyticsConsent`, or the stored one.
  bool startServices = false;
  std::optional<bool> analyticsConsent;
  std::vector<std::string> skills;  // skill asset names the autoplay takes first when offered
  // The kind of run: a normal level (empty), "endless" or "tutorial" (a new player's first
  // run, its record as the base camp's tutorial builds it).
  std::string mode;
  DefaultRun::Talents talents;      // active in the hero record (the difficulty rises with them)
  // A base visit instead of a run, `seconds` of game time long: "Base" alone is a later visit
  // (the local save, services started first); `startup` runs the loading scene before it, as
  // the game starts. `chooseOnline` answers the save-conflict panel when it opens.
  std::string scene;
  bool startup = false;
  std::optional<bool> chooseOnline;
  // The clock of a visit (through SaveClock, the game's one clock), moving on with its game
  // time: `now`, or `away` seconds after the last save in the data folder; else the real one.
  std::optional<SaveClock::TimePoint> now;
  std::optional<double> away;
  // The autoplay plays the visit (`BasePlayer`); without it the base is only open. With
  // `days` above 0: that many visits, each starting a day after the one before.
  bool autoplay = false;
  int days = 0;

  bool visit() const { return startup || scene == "Base"; }
};

// How the loading scene started the game.
struct StartupSummary {
  std::string firebase;  // ApplicationStatus statuses by name, at the end of the visit
  std::string gdpr;
  std::string authentification;
  bool connected = false;
  bool conflict = false;          // the local and the cloud save differed
  std::string record = "none";    // handed to the base: "local", "cloud", "new"
  bool newPlayer = false;         // the start button was offered
  bool loadingSceneKept = false;  // still loaded at the end of the visit

  std::string ToJson() const;
};

// The services as the run left them (when the simulation started them).
struct ServicesSummary {
  std::string firebase;  // ApplicationStatus statuses by name
  std::string gdpr;
  std::string authentification;
  bool connected = false;
  bool signedIn = false;
  int cloudCopies = 0;      // copies of the save written to the cloud
  int64_t analyticsEvents = 0;  // events the analytics collected

  std::string ToJson() const;
};

// The first of `names` that is no boss kind in "Bosses/", or none when all are.
std::optional<std::string> UnknownBoss(const std::vector<std::string>& names);

// What the run handed to the base camp.
struct Result {
  struct Chest {
    std::string type;
    std::vector<std::string> rings;  // ring names
  };
  struct QuestProgress {
    int index = 0;
    int progress = 0;
  };
  bool won = false;
  int tokens = 0;
  double heroExperience = 0.0;
  std::vector<Chest> chests;
  std::vector<std::pair<std::string, int>> archive;  // entry name, status
  std::vector<QuestProgress> quests;

  std::string ToJson() const;
};

// One boss of the run: its place in the schedule (0 to 3), its kind and its game times.
struct BossEntry {
  int slot = 0;
  std::string name;
  double spawnedAt = 0.0;
  std::optional<double> killedAt;  // none while it lives
};

// The arena, once the run entered it: the boss it drew, the arena kills when the boss came
// (or so far, while it has not), the in-game seconds of play then (none before), and how the
// arena ended ("won" or "lost"; none while it goes on).
struct ArenaEntry {
  std::string boss;
  int kills = 0;
  std::optional<double> calledAt;
  std::optional<std::string> result;
};

// The tutorial run's guide: its stage at the end, and the hero's level when its guided part
// ended (none while it runs).
struct TutorialEntry {
  std::string stage;
  std::optional<int> endedAtLevel;
};

struct Summary {
  std::string hero;
  std::string mode;  // "endless" or "tutorial"; empty for a level (and left out of the JSON)
  // An endless run: the world it plays on at the end and the augment chosen (empty before the
  // choice). Only an endless run's JSON has them.
  std::string world;
  std::string augment;
  // What the run took from its hero: level and the nine stat multipliers by stat name, in
  // stat order (none before the player was set up).
  int heroLevel = 0;
  std::vector<std::pair<std::string, double>> heroStats;
  uint64_t seed = 0;
  double gameTime = 0.0;
  int level = 0;
  int kills = 0;
  int enemiesSpawned = 0;
  int enemiesAlive = 0;  // at the end
  int peakAlive = 0;     // the most alive at the end of any frame
  int summonsPeak = 0;   // the most summoned units alive at the end of any frame
  int bossesSpawned = 0;
  int bossesKilled = 0;
  std::vector<BossEntry> bosses;  // in order of arrival
  std::optional<ArenaEntry> arena;
  std::optional<TutorialEntry> tutorial;
  double health = 0.0;
  std::map<std::string, double> damage;  // dealt per skill, by the skill's name
  std::map<std::string, double> dps;     // per skill: its damage over the time since it first hit
  // What the research did: the seer's element, the temple's talent, each shrine step's text.
  std::string researchElement;
  std::string templeTalent;
  std::vector<std::string> shrineSteps;
  double damageTaken = 0.0;  // health the hero lost (shields' share not counted)
  int deaths = 0;            // times its health reached 0
  int respawns = 0;          // times it came back from 0
  // The skills taken, in order of first taking: a spell as "<name> <level>", else its name.
  std::vector<std::string> skills;
  // The hero spells and objects the hero's talents made at run start, in order.
  std::vector<std::string> kit;
  // The set bonuses gained (name, game time of the grant) and the set points per type name.
  std::vector<std::pair<std::string, double>> setBonuses;
  std::map<std::string, int> setPoints;
  int64_t frames = 0;  // every frame stepped, the services' start included
  double wallSeconds = 0.0;
  double speedup = 0.0;  // game time over wall time
  std::optional<std::string> end;  // "won" or "lost" once the run has ended
  std::optional<Result> result;    // once the end screen handed the result over (never endless)
  std::optional<ServicesSummary> services;
  std::optional<StartupSummary> startup;
  std::optional<BaseSummary> base;  // a visit: what it left in the save
  bool visit = false;               // a base visit: only seed, services, startup and base count
  std::string error;                // why the run could not start

  // One line of JSON; `withWallTime` false leaves out the values that differ between
  // identical runs (wall time and speed-up).
  std::string ToJson(bool withWallTime = true) const;
};

// Seeds the shared generator with options.seed, plays until the game time reaches
// options.seconds (or, from 480 s on, until the final boss that is due or alive is beaten),
// the run ends and its end screen hands the result over, or maxFrames pass, and leaves the
// engine reset. A visit (options.visit()) goes to Visit.
Summary Run(const Options& options);
// The base visit: the services started (through the loading scene with `startup`), the base
// open for options.seconds of game time, then left, so it saves and its cloud copy lands.
Summary Visit(const Options& options);

// The services as they stand now.
ServicesSummary ReadServices();
// Unloads every loaded scene (the base camp saves on its way out) and steps frames until the
// cloud copies sent have been answered, for at most `seconds` of frames; returns the frames.
int64_t LeaveScenes(double frameDelta, double seconds = 2.0);
// Steps frames until the installed services have started (or the device is known to be
// offline), for at most a minute of frames; returns the frames stepped.
int64_t StartServices(double frameDelta);

}  // namespace RunSimulation
