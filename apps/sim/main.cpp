// emberwake-sim: a normal run without a window, played by the autoplay and stepped with a
// fixed frame delta as fast as it goes; or a base visit, after the loading scene's start-up
// or as a later visit. Prints a one-line JSON summary. Without --data-dir it plays on a fresh
// temporary data folder, removed at exit, and leaves the player's own saves alone.
#include <cstdio>
#include <filesystem>

#include "common/AppOptions.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/run/autoplay/AutoplayPicker.h"
#include "game/base/BaseScenes.h"
#include "game/run/autoplay/RunSimulation.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/research/ResearchSettings.h"
#include "game/run/scenes/RunScenes.h"
#include "game/shell/loading/LoadingScene.h"
#include "game/shell/save/SaveClock.h"
#include "platform/Services.h"

// Works in a fixed order: parse, check how options combine, apply the shared ones, check names,
// install the services, run, report. A bad option returns 2; a missing scratch folder or a run
// that ends with an error returns 1.
int main(int argc, char** argv) {
  CLI::App cli{"Emberwake headless simulation"};
  cli.name("emberwake-sim");
  app::CommonOptions options;
  options.headless = true;
  app::AddCommonOptions(cli, options);
  RunSimulation::Options run;
  cli.add_option("--hero", run.hero, "Hero who runs (default Bob)");
  cli.add_option("--seconds", run.seconds, "Game time to play, in seconds (default 480); with a visit, its length")
      ->check(app::SecondsAboveZero());
  bool offline = false;
  bool cloudFault = false;
  std::string consent;
  std::string choose;
  cli.add_flag("--offline", offline, "The network is unreachable at start");
  cli.add_option("--consent", consent, "The consent form's answer, also the analytics consent (yes or no)")
      ->check(CLI::IsMember({"yes", "no"}));
  std::string arenaBoss;
  // The value is optional, so "--arena" alone leaves arenaBoss empty. Whether the arena was asked
  // for is therefore read from the option's count further down, not from the string.
  auto* arena = cli.add_option("--arena", arenaBoss, "Unlock the arena and enter it after a won level; optionally its boss by asset name in Bosses/")
                    ->expected(0, 1);
  // The comma splits one argument, so "a,b,c,d" counts as the four values that are required.
  cli.add_option("--bosses", run.bosses, "The run's four bosses by asset name in Bosses/, in schedule order")
      ->delimiter(',')
      ->expected(4);
  cli.add_option("--skills", run.skills, "Skills the autoplay takes first whenever offered (spell or talent asset names)")
      ->delimiter(',');
  cli.add_option("--mode", run.mode, "Play an endless run or a new player's tutorial run instead of a level (endless or tutorial)")
      ->check(CLI::IsMember({"endless", "tutorial"}));
  std::string talents;
  cli.add_option("--talents", talents, "Talent cells active in the hero record: all, or tier:column,... (e.g. 0:1,2:0)");
  std::string research;
  cli.add_option("--research", research, "Research bonuses of the run: members of its research record, key=value,...");
  cli.add_flag("--startup", run.startup, "Start as the game does, at the loading scene, then visit the base");
  cli.add_flag("--cloud-fault", cloudFault, "The cloud read fails (the local database's reads fail)");
  cli.add_option("--choose", choose, "The answer when the local and the online save differ (local or cloud)")
      ->check(CLI::IsMember({"local", "cloud"}));
  std::string now;
  double away = 0;
  auto* nowOption = cli.add_option("--now", now, "The clock at the start (ISO 8601 UTC, e.g. 2024-05-02T08:00:00Z); it moves on with the game time");
  auto* awayOption = cli.add_option("--away", away, "Start this many seconds after the last save in --data-dir")
                         ->check(CLI::Range(0.0, 3.0e9));
  // The two cannot be given together, so the message below can name whichever one was used.
  awayOption->excludes(nowOption);
  auto* daysOption = cli.add_option("--days", run.days, "With --scene Base --autoplay: this many daily visits, the clock a day on between them")
                         ->check(CLI::Range(1, 3650));
  // --help also ends here, with code 0.
  if (auto code = app::Parse(cli, argc, argv, options)) return *code;
  if (!options.scene.empty() && options.scene != "Base") {
    return app::BadOption(cli, "--scene", "the simulation plays a run, or visits 'Base'");
  }
  if ((nowOption->count() || awayOption->count()) && !(options.scene == "Base" || run.startup)) {
    return app::BadOption(cli, nowOption->count() ? "--now" : "--away", "sets the clock of a base visit (--scene Base or --startup)");
  }
  if (daysOption->count() && !(options.scene == "Base" && options.autoplay)) {
    return app::BadOption(cli, "--days", "plays daily visits of the autoplay: give --scene Base --autoplay too");
  }
  // A day's visit is short unless --seconds says otherwise.
  if (daysOption->count() && !cli.count("--seconds")) run.seconds = RunSimulation::kDailyVisitSeconds;
  run.autoplay = options.autoplay;
  if (nowOption->count()) {
    run.now = SaveClock::Parse(now);
    if (!run.now) return app::BadOption(cli, "--now", "'" + now + "' is no ISO 8601 time such as 2024-05-02T08:00:00Z");
  }
  if (awayOption->count()) run.away = away;
  // Sets the asset root before the hero, talent, boss and skill names are checked. It leaves the
  // data path alone when --data-dir is missing, and the scratch folder below then sets it.
  app::ApplyCommonOptions(options);
  // Declared at the level of main, so the folder lasts through the whole run and is removed on
  // each later return, the early ones for bad options included.
  std::unique_ptr<app::ScratchDataFolder> scratch;
  if (options.dataDir.empty()) {
    std::string error;
    scratch = app::ScratchDataFolder::Make(error);
    if (!scratch) {
      std::fprintf(stderr, "emberwake-sim: no data folder: %s; name one with --data-dir\n", error.c_str());
      return 1;
    }
  }
  // The hero is checked before the talents, because CheckTalents judges the cells against that
  // hero.
  if (std::string why = DefaultRun::CheckHero(run.hero); !why.empty()) return app::BadOption(cli, "--hero", why);
  if (!talents.empty()) {
    std::string why;
    // Two stages: the text is first turned into cells, then the cells are tested against the hero.
    // "all" or "0:1,2:0" has to pass both.
    if (!DefaultRun::ParseTalents(talents, run.talents, why)) return app::BadOption(cli, "--talents", why);
    if (why = DefaultRun::CheckTalents(run.hero, run.talents); !why.empty()) return app::BadOption(cli, "--talents", why);
  }
  run.arena = arena->count() > 0;
  run.arenaBoss = arenaBoss;
  // A bare --arena has no boss to look up, so the check is skipped and the empty name is passed
  // on.
  if (!arenaBoss.empty()) {
    if (auto unknown = RunSimulation::UnknownBoss({arenaBoss})) return app::BadOption(cli, "--arena", "no boss '" + *unknown + "' in Bosses/");
  }
  if (std::string why; !research.empty() && !ResearchSettings::Apply(run.research, research, why)) {
    return app::BadOption(cli, "--research", why);
  }
  if (auto unknown = RunSimulation::UnknownBoss(run.bosses)) {
    return app::BadOption(cli, "--bosses", "no boss '" + *unknown + "' in Bosses/");
  }
  // Only the first unknown name is reported, even when several are wrong.
  if (const auto unknown = AutoplayPicker::UnknownSkills(run.skills); !unknown.empty()) {
    return app::BadOption(cli, "--skills", "no spell or talent '" + unknown.front() + "' in Skills/");
  }
  // Warnings of a long run would drown the summary.
  engine::Debug::SetEchoLevel(engine::LogType::Error);

  // The services start before the run or the visit, as the loading scene starts them.
  platform::LocalServiceOptions services;
  // Read after the data folder is settled, so with a scratch folder the services' files land
  // inside it and go with it.
  services.folder = std::filesystem::path(engine::Application::persistentDataPath()) / "services";
  services.settings = platform::PlatformSettings::Load(services.folder / "settings.json");
  services.databaseReadsFail = cloudFault;
  // Overrides the loaded settings, so it must follow Load and come before MakeLocalServices
  // receives them.
  if (offline) services.settings->reachable = false;
  if (!consent.empty()) {
    // One answer feeds two places: the consent form's reply and the run's analytics consent.
    // Without --consent both keep what they had.
    services.settings->consentAnswer = consent == "yes" ? platform::ConsentChoice::Accept : platform::ConsentChoice::Decline;
    run.analyticsConsent = consent == "yes";
  }
  platform::Services::Install(platform::MakeLocalServices(services));
  run.startServices = true;
  run.scene = options.scene;
  // Left untouched without --choose; otherwise "cloud" gives true and "local" false.
  if (!choose.empty()) run.chooseOnline = choose == "cloud";

  // The scenes are registered before Run, which can then load them by name.
  RunScenes::Register();
  BaseScenes::Register();
  LoadingScene::Register();
  // Taken from the generator and not from options.seed, which stays 0 without --seed while the
  // generator was seeded from the clock.
  run.seed = engine::Random::Seed();
  // Without --frames this is -1, meaning no frame limit.
  run.maxFrames = options.frames;
  RunSimulation::Summary summary = RunSimulation::Run(run);
  // Uninstalled while the scratch folder still exists; that folder goes only when main returns.
  platform::Services::Uninstall();
  std::printf("%s\n", summary.ToJson().c_str());
  // The JSON line is printed on standard output even after a failed run. The reason goes to
  // standard error, so a script reading the summary still gets exactly one line.
  if (!summary.error.empty()) {
    std::fprintf(stderr, "emberwake-sim: %s\n", summary.error.c_str());
    return 1;
  }
  return 0;
}
