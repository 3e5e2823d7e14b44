/*
 * Draws talents and spells from a pool by subtracting weights from a random number until it falls
 * below zero. AddSkill raises the type weights in `amounts`, which count for weighted talent
 * draws, while AddExtraWeight fills `extraWeight`, which counts for spell draws. Both draws take
 * the chosen card out of the caller's pool. Awake and OnDestroy connect the hero tables' call and
 * cut it off again.
 */
#include "game/skills/levelup/Weights.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/heroes/SpellTypeNames.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/skills/SkillData.h"

namespace {

int Uniform(size_t n) { return engine::Random::Range(0, static_cast<int>(n)); }

// The asset's own text, as an error names it.
std::string Describe(const BaseSkill& skill) { return skill.name() + " (" + skill.script + ")"; }

}  // namespace

void Weights::AddExtraWeight(SpellType type) {
  // Adding a type twice changes nothing more, since the spell draw only asks whether the type is
  // in the list.
  if (Weights* w = inst.get()) w->extraWeight.push_back(type);
}

void Weights::AddExtraWeight(std::string_view typeName) {
  if (std::optional<SpellType> type = SpellTypeFromName(typeName)) {
    AddExtraWeight(*type);
  } else {
    engine::Debug::LogError("a hero talent asks for extra weight on '" + std::string(typeName) +
                            "', which is no spell type; no type weighs more");
  }
}

void Weights::Awake() {
  Published::Awake();
  HeroTalentCalls::Weights.AddExtraWeight.Set([](std::string_view typeName) { AddExtraWeight(typeName); });
}

void Weights::OnDestroy() {
  // Only the published instance clears the call, so the end of another one doesn't cut it off. The
  // test needs `inst` as it stands before the base class runs.
  if (inst.get() == this) HeroTalentCalls::Weights.AddExtraWeight.Clear();
  Published::OnDestroy();
}

void Weights::AddSkill(const BaseSkill& skill) {
  Weights* w = inst.get();
  if (!w) return;
  for (SpellType t : skill.Data().Types()) {
    auto [it, created] = w->amounts.try_emplace(t, 1);
    it->second *= 2;
  }
}

bool Weights::GetWeightedTalent(const BaseSkill*& chosen, SkillList& pool, bool weighted, bool canGetNeutral) {
  if (!weighted) {
    if (pool.empty()) return false;
    chosen = pool[static_cast<size_t>(Uniform(pool.size()))];
    SkillLists::RemoveOne(pool, chosen);
    return true;
  }
  Weights* w = inst.get();
  if (!w) return false;
  // Groups in the order their first talent stands in the pool.
  std::vector<std::pair<SpellType, SkillList>> groups;
  for (const BaseSkill* skill : pool) {
    if (!SkillLists::IsTalent(skill)) continue;
    const auto& types = skill->Data().Types();
    // A talent without a type belongs to no group; it is only ever drawn unweighted.
    if (types.empty()) continue;
    // Only a talent's first type decides its group.
    const SpellType t = types.front();
    auto g = std::find_if(groups.begin(), groups.end(), [t](const auto& e) { return e.first == t; });
    if (g == groups.end()) {
      // Checked when a group is opened, so the `at` calls below can't fail.
      if (!w->amounts.contains(t)) throw std::logic_error(Describe(*skill));
      groups.emplace_back(t, SkillList{});
      g = groups.end() - 1;
    }
    g->second.push_back(skill);
  }
  int total = 0;
  // Negative weights count as 0, and the loop below must clamp in the same way or the draw would
  // no longer match the total.
  for (const auto& [t, talents] : groups) total += std::max(0, w->amounts.at(t));
  if (total <= 0) return false;
  // With weights 6, 4 and 2 the total is 12. A draw of 7 leaves 1 after the first group and -3
  // after the second, which is chosen. The number of talents in a group doesn't change its odds.
  int draw = engine::Random::Range(0, total);
  for (const auto& [t, talents] : groups) {
    draw -= std::max(0, w->amounts.at(t));
    if (draw >= 0) continue;
    chosen = talents[static_cast<size_t>(Uniform(talents.size()))];
    SkillLists::RemoveOne(pool, chosen);
    return true;
  }
  return false;
}

bool Weights::GetWeightedSpell(const BaseSkill*& chosen, SkillList& pool) {
  Weights* w = inst.get();
  std::vector<std::pair<const BaseSkill*, int>> bag;
  int total = 0;
  for (const BaseSkill* skill : pool) {
    if (!skill || SkillLists::IsTalent(skill)) continue;
    // A type listed twice on one spell is counted once.
    std::vector<SpellType> seen;
    for (SpellType t : skill->Data().Types()) {
      if (std::find(seen.begin(), seen.end(), t) != seen.end()) continue;
      seen.push_back(t);
    }
    int favoured = 0;
    if (w) {
      for (SpellType t : seen) {
        if (std::find(w->extraWeight.begin(), w->extraWeight.end(), t) != w->extraWeight.end()) ++favoured;
      }
    }
    // Two favoured types give 1 + 2 * 2 = 5 copies against 1 for a spell with none. Without an
    // instance each spell has one copy, so the draw is even.
    const int copies = 1 + 2 * favoured;
    bag.emplace_back(skill, copies);
    total += copies;
  }
  if (total == 0) return false;
  int draw = engine::Random::Range(0, total);
  for (const auto& [skill, copies] : bag) {
    draw -= copies;
    if (draw >= 0) continue;
    chosen = skill;
    SkillLists::RemoveOne(pool, chosen);
    return true;
  }
  return false;
}
