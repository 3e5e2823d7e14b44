/*
 * Stores handlers in static tables and calls them when a spell object hits, kills, or is enabled
 * or disabled. The Add functions put a handler in the list of one spell type, and the On functions
 * pass the event to Fire, which walks the lists of the skill's types. Everything is shared state
 * of the run, so handlers have to be registered after the reset that empties the tables.
 */
#include "game/skills/SpellEventHandler.h"

#include "game/run/startup/RunReset.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellHitData.h"

SpellEventHandler::Table<SpellEventHandler::HitHandler> SpellEventHandler::onHit_;
SpellEventHandler::Table<SpellEventHandler::HitHandler> SpellEventHandler::onKill_;
SpellEventHandler::Table<SpellEventHandler::HitHandler> SpellEventHandler::onHitAfter_;
std::deque<SpellEventHandler::HitHandler> SpellEventHandler::onHitAfterEverySkill_;
SpellEventHandler::Table<SpellEventHandler::IdHandler> SpellEventHandler::onEnable_;
SpellEventHandler::Table<SpellEventHandler::IdHandler> SpellEventHandler::onDisable_;

void SpellEventHandler::Initialize() {
  // Replacing the whole table also sets its entries count back to 0, in step with the emptied
  // lists. This must not be called from a handler, because it destroys the list Fire is walking.
  onHit_ = {};
  onKill_ = {};
  onHitAfter_ = {};
  onHitAfterEverySkill_ = {};
  onEnable_ = {};
  onDisable_ = {};
}

template <typename H>
void SpellEventHandler::Add(Table<H>& table, SpellType type, H handler) {
  auto& list = table.byType[static_cast<size_t>(type)];
  // Counted before the push, while the list can still be empty: entries is the number of types
  // that have handlers, so a second handler for the same type leaves it unchanged.
  if (list.empty()) ++table.entries;
  list.push_back(std::move(handler));
}

template <typename H, typename Arg>
void SpellEventHandler::Fire(const Table<H>& table, const SkillData* skill, Arg& arg) {
  if (table.entries == 0 || !skill) return;
  // A handler registered under two types runs twice for a skill that has both.
  for (SpellType type : skill->Types()) {
    const auto& list = table.byType[static_cast<size_t>(type)];
    // By index over the count at the start: a handler may register another.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) list[i](arg);
  }
}

void SpellEventHandler::AddOnHitData(SpellType t, HitHandler h) { Add(onHit_, t, std::move(h)); }
void SpellEventHandler::AddOnKillData(SpellType t, HitHandler h) { Add(onKill_, t, std::move(h)); }
void SpellEventHandler::AddOnHitAfterData(SpellType t, HitHandler h) { Add(onHitAfter_, t, std::move(h)); }
void SpellEventHandler::AddOnHitAfterForEverySkill(HitHandler h) { onHitAfterEverySkill_.push_back(std::move(h)); }
void SpellEventHandler::AddOnEnableData(SpellType t, IdHandler h) { Add(onEnable_, t, std::move(h)); }
void SpellEventHandler::AddOnDisableData(SpellType t, IdHandler h) { Add(onDisable_, t, std::move(h)); }

void SpellEventHandler::OnHit(SpellHitData& hit) { Fire(onHit_, hit.skillData, hit); }
void SpellEventHandler::OnKill(SpellHitData& hit) { Fire(onKill_, hit.skillData, hit); }
void SpellEventHandler::OnHitAfter(SpellHitData& hit) {
  // Without a skill this does nothing, yet the list below still runs.
  Fire(onHitAfter_, hit.skillData, hit);
  // The count is read after the typed handlers have run, so an every-skill handler that one of
  // them registers already takes part in this hit.
  const size_t n = onHitAfterEverySkill_.size();
  for (size_t i = 0; i < n; ++i) onHitAfterEverySkill_[i](hit);
}
void SpellEventHandler::OnEnable(const SkillData& skill, const std::string& id) { Fire(onEnable_, &skill, id); }
void SpellEventHandler::OnDisable(const SkillData& skill, const std::string& id) { Fire(onDisable_, &skill, id); }

EMBER_RUN_RESET(SpellEventHandler::Initialize)
