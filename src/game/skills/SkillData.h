#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/skills/SpellType.h"
#include "game/skills/SpellTypeData.h"

// The identity of a skill: its types and icon. A spell carries two types (element, then
// family), a talent its own type first, a neutral pick Neutral. The asset name is the
// skill's key in the event tables, the damage meter and the archive.
class SkillData : public engine::Asset {
 public:
  std::vector<engine::AssetRef<SpellTypeData>> types;
  std::string icon;  // sprite name

  const std::string& Icon() const { return icon; }
  bool ContainsType(SpellType type) const;
  // The types in their order (a type listed twice is listed twice).
  const std::vector<SpellType>& Types() const { return typeList_; }

  void Visit(engine::Archive& a) override;

  // For skills made in code (tests, effects without an asset).
  static SkillData Make(std::vector<SpellType> types) {
    SkillData d;
    d.typeList_ = std::move(types);
    return d;
  }

 private:
  std::vector<SpellType> typeList_;
};
