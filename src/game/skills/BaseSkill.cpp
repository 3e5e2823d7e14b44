/*
 * Reads the fields common to the skill assets and gives the derived picks their shared steps:
 * finding the behaviour component, naming types for quests and noting the archive entry.
 */
#include "game/skills/BaseSkill.h"

#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/serial/Archive.h"
#include "game/run/endscreen/InGameArchiveManager.h"

void BaseSkill::Visit(engine::Archive& a) {
  a.Member("skillName", skillName)
      .Member("skillData", skillData)
      .Member("skillType", skillType)
      .Required("script", script)
      .Member("archiveData", archiveData);
  a.Check(engine::ComponentRegistry::Contains(script), "script", "'" + script + "' is not a behaviour class");
}

const SkillData& BaseSkill::Data() const {
  // Static because a reference to it is returned and must outlive the call.
  static const SkillData kNone;
  const SkillData* d = skillData.get();
  return d ? *d : kNone;
}

engine::Component* BaseSkill::FindBehaviour(engine::GameObject& go, bool attach) const {
  // A component already there wins, so attaching twice does not add a second one.
  if (engine::Component* c = go.GetComponent(script)) return c;
  if (!attach) return nullptr;
  return &go.AddComponent(script);
}

std::vector<std::string> BaseSkill::TypeNames(size_t count) const {
  std::vector<std::string> out;
  const SkillData& d = Data();
  for (size_t i = 0; i < d.types.size() && i < count; ++i) {
    // An empty reference still uses up one of the `count` places, so fewer names may come back.
    if (const SpellTypeData* t = d.types[i].get()) out.push_back(t->name());
  }
  return out;
}

void BaseSkill::NoteArchive(int status) const {
  if (const ArchiveScriptableObjectData* a = archiveData.get()) InGameArchiveManager::AddArchiveData(*a, status);
}
