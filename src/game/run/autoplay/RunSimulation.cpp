/*
 * Plays one run of the game by itself and reports it as JSON. Run resets and seeds the engine,
 * builds the hand-off record for the chosen mode, starts it, attaches the autoplay and ticks with
 * a fixed frame time until the run is over, its time is up or the frame budget is spent. The
 * Follow and Keep helpers sample what changes or vanishes during the run; the Read helpers collect
 * the rest afterwards. All of them look at live game objects, so they come before the closing
 * engine reset. Options that ask for a visit are passed on to Visit instead.
 */
#include "game/run/autoplay/RunSimulation.h"
#include "game/run/autoplay/SummaryJson.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/run/autoplay/Autoplay.h"
#include "game/run/autoplay/AutoplayScreens.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/colosseum/ColosseumSpawner.h"
#include "game/run/handoff/GameToBaseData.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/endless/EndlessChoice.h"
#include "game/run/endless/EndlessGameModeManager.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/herokit/CharacterTalentInitializer.h"
#include "game/run/handoff/GameModeData.h"
#include "game/world/WorldData.h"
#include "game/heroes/ItemStatTypes.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/spawner/SpawnManager.h"
#include "engine/time/Time.h"
#include "game/run/meter/DPSDataText.h"
#include "game/run/meter/DPSManager.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/run/research/InGameTempleBonus.h"
#include "game/skills/SpellTypeData.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/SkillData.h"
#include "game/run/startup/RunReset.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/shell/loading/ApplicationStatus.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/shell/analytics/AnalyticsCollection.h"
#include "game/shell/services/PrivacyManager.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SetBonusManager.h"
#include "game/skills/SpellSkill.h"
#include "platform/Services.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/Summon.h"
#include "game/spells/summon/SummonTalent.h"

namespace RunSimulation {

namespace {

// Real seconds the end screens may take once the run is over.
constexpr double kEndScreenSeconds = 120.0;
// In-game seconds the arena may take: its thousand kills and its boss.
constexpr double kArenaSeconds = 900.0;

// Frames the game time needs at the slowest game speed, with room for the pauses of a run.
int64_t FrameBudget(const Options& o) {
  // A limit given in the options replaces the estimate entirely, 0 included.
  if (o.maxFrames >= 0) return o.maxFrames;
  const double arena = o.arena ? kArenaSeconds : 0.0;
  // With 600 seconds, a frame of 0.25 and no arena this is 2400 * 2 + 600 + 480 = 5880 frames;
  // with the arena, 6000 * 2 + 600 + 480 = 13080. The end screen's share is added once, not
  // doubled.
  return static_cast<int64_t>(std::ceil((o.seconds + arena) / o.frameDelta)) * 2 + 600 +
         static_cast<int64_t>(kEndScreenSeconds / o.frameDelta);
}

// The final boss is due or still fights: the run's end is near, past its nominal length.
bool FinalBossPending() {
  // At kBosses - 1 the last boss is still to come and counts as pending only from TOTAL_GAME_TIME
  // on; at kBosses it has come and is pending while currentBoss is set. A lower index is never
  // pending, which lets Run end a short run right at its requested seconds.
  const BossSpawner* b = BossSpawner::inst.get();
  if (!b) return false;
  if (b->bossIndex == BossSpawner::kBosses - 1) return TimeManager::GetGameTime() >= TimeManager::TOTAL_GAME_TIME;
  return b->bossIndex == BossSpawner::kBosses && b->currentBoss;
}

// Counts the references that still point at a summon, not the length of the list, which may hold
// empty ones.
int LivingSummons() {
  return static_cast<int>(std::count_if(SummonTalent::allSummons.begin(), SummonTalent::allSummons.end(),
                                        [](const engine::Ref<Summon>& s) { return static_cast<bool>(s); }));
}

// Used for both damage and dps. A length above 1 means something follows the opening brace, so a
// comma is due. The map iterates by name, which keeps the key order the same from run to run.
std::string DamageJson(const std::map<std::string, double>& damage) {
  std::string out = "{";
  for (const auto& [skill, amount] : damage) {
    if (out.size() > 1) out += ",";
    out += "\"" + Escaped(skill) + "\":" + Fixed(amount, 1);
  }
  return out + "}";
}

// Takes a vector of pairs rather than a map, so the stats keep the order in which ReadHero added
// them.
std::string HeroStatsJson(const std::vector<std::pair<std::string, double>>& stats) {
  std::string out = "{";
  for (const auto& [stat, amount] : stats) {
    if (out.size() > 1) out += ",";
    out += "\"" + Escaped(stat) + "\":" + Fixed(amount, 3);
  }
  return out + "}";
}

// The hero as the run's player took it, once the player is set up.
void ReadHero(Summary& summary) {
  const PlayerManager* player = PlayerManager::inst.get();
  // Level 0 marks a player not set up yet. Returning here leaves heroStats empty, which is Run's
  // sign to try again on the next frame.
  if (!player || player->heroLevel == 0) return;
  summary.heroLevel = player->heroLevel;
  // The index doubles as the enum value, so heroStats must be laid out in the order of
  // ItemStatTypes.
  for (size_t i = 0; i < PlayerManager::kHeroStats; ++i) {
    summary.heroStats.emplace_back(std::string(engine::EnumName(static_cast<ItemStatTypes>(i))), player->heroStats[i]);
  }
}

// Follows the hero's health through its change event: what it lost, and each fall to 0 and
// return from it. A later run's player is followed from its creation on.
class HealthLog {
 public:
  // The handler subscribed in Follow captures `this`, so the log must neither move nor end while
  // the player can still raise the event. Run keeps it as a local that lives past the closing
  // engine reset.
  explicit HealthLog(Summary& summary) : summary_(&summary) {}

  // Called every frame. The early return for a player already followed matters: a second
  // subscription would count each loss twice.
  void Follow() {
    PlayerHealth* health = PlayerStaticData::PlayerHealth();
    if (!health || health == followed_.get()) return;
    followed_ = health;
    // Starts from the current health, so that the first event measures a change and not the
    // distance from 0.
    last_ = health->health;
    engine::Ref<PlayerHealth> ref(health);
    // The event's arguments are ignored and the health is read from the object. The handler has
    // its own reference because followed_ may already point at a later player, and that reference
    // is tested in case its player is gone.
    health->OnHealthChange.Subscribe([this, ref](float, bool) {
      if (PlayerHealth* h = ref.get()) Changed(h->health);
    });
  }

 private:
  // Going from 30 to 0 adds 30 to the damage and one death; going on from 0 to 50 adds one respawn
  // and no damage. Healing is not subtracted. last_ is updated at the end because all three tests
  // need the previous value.
  void Changed(float now) {
    if (now < last_) summary_->damageTaken += last_ - now;
    if (last_ > 0.0f && now <= 0.0f) ++summary_->deaths;
    if (last_ <= 0.0f && now > 0.0f) ++summary_->respawns;
    last_ = now;
  }

  Summary* summary_;
  engine::Ref<PlayerHealth> followed_;
  float last_ = 0.0f;
};

// The hand-off record and the chests behind it, read before the engine goes.
std::optional<Result> ReadResult() {
  // A run that ended without a complete hand-off, level and hero data both, has no result, and the
  // JSON then lacks that key.
  const GameToBaseData* carrier = GameToBaseData::inst.get();
  if (!carrier || !carrier->levelData || !carrier->heroData) return std::nullopt;
  Result r;
  r.won = carrier->levelData->hasWon;
  r.tokens = carrier->levelData->coins;
  r.heroExperience = carrier->heroData->expGained;
  // The chests come from their own manager, not from the carrier; without one the result simply
  // lists none.
  if (const InGameChestManager* chests = InGameChestManager::inst.get()) {
    for (const ItemChest& chest : chests->allChests) {
      Result::Chest c{std::string(engine::EnumName(chest.Type())), {}};
      for (const Item& ring : chest.itemsContained) c.rings.push_back(ring.GetName());
      r.chests.push_back(std::move(c));
    }
  }
  for (const auto& [name, status] : carrier->archiveUnlocks) r.archive.emplace_back(name, status);
  for (const QuestSaveData& q : carrier->heroData->quests) r.quests.push_back({q.index, q.progress});
  return r;
}

// A plain array of strings, used for the skills, the kit and the shrine steps alike.
std::string SkillsJson(const std::vector<std::string>& skills) {
  std::string out = "[";
  for (const std::string& s : skills) {
    if (out.size() > 1) out += ",";
    out += "\"" + Escaped(s) + "\"";
  }
  return out + "]";
}

// What the run's research did; nothing for a run without research at work.
std::string ResearchJson(const std::string& element, const std::string& temple, const std::vector<std::string>& shrine) {
  // The text brings its own leading comma, so it can be placed in the middle of an object and
  // leaves no trace when it is empty.
  if (element.empty() && temple.empty() && shrine.empty()) return {};
  return ",\"research\":{\"element\":\"" + Escaped(element) + "\",\"templeTalent\":\"" + Escaped(temple) +
         "\",\"shrineSteps\":" + SkillsJson(shrine) + "}";
}

std::string SetBonusesJson(const std::vector<std::pair<std::string, double>>& bonuses) {
  std::string out = "[";
  for (const auto& [name, at] : bonuses) {
    if (out.size() > 1) out += ",";
    out += "{\"name\":\"" + Escaped(name) + "\",\"gameTime\":" + Fixed(at, 3) + "}";
  }
  return out + "]";
}

std::string SetPointsJson(const std::map<std::string, int>& points) {
  std::string out = "{";
  for (const auto& [type, n] : points) {
    if (out.size() > 1) out += ",";
    out += "\"" + Escaped(type) + "\":" + std::to_string(n);
  }
  return out + "}";
}

// Each grant with the game time of the frame it came in.
void FollowSetBonuses(Summary& summary) {
  // The number of bonuses already noted is the index of the first new one: with 2 noted and 3
  // active, only index 2 is added. This relies on new grants being appended to the active list.
  // Calling it again without a new grant adds nothing.
  const auto& active = SetBonusManager::ActiveSetBonuses();
  for (size_t i = summary.setBonuses.size(); i < active.size(); ++i) {
    summary.setBonuses.emplace_back(active[i]->name(), TimeManager::GetGameTime());
  }
}

// "killedAt" is null for a boss that was not killed, so the key is there either way.
std::string BossesJson(const std::vector<BossEntry>& bosses) {
  std::string out = "[";
  for (const BossEntry& b : bosses) {
    if (out.size() > 1) out += ",";
    out += "{\"slot\":" + std::to_string(b.slot) + ",\"name\":\"" + Escaped(b.name) + "\",\"spawnedAt\":" +
           Fixed(b.spawnedAt, 3) + ",\"killedAt\":" + (b.killedAt ? Fixed(*b.killedAt, 3) : std::string("null")) + "}";
  }
  return out + "]";
}

// Gives exactly one entry per name, in the same order, with null where no data was found.
// UnknownBoss relies on the matching positions, and Run on one name giving one entry.
std::vector<const BossStatsData*> LoadBosses(const std::vector<std::string>& names) {
  std::vector<const BossStatsData*> out;
  for (const std::string& name : names) {
    out.push_back(engine::Resources::Load<BossStatsData>(std::string(BossStatsData::kFolder) + "/" + name));
  }
  return out;
}

// A copy of the level's boss records whenever they change.
void KeepBossRecords(std::vector<BossSpawner::BossRecord>& kept) {
  // Without a spawner the kept copy stays as it is, which is how the records outlast the level.
  const BossSpawner* b = BossSpawner::inst.get();
  if (!b) return;
  // A new boss changes the size and a kill changes killedAt, so these two are all that is
  // compared; a change in another field alone does not refresh the copy. The size test comes first
  // because std::equal walks both lists by the length of the kept one.
  const bool same = b->bosses.size() == kept.size() &&
                    std::equal(kept.begin(), kept.end(), b->bosses.begin(),
                               [](const BossSpawner::BossRecord& x, const BossSpawner::BossRecord& y) { return x.killedAt == y.killedAt; });
  if (!same) kept = b->bosses;
}

// "calledAt" is null until the boss is called and "result" is null until the run is over.
std::string ArenaJson(const ArenaEntry& a) {
  return "{\"boss\":\"" + Escaped(a.boss) + "\",\"kills\":" + std::to_string(a.kills) +
         ",\"calledAt\":" + (a.calledAt ? Fixed(*a.calledAt, 3) : std::string("null")) +
         ",\"result\":" + (a.result ? "\"" + *a.result + "\"" : std::string("null")) + "}";
}

std::string TutorialJson(const TutorialEntry& t) {
  return "{\"stage\":\"" + t.stage + "\",\"level\":" +
         (t.endedAtLevel ? std::to_string(*t.endedAtLevel) : std::string("null")) + "}";
}

// The guide's stage, and the level the hero had when its guided part ended (once).
void FollowTutorial(std::optional<TutorialEntry>& entry) {
  // The entry is created only once a guide exists, so a run that never had one writes no
  // "tutorial" key. If the guide goes away later, the last stage seen stays.
  const InGameTutorialManager* guide = InGameTutorialManager::inst.get();
  if (!guide) return;
  if (!entry) entry.emplace();
  entry->stage = std::string(engine::EnumName(guide->state));
  // The stage is overwritten on each call, but the level only once, at the first frame that finds
  // the final stage with the guided part over. Later levels do not change it.
  if (!entry->endedAtLevel && guide->state == InGameTutorialManager::TutorialStage::Final && !guide->inTutorial) {
    entry->endedAtLevel = PlayerStaticData::Level();
  }
}

// Gives nothing when no arena spawner is alive, so it has to be read while the arena's scene is
// still loaded.
std::optional<ArenaEntry> ReadArena() {
  const ColosseumSpawner* s = ColosseumSpawner::inst.get();
  if (!s) return std::nullopt;
  ArenaEntry a;
  if (s->bossData) a.boss = s->bossData->name();
  // A bossCalledAt below 0 means the boss has not been called. From the call on, the kills are
  // those counted at that moment; before it, the running count.
  a.kills = s->bossCalledAt >= 0.0f ? s->bossCalledKills : s->ArenaKills();
  if (s->bossCalledAt >= 0.0f) a.calledAt = s->bossCalledAt;
  if (EndscreenManager::IsGameOver()) a.result = EndscreenManager::inst->won ? "won" : "lost";
  return a;
}

std::vector<std::string> TakenSkills() {
  std::vector<std::string> out;
  for (const BaseSkill* skill : UpgradeManager::GetAllAcquiredSkills()) {
    const auto* spell = dynamic_cast<const SpellSkill*>(skill);
    // Spells carry their level, as in "Name 3"; other skills are listed by name alone.
    out.push_back(spell ? spell->skillName + " " + std::to_string(spell->level) : skill->skillName);
  }
  return out;
}

}  // namespace

// Starts the services and ticks the engine until they are done or the limit is reached; a frame of
// 0.25 allows 240 ticks. Returns the ticks used in either case, so the return value does not tell
// the two apart.
int64_t StartServices(double frameDelta) {
  constexpr double kLongestStart = 60.0;  // real seconds; every call times out well before
  ApplicationStatus::InitializeApp();
  int64_t frames = 0;
  const auto limit = static_cast<int64_t>(kLongestStart / frameDelta);
  bool connected = false;
  for (; !ApplicationStatus::ApplicationDoneInitializing(connected) && frames < limit; ++frames) {
    engine::Engine::Tick(frameDelta);
  }
  return frames;
}

ServicesSummary ReadServices() {
  using T = ApplicationStatus::Type;
  // Turns a service's status into the name of its enum value, which is plain text and goes into
  // the JSON unescaped.
  auto name = [](T t) { return std::string(engine::EnumName(ApplicationStatus::GetStatus(t))); };
  ServicesSummary s;
  s.firebase = name(T::Firebase);
  s.gdpr = name(T::GDPR);
  s.authentification = name(T::Authentification);
  s.connected = ApplicationStatus::isConnected;
  s.signedIn = !FirebaseManager::UserID().empty();
  s.cloudCopies = FirebaseManager::cloudCopies;
  // Without an analytics service the count keeps its default.
  if (const auto& analytics = platform::Services::Get().analytics) s.analyticsEvents = analytics->collectedEvents();
  return s;
}

// Returns the first name for which no boss data is found, or nothing when all are known, which
// includes an empty list.
std::optional<std::string> UnknownBoss(const std::vector<std::string>& names) {
  const std::vector<const BossStatsData*> kinds = LoadBosses(names);
  for (size_t i = 0; i < names.size(); ++i) {
    if (!kinds[i]) return names[i];
  }
  return std::nullopt;
}

std::string Result::ToJson() const {
  std::string json = std::string("{\"won\":") + (won ? "true" : "false") + ",\"tokens\":" + std::to_string(tokens) +
                     ",\"heroExperience\":" + Fixed(heroExperience, 2) + ",\"chests\":[";
  for (size_t i = 0; i < chests.size(); ++i) {
    // The std::string wrapper is needed because the two neighbours are character pointers, which
    // cannot be joined with +.
    json += (i ? ",{" : "{") + std::string("\"type\":\"") + Escaped(chests[i].type) + "\",\"rings\":[";
    for (size_t j = 0; j < chests[i].rings.size(); ++j) json += (j ? ",\"" : "\"") + Escaped(chests[i].rings[j]) + "\"";
    json += "]}";
  }
  json += "],\"archive\":{";
  for (size_t i = 0; i < archive.size(); ++i) {
    json += (i ? ",\"" : "\"") + Escaped(archive[i].first) + "\":" + std::to_string(archive[i].second);
  }
  json += "},\"quests\":[";
  for (size_t i = 0; i < quests.size(); ++i) {
    json += (i ? ",{" : "{") + std::string("\"index\":") + std::to_string(quests[i].index) +
            ",\"progress\":" + std::to_string(quests[i].progress) + "}";
  }
  return json + "]}";
}

std::string ServicesSummary::ToJson() const {
  auto flag = [](bool b) { return b ? "true" : "false"; };
  return "{\"firebase\":\"" + firebase + "\",\"gdpr\":\"" + gdpr + "\",\"authentification\":\"" + authentification +
         "\",\"connected\":" + flag(connected) + ",\"signedIn\":" + flag(signedIn) +
         ",\"cloudCopies\":" + std::to_string(cloudCopies) + ",\"analyticsEvents\":" + std::to_string(analyticsEvents) +
         "}";
}

std::string StartupSummary::ToJson() const {
  auto flag = [](bool b) { return b ? "true" : "false"; };
  return "{\"firebase\":\"" + firebase + "\",\"gdpr\":\"" + gdpr + "\",\"authentification\":\"" + authentification +
         "\",\"connected\":" + flag(connected) + ",\"conflict\":" + flag(conflict) + ",\"record\":\"" + record +
         "\",\"newPlayer\":" + flag(newPlayer) + ",\"loadingSceneKept\":" + flag(loadingSceneKept) + "}";
}

// A visit gets a short object: the seed and whichever of services, startup, base and error it has,
// with none of the run's figures. For a run, withWallTime decides whether the two values that
// depend on the machine's speed are written; without them, outputs can be compared between
// machines.
std::string Summary::ToJson(bool withWallTime) const {
  if (visit) {
    std::string json = "{\"seed\":" + std::to_string(seed);
    if (services) json += ",\"services\":" + services->ToJson();
    if (startup) json += ",\"startup\":" + startup->ToJson();
    if (base) json += ",\"base\":" + base->ToJson();
    if (!error.empty()) json += ",\"error\":\"" + Escaped(error) + "\"";
    return json + "}";
  }
  // This piece begins by closing the string before it and leaves its own last string open, as does
  // the mode piece below; the quote before "heroLevel" closes whichever came last. Hero A in
  // endless mode with world W and augment B gives
  // "hero":"A","mode":"endless","world":"W","augment":"B","heroLevel". With an empty mode the
  // hero's name is closed directly.
  const std::string endless = mode == "endless" ? "\",\"world\":\"" + Escaped(world) + "\",\"augment\":\"" + Escaped(augment) : "";
  std::string json = "{\"hero\":\"" + Escaped(hero) + (mode.empty() ? "" : "\",\"mode\":\"" + mode) + endless + "\",\"heroLevel\":" + std::to_string(heroLevel) +
                     ",\"heroStats\":" + HeroStatsJson(heroStats) + ",\"seed\":" + std::to_string(seed) +
                     ",\"gameTime\":" + Fixed(gameTime, 3) + ",\"level\":" + std::to_string(level) +
                     ",\"kills\":" + std::to_string(kills) + ",\"enemiesSpawned\":" + std::to_string(enemiesSpawned) +
                     ",\"enemiesAlive\":" + std::to_string(enemiesAlive) + ",\"peakAlive\":" + std::to_string(peakAlive) +
                     ",\"summonsPeak\":" + std::to_string(summonsPeak) +
                     ",\"bossesSpawned\":" + std::to_string(bossesSpawned) +
                     ",\"bossesKilled\":" + std::to_string(bossesKilled) + ",\"bosses\":" + BossesJson(bosses) +
                     (arena ? ",\"arena\":" + ArenaJson(*arena) : std::string()) +
                     (tutorial ? ",\"tutorial\":" + TutorialJson(*tutorial) : std::string()) +
                     ",\"health\":" + Fixed(health, 2) +
                     ",\"damage\":" + DamageJson(damage) + ",\"dps\":" + DamageJson(dps) +
                     ResearchJson(researchElement, templeTalent, shrineSteps) +
                     ",\"damageTaken\":" + Fixed(damageTaken, 2) +
                     ",\"deaths\":" + std::to_string(deaths) + ",\"respawns\":" + std::to_string(respawns) +
                     ",\"skills\":" + SkillsJson(skills) + ",\"kit\":" + SkillsJson(kit) +
                     ",\"setBonuses\":" + SetBonusesJson(setBonuses) + ",\"setPoints\":" + SetPointsJson(setPoints) +
                     ",\"frames\":" + std::to_string(frames);
  if (withWallTime) json += ",\"wallSeconds\":" + Fixed(wallSeconds, 3) + ",\"speedup\":" + Fixed(speedup, 1);
  // These keys are written only when they have a value, so a run stopped by its time limit before
  // any end has no "end".
  if (end) json += ",\"end\":\"" + *end + "\"";
  if (result) json += ",\"result\":" + result->ToJson();
  if (services) json += ",\"services\":" + services->ToJson();
  if (startup) json += ",\"startup\":" + startup->ToJson();
  if (!error.empty()) json += ",\"error\":\"" + Escaped(error) + "\"";
  return json + "}";
}

Summary Run(const Options& options) {
  // Comes before anything is reset or seeded here, as Visit takes the whole job over.
  if (options.visit()) return Visit(options);
  Summary summary;
  summary.hero = options.hero;
  summary.seed = options.seed;
  // Taken before the reset, so the wall time covers the setup and the services' start as well as
  // the run.
  const auto started = std::chrono::steady_clock::now();

  engine::Engine::Reset();
  // Seeded before the services, the record and the run scene start, so that their draws from this
  // generator follow from the seed too.
  engine::Random::InitState(options.seed);
  // The run scene resets these too, but a summary read before it is built must not show the
  // run before.
  RunReset::Run();
  int64_t startFrames = 0;
  if (options.startServices) {
    startFrames = StartServices(options.frameDelta);
    // No base loads the consent for a run started directly: it comes from the options or
    // the save.
    PrivacyManager::SetAnalyticsConsent(options.analyticsConsent ? *options.analyticsConsent
                                                                 : AnalyticsCollection::StoredConsent());
  }
  DefaultRun::Options run;
  run.hero = options.hero;
  run.research = options.research;
  run.talents = options.talents;
  summary.mode = options.mode;
  std::shared_ptr<GameModeDataBase> record;
  if (options.mode == "tutorial") {
    record = DefaultRun::CreateTutorialRecord(run, summary.error);
  } else if (options.mode == "endless") {
    record = DefaultRun::CreateEndlessRecord(run, summary.error);
  } else {
    // Any mode other than the two above, an empty one included, gets the ordinary record.
    record = DefaultRun::CreateRecord(run, summary.error);
  }
  // Without a record there is nothing to play: the summary goes back with the hero, seed, mode and
  // error text, and 0 frames.
  if (!record) return summary;
  // The arena is opened through the hero's research data, so the flag must be set before Start
  // takes the record. A record without that data is left unchanged.
  if (options.arena && record->heroData && record->heroData->mageTowerData) {
    record->heroData->mageTowerData->colosseum = true;
  }
  // One name gives exactly one entry, so front() has something to return. It is set before Start,
  // ahead of the arena's spawner.
  ColosseumSpawner::forcedBoss = LoadBosses({options.arenaBoss}).front();
  DefaultRun::Start(record);
  AutoplayScreens& screens = Autoplay::Attach().screens;
  screens.skillsFirst = options.skills;
  screens.acceptsArena = options.arena;

  const std::vector<const BossStatsData*> forced = LoadBosses(options.bosses);
  // With no bosses asked for, this starts as true and the spawner's own choice is left alone.
  bool bossesForced = forced.empty();
  HealthLog healthLog(summary);
  // The level's bosses, kept while their spawner lives: the arena unloads it.
  std::vector<BossSpawner::BossRecord> levelBosses;
  const int64_t budget = FrameBudget(options);
  // Counted down only while the run is over, so a long fight does not use up the time for the end
  // screens.
  int64_t endScreenFrames = static_cast<int64_t>(kEndScreenSeconds / options.frameDelta);
  // The counter goes up only after a full pass, so leaving through break does not count a frame
  // that was never ticked.
  for (; summary.frames < budget && !engine::Engine::quitRequested(); ++summary.frames) {
    // Once the run is over, the loop goes on until the hand-off record exists, the end screen
    // reports it is done or the allowance runs out. The allowance is lowered only when the first
    // two tests fail: 480 frames give 480 ticks, and the next check ends the loop.
    if (EndscreenManager::IsGameOver()) {
      // An endless run hands no record over: its end screen only says it is done.
      if (GameToBaseData::inst || EndscreenManager::inst->handedOff || endScreenFrames-- <= 0) break;
    } else if (!TimeManager::InColosseum() && TimeManager::GetGameTime() >= options.seconds && !FinalBossPending()) {
      // The requested time ends the run only outside the arena and with no final boss pending;
      // otherwise the fight goes on towards an end screen, within the frame budget.
      break;
    }
    // Comes before the tick, so that a player created in one tick is followed from the start of
    // the next.
    healthLog.Follow();
    if (summary.heroStats.empty()) ReadHero(summary);
    // The spawner appears only when its scene is built, so the forced bosses wait for it and are
    // handed over once.
    if (!bossesForced && BossSpawner::inst) {
      BossSpawner::inst->forced = forced;
      bossesForced = true;
    }
    engine::Engine::Tick(options.frameDelta);
    // Sampled after every tick, because a later tick may unload the spawner together with its
    // records.
    KeepBossRecords(levelBosses);
    FollowSetBonuses(summary);
    FollowTutorial(summary.tutorial);
    // The peaks are taken between ticks; enemies that come and go within a single tick are not
    // seen.
    summary.peakAlive = std::max(summary.peakAlive, GlobalEntitiesManager::GetAllEnemiesAmount());
    summary.summonsPeak = std::max(summary.summonsPeak, LivingSummons());
  }

  // Inside the loop the hero is read before the tick, so a player set up by the very last tick
  // would be missed without this.
  if (summary.heroStats.empty()) ReadHero(summary);
  summary.gameTime = TimeManager::GetGameTime();
  summary.level = PlayerStaticData::Level();
  summary.kills = PlayerStaticData::Kills();
  for (const auto& [skill, row] : DPSManager::DPSData()) {
    if (!row) continue;
    // Rows without a skill, or with a nameless one, share the entry "(none)".
    const std::string name = skill && !skill->name().empty() ? skill->name() : "(none)";
    // Adds instead of assigning, because several rows can come under one name.
    summary.damage[name] += row->totalAmount;
    const double active = engine::Time::time() - row->time;
    // The divisor is the time since the row's own start: 1200 damage from a row begun at 40, read
    // at 100, gives 1200 / 60 = 20. A row that began at this very moment gives 0 and avoids a
    // division by zero.
    summary.dps[name] = active > 0.0 ? summary.damage[name] / active : 0.0;
  }
  summary.skills = TakenSkills();
  summary.kit = CharacterTalentInitializer::Kit();
  if (const SpellTypeData* element = InGameMageTowerManager::currentElement) summary.researchElement = element->name();
  if (const InGameTempleBonus* temple = InGameTempleBonus::inst.get(); temple && temple->templeTalent) {
    summary.templeTalent = temple->templeTalent->skillName;
  }
  summary.shrineSteps = InGameMageTowerManager::shrineSteps;
  FollowSetBonuses(summary);
  for (const auto& [type, n] : SetBonusManager::Values()) summary.setPoints[std::string(engine::EnumName(type))] = n;
  summary.enemiesAlive = GlobalEntitiesManager::GetAllEnemiesAmount();
  if (SpawnManager::inst && SpawnManager::inst->spawner) summary.enemiesSpawned = SpawnManager::inst->spawner->spawned;
  // A living spawner has the latest records. Without one, the copy kept during the loop is used,
  // as after the move into the arena.
  if (const BossSpawner* bosses = BossSpawner::inst.get()) levelBosses = bosses->bosses;
  {
    summary.bossesSpawned = static_cast<int>(levelBosses.size());
    summary.bossesKilled = static_cast<int>(
        std::count_if(levelBosses.begin(), levelBosses.end(), [](const BossSpawner::BossRecord& b) { return b.killedAt >= 0.0f; }));
    for (const BossSpawner::BossRecord& b : levelBosses) {
      BossEntry e{b.slot, b.name, b.spawnedAt, std::nullopt};
      // The records mark a living boss with a negative time; here that becomes an empty value,
      // which BossesJson writes as null.
      if (b.killedAt >= 0.0f) e.killedAt = b.killedAt;
      summary.bosses.push_back(std::move(e));
    }
  }
  if (const PlayerHealth* health = PlayerStaticData::PlayerHealth()) summary.health = health->health;
  // A run stopped by time or budget is not over in this sense, so `end` stays empty.
  if (EndscreenManager::IsGameOver()) summary.end = EndscreenManager::inst->won ? "won" : "lost";
  if (const EndlessGameModeManager* endless = EndlessGameModeManager::inst.get()) {
    if (endless->world) summary.world = endless->world->name();
    const EndlessAugmentChoose* augments = endless->augmentChooser.get();
    if (augments && augments->chosen) summary.augment = augments->chosen->name();
  }
  // The last reads of game objects are the result, the arena and the services; the reset below
  // must stay after them.
  summary.result = ReadResult();
  summary.arena = ReadArena();
  // Added only now, so that the services' start does not use up the run's frame budget.
  summary.frames += startFrames;
  if (options.startServices) summary.services = ReadServices();
  engine::Engine::Reset();
  // This pointer is static and would otherwise still be set after the run it was meant for.
  ColosseumSpawner::forcedBoss = nullptr;
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Game seconds per real second: 600 played in 12 give 50. When no time was measured, the default
  // stays.
  if (summary.wallSeconds > 0.0) summary.speedup = summary.gameTime / summary.wallSeconds;
  return summary;
}

}  // namespace RunSimulation
