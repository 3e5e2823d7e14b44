#pragma once
#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/util/EnumNames.h"
#include "game/base/ArchiveScriptableObjectData.h"
#include "game/skills/SkillData.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The base of every level-up choice and final upgrade: an authored asset, loaded once and
// shared by every run of the process. `script` names the behaviour class that carries the
// skill in a run; it must be a registered component class (checked at load, so a wrong
// name is a load error naming the asset).
class BaseSkill : public engine::Asset {
 public:
  enum class SkillType { Spell = 0, FinalUpgrade = 1, Talent = 2, Neutral = 3 };

  std::string skillName;  // display text; for talents and neutral picks the pick's key
  engine::AssetRef<SkillData> skillData;
  SkillType skillType = SkillType::Spell;
  std::string script;
  engine::AssetRef<ArchiveScriptableObjectData> archiveData;  // may be empty

  // Takes the skill for the current run. Raises an error (and does nothing further) when
  // the behaviour component it needs is missing.
  virtual void PickSkill(bool closeOnPick) const = 0;

  void Visit(engine::Archive& a) override;

  // The skill's data, never null (an empty stand-in when the asset names none).
  const SkillData& Data() const;

 protected:
  // The component of class `script` on `go`, attached when `attach` and missing.
  engine::Component* FindBehaviour(engine::GameObject& go, bool attach) const;
  // The names of the first `count` types of the skill data, for quest notes.
  std::vector<std::string> TypeNames(size_t count) const;
  void NoteArchive(int status) const;
};

EMBER_ENUM_NAMES(BaseSkill::SkillType, {BaseSkill::SkillType::Spell, "Spell"},
                 {BaseSkill::SkillType::FinalUpgrade, "FinalUpgrade"}, {BaseSkill::SkillType::Talent, "Talent"},
                 {BaseSkill::SkillType::Neutral, "Neutral"})
