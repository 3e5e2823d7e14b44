#pragma once
#include <algorithm>
#include <vector>

#include "game/skills/BaseSkill.h"

// The choice pool and the draws' copies of it: shared assets, not owned; the same skill may
// stand in a list more than once.
using SkillList = std::vector<const BaseSkill*>;

namespace SkillLists {

// Removes the first occurrence of `skill`; false when there is none.
inline bool RemoveOne(SkillList& list, const BaseSkill* skill) {
  auto it = std::find(list.begin(), list.end(), skill);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

inline bool Contains(const SkillList& list, const BaseSkill* skill) {
  return std::find(list.begin(), list.end(), skill) != list.end();
}

inline bool IsTalent(const BaseSkill* skill) { return skill && skill->skillType == BaseSkill::SkillType::Talent; }

}  // namespace SkillLists
