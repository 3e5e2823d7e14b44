#pragma once
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/Analytics.h"

class Character;
class ZoneData;

// The catalogue of the game's analytics events. Each operation builds one event and hands it
// to the platform's analytics at once (Services::Get().analytics), which drops it while
// collection is off; nothing is waited for and nothing is answered. The end-of-run burst is
// in addition only built with the player's analytics consent.
class FirebaseEventLogger {
 public:
  // A skill taken in a run, as the end screen describes it.
  struct SkillEntry {
    enum class Kind { Spell = 0, FinalUpgrade = 1, Talent = 2, Neutral = 3 };
    Kind kind = Kind::Spell;
    std::string name;  // a talent's asset name; a spell's skillName
    int level = 0;     // a spell's level
  };

  // The record of one run's end.
  struct OnGameEndEventData {
    bool hardMode = false;
    bool won = false;
    float time = 0;  // real game seconds (carried, not sent)
    std::vector<SkillEntry> skills;  // spells and talents taken
    // skillName of every spell whose final upgrade was taken.
    std::vector<std::string> finalSkills;
    std::vector<std::string> setBonuses;  // asset names of the set bonuses gained
    const Character* hero = nullptr;
    const ZoneData* zone = nullptr;  // its world names the world
    int level = 0;  // carried, not sent
  };

  // Parameter names shared by the end-of-run events.
  static constexpr const char* COLOSSEUM = "colosseum";
  static constexpr const char* DIFFICULTY = "difficulty";
  static constexpr const char* WORLD = "world";
  static constexpr const char* ZONE = "zone";
  static constexpr const char* WON = "won";
  static constexpr const char* TOTAL = "total";
  static constexpr const char* FRAME_RATE = "frame_rate";

  // What the end-of-run burst asks other parts of the game; each is connected by its owner
  // (PrivacyManager, the run clock). Unconnected: no consent, not in the arena, no measured
  // frame rate.
  static inline std::function<bool()> AnalyticsConsent;
  static inline std::function<bool()> InColosseum;
  static inline std::function<bool(float& frameRate)> TryGetAvarageFrameRate;

  static OnGameEndEventData data;  // the last run end
  static inline float frameRate = -1;

  // "StartOfGame" for a normal level with the hero's threat level.
  static void OnStartInGame(int level, const ZoneData* zone, bool isHardMode, int threatLevel);
  // The same from the run's level record.
  template <typename LevelData>
    requires requires(const LevelData& d) {
      { d.level } -> std::convertible_to<int>;
      { d.zone } -> std::convertible_to<const ZoneData*>;
      { d.isHardMode } -> std::convertible_to<bool>;
    }
  static void OnStartInGame(const LevelData& levelData, int threatLevel) {
    OnStartInGame(levelData.level, levelData.zone, levelData.isHardMode, threatLevel);
  }
  static void OnBossSpawn(std::string_view name);
  static void OnBossDead(std::string_view name, int level);
  static void GainedSetBonus(std::string_view id);
  static void UsedGems(std::string_view id);
  static void OnWatchAd(std::string_view rewardType);
  // The end-of-run burst (with consent only): general, level, one per talent, hero, one per
  // set bonus, one per spell. A skill that is neither talent nor spell gets no event, only a
  // debug line; the spell events after it are sent.
  static void OnGameEnd(const OnGameEndEventData& data);

  // Every whitespace character becomes "_".
  static std::string RemoveSpaces(std::string_view text);
  // Tests: disconnects the three sources and forgets the last run.
  static void Reset();

 private:
  static void Send(std::string_view event, const std::vector<platform::AnalyticsParameter>& parameters);
};
