#pragma once
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/skills/SpellType.h"

class SkillData;
class SpellHitData;

// The run-wide hub of spell events: per SpellType, the handlers of hits, kills, hits that did
// not kill, and hit objects being enabled or disabled. A skill's event runs the handlers of
// each of its types in the order of its types; each list runs in registration order. One more
// list of hit-after handlers runs for every skill, whatever its types, after the typed ones:
// the neutral picks' on-hit effects, which no spell's types name. Tables live for one run:
// Initialize empties them at every run start. Handlers are never removed; one registered
// while its list runs waits for the next event.
class SpellEventHandler {
 public:
  using HitHandler = std::function<void(SpellHitData&)>;
  using IdHandler = std::function<void(const std::string&)>;

  static void Initialize();

  static void AddOnHitData(SpellType type, HitHandler handler);
  static void AddOnKillData(SpellType type, HitHandler handler);
  static void AddOnHitAfterData(SpellType type, HitHandler handler);
  // Runs on every hit that did not kill, by any skill (or none).
  static void AddOnHitAfterForEverySkill(HitHandler handler);
  static void AddOnEnableData(SpellType type, IdHandler handler);
  static void AddOnDisableData(SpellType type, IdHandler handler);

  static void OnHit(SpellHitData& hit);
  static void OnKill(SpellHitData& hit);
  static void OnHitAfter(SpellHitData& hit);
  static void OnEnable(const SkillData& skill, const std::string& id);
  static void OnDisable(const SkillData& skill, const std::string& id);

 private:
  template <typename H>
  struct Table {
    // A deque keeps a running handler in place when another is appended to its list.
    std::array<std::deque<H>, kSpellTypeCount> byType;
    int entries = 0;  // types with a list: an empty table returns before looking at a skill
  };
  template <typename H>
  static void Add(Table<H>& table, SpellType type, H handler);
  template <typename H, typename Arg>
  static void Fire(const Table<H>& table, const SkillData* skill, Arg& arg);

  static Table<HitHandler> onHit_;
  static Table<HitHandler> onKill_;
  static Table<HitHandler> onHitAfter_;
  static std::deque<HitHandler> onHitAfterEverySkill_;
  static Table<IdHandler> onEnable_;
  static Table<IdHandler> onDisable_;
};
