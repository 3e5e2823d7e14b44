/*
 * Turns game moments into named events with typed parameters and passes them through one private
 * sender to the platform's analytics service. Single events are built and sent on the spot, while
 * the end of a run fans out into a series whose events share the same won, total and difficulty
 * parameters. That series alone asks the connected consent source first, and it leaves its record
 * and frame rate behind in static members.
 */
#include "game/shell/analytics/FirebaseEventLogger.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Debug.h"
#include "game/heroes/Character.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/world/ZoneData.h"
#include "platform/Services.h"

namespace {

using platform::AnalyticsParameter;
using Params = std::vector<AnalyticsParameter>;

AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
AnalyticsParameter Int(std::string name, int64_t value) { return {std::move(name), value}; }

const char* Difficulty(bool hardMode) { return hardMode ? "hardMode" : "normalMode"; }

// A null zone gives an empty name, so the start event still goes out, with an empty "zone" value.
std::string ZoneName(const ZoneData* zone) { return zone ? zone->name() : std::string(); }

}  // namespace

FirebaseEventLogger::OnGameEndEventData FirebaseEventLogger::data;

void FirebaseEventLogger::Send(std::string_view event, const Params& parameters) {
  auto& analytics = platform::Services::Get().analytics;
  if (analytics) analytics->LogEvent(event, parameters);
}

std::string FirebaseEventLogger::RemoveSpaces(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // The cast is needed because isspace is undefined for negative values other than EOF, which
    // the bytes of non-ASCII text can be where char is signed. Characters are replaced one for
    // one, so two spaces in a row become "__".
    if (std::isspace(static_cast<unsigned char>(c))) c = '_';
  }
  return out;
}

void FirebaseEventLogger::OnStartInGame(int level, const ZoneData* zone, bool isHardMode, int threatLevel) {
  Send("StartOfGame", {Int("level", level), Text("zone", RemoveSpaces(ZoneName(zone))),
                       Int("threatLevel", threatLevel), Text("difficulty", Difficulty(isHardMode))});
}

void FirebaseEventLogger::OnBossSpawn(std::string_view name) { Send("BossSpawn", {Text("boss_name", std::string(name))}); }

void FirebaseEventLogger::OnBossDead(std::string_view name, int level) {
  Send("BossDead", {Text("boss_name", std::string(name)), Int("player_level", level)});
}

void FirebaseEventLogger::GainedSetBonus(std::string_view id) { Send("GotSetBonus", {Text("name", RemoveSpaces(id))}); }

void FirebaseEventLogger::UsedGems(std::string_view id) { Send("used_gems", {Text("purchase_id", std::string(id))}); }

void FirebaseEventLogger::OnWatchAd(std::string_view rewardType) {
  Send("watched_ad", {Text("reward_type", std::string(rewardType))});
}

void FirebaseEventLogger::OnGameEnd(const OnGameEndEventData& record) {
  // An unconnected source counts as a refusal. Leaving here keeps `data` and `frameRate` as the
  // last run with consent set them.
  if (!AnalyticsConsent || !AnalyticsConsent()) return;
  float measured = -1;
  // What the source wrote is used only if it also answered true; otherwise -1 marks the rate as
  // unmeasured.
  frameRate = TryGetAvarageFrameRate && TryGetAvarageFrameRate(measured) ? measured : -1.0f;
  // The copy holds the hero and zone as plain pointers and does not own them, so they are valid
  // only while those objects live.
  data = record;

  const AnalyticsParameter won = Int(WON, record.won ? 1 : 0);
  // Always 1, so sums over many events give a win rate: 3 wins in 5 runs add up to won 3 and total
  // 5.
  const AnalyticsParameter total = Int(TOTAL, 1);
  const AnalyticsParameter difficulty = Text(DIFFICULTY, Difficulty(record.hardMode));
  const AnalyticsParameter colosseum = Text(COLOSSEUM, InColosseum && InColosseum() ? "colosseum" : "normal");
  // Appended last, and only when the run clock measured one.
  auto withFrameRate = [&](Params p) {
    // `p` is this event's own copy, so the shared parameters stay as they are for the next event.
    if (frameRate > 0) p.push_back({FRAME_RATE, static_cast<double>(frameRate)});
    return p;
  };

  Send("on_game_end_general", {won, total, difficulty});
  if (record.zone) {
    const WorldData* world = record.zone->worldData.get();
    // A zone without a world still sends its level event, with the bare prefix "world_".
    Send("on_game_end_level", {Text(WORLD, "world_" + RemoveSpaces(world ? world->name() : std::string())),
                               Text(ZONE, "zone_" + RemoveSpaces(record.zone->name())), colosseum, won, total,
                               difficulty});
  } else {
    engine::Debug::LogWarning("FirebaseEventLogger: a run end without a zone sends no level event");
  }
  for (const SkillEntry& skill : record.skills) {
    if (skill.kind != SkillEntry::Kind::Talent) continue;
    Send("on_game_end_synergy",
         withFrameRate({Text("synergy_name", RemoveSpaces(skill.name)), colosseum, won, total, difficulty}));
  }
  if (record.hero) {
    Send("on_game_end_hero",
         withFrameRate({Text("hero_name", RemoveSpaces(record.hero->name())), colosseum, won, total, difficulty}));
  } else {
    engine::Debug::LogWarning("FirebaseEventLogger: a run end without a hero sends no hero event");
  }
  for (const std::string& setBonus : record.setBonuses) {
    Send("on_game_end_set_bonus",
         withFrameRate({Text("set_bonus_name", RemoveSpaces(setBonus)), won, colosseum, total, difficulty}));
  }
  for (const SkillEntry& skill : record.skills) {
    if (skill.kind == SkillEntry::Kind::Talent) continue;
    if (skill.kind != SkillEntry::Kind::Spell) {
      // The burst runs inside the end screen's reward step: a throw here would lose the rewards.
      DEBUGGER::Log("FirebaseEventLogger: '" + skill.name + "' is neither a talent nor a spell skill; no spell event for it",
                    false);
      continue;
    }
    // The lookup uses the raw skill name, before spaces are replaced, because `finalSkills` holds
    // raw names too. A spell at level 6 is sent as "6", or as "10" if its name is in that list.
    bool final = std::find(record.finalSkills.begin(), record.finalSkills.end(), skill.name) != record.finalSkills.end();
    Send("spell_data", withFrameRate({won, total, colosseum, difficulty, Text("spell_name", RemoveSpaces(skill.name)),
                                      Text("spell_level", std::to_string(final ? 10 : skill.level))}));
  }
}

void FirebaseEventLogger::Reset() {
  AnalyticsConsent = nullptr;
  InColosseum = nullptr;
  TryGetAvarageFrameRate = nullptr;
  data = {};
  frameRate = -1;
}
