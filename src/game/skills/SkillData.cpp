#include "game/skills/SkillData.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(SkillData, "SkillData")

bool SkillData::ContainsType(SpellType type) const {
  return std::find(typeList_.begin(), typeList_.end(), type) != typeList_.end();
}

void SkillData::Visit(engine::Archive& a) {
  a.Member("types", types).Member("icon", icon);
  // Every hit walks the types; they are resolved here once instead of per hit.
  typeList_.clear();
  for (size_t i = 0; i < types.size(); ++i) {
    const SpellTypeData* t = engine::Resources::Load<SpellTypeData>(types[i].path());
    if (!t) a.Fail("types[" + std::to_string(i) + "]", "refers to missing asset '" + types[i].path() + "'");
    typeList_.push_back(t->type);
  }
}
