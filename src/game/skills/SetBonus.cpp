/*
 * Loads set bonus assets, checks that they can work and tells how many points each type must
 * gather. OnLoaded first collects the resolved types into one list, then tests that list against
 * the shape its kind of bonus demands, and finally tests the required spell against the same list.
 * Problems are reported through Fault under the name of the member concerned.
 */
#include "game/skills/SetBonus.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/setbonus/SetBonusBase.h"

namespace {

// Both range tests compare enum numbers, so they depend on the order of SpellType: elements run up
// to Storm, families from Missile to Rebound. A type added elsewhere in the enum changes what
// passes.
bool IsElement(SpellType t) { return static_cast<int>(t) <= static_cast<int>(SpellType::Storm); }
bool IsFamily(SpellType t) {
  return static_cast<int>(t) >= static_cast<int>(SpellType::Missile) && static_cast<int>(t) <= static_cast<int>(SpellType::Rebound);
}

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

EMBER_REGISTER_ASSET(SetBonus, "SetBonus")

void SetBonus::Visit(engine::Archive& a) {
  a.Member("description", description)
      .Member("quote", quote)
      .Member("card", card)
      .Member("spellTypes", spellTypes)
      .Member("skillRequirement", skillRequirement)
      .Member("archiveData", archiveData)
      .Member("color", color)
      .Member("speed", speed)
      .Member("setBonusType", type);
}

int SetBonus::GetAmount() const {
  int points = 0;
  switch (type) {
    case SetBonusType::Mono: points = 28; break;
    case SetBonusType::Mix: points = 21; break;
    case SetBonusType::Duo: points = 16; break;
    case SetBonusType::None: points = 1; break;
  }
  // A Duo bonus with a reduction of 2 needs 16 - 2 = 14 points in each of its types.
  return points - InGameMageTowerManager::GetSetBonusReduction(type);
}

void SetBonus::OnLoaded() const {
  const auto Check = [this](bool ok, const std::string& member, const std::string& problem) {
    if (!ok) Fault(member, problem);
  };
  // The lower-cased name selects the behaviour: a name outside the table would be granted and do nothing.
  Check(SetBonusBase::IsKey(Lower(name())), "name", "'" + name() + "' names no set-bonus behaviour");
  std::vector<SpellType> kinds;
  for (size_t i = 0; i < spellTypes.size(); ++i) {
    const SpellTypeData* t = spellTypes[i].get();
    const std::string member = "spellTypes[" + std::to_string(i) + "]";
    // An entry that resolves to no asset is skipped and does not count towards the sizes tested
    // below.
    if (!t) continue;
    Check(std::find(kinds.begin(), kinds.end(), t->type) == kinds.end(), member, "'" + t->name() + "' is listed twice");
    Check(IsElement(t->type) || IsFamily(t->type), member, "'" + t->name() + "' is neither an element nor a family");
    // Duplicates are added as well, so the same element twice still has the shape of a Duo; only
    // the duplicate check above reports it.
    kinds.push_back(t->type);
  }
  Check(!kinds.empty(), "spellTypes", "a set bonus needs at least one type");
  // Each kind is counted separately, so two types alone do not satisfy Mix: element plus family
  // gives 1 and 1, while two elements give 2 and 0 and fit Duo instead.
  const auto elements = std::count_if(kinds.begin(), kinds.end(), IsElement);
  const auto families = std::count_if(kinds.begin(), kinds.end(), IsFamily);
  switch (type) {
    case SetBonusType::Mono: Check(kinds.size() == 1, "spellTypes", "a Mono set bonus has exactly one type"); break;
    case SetBonusType::Mix:
      Check(kinds.size() == 2 && elements == 1 && families == 1, "spellTypes",
              "a Mix set bonus has one element and one family");
      break;
    case SetBonusType::Duo:
      Check(kinds.size() == 2 && (elements == 2 || families == 2), "spellTypes",
              "a Duo set bonus has two elements or two families");
      break;
    case SetBonusType::None: break;
  }
  if (const SpellSkill* required = skillRequirement.get()) {
    const SkillData* data = required->skillData.get();
    bool carries = false;
    // One shared type is enough. A required spell without skill data shares none and is reported.
    for (SpellType k : kinds) carries = carries || (data && data->ContainsType(k));
    Check(carries, "skillRequirement", "'" + required->name() + "' carries none of the set bonus's types");
  }
}
