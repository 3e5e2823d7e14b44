/*
 * Maps the address of a skill's data to a sprite: a first add keeps the entry it made, while a
 * final sprite overwrites or creates one.
 */
#include "game/skills/levelup/UpgradeManagerIconChooser.h"

#include "game/skills/SkillData.h"

void UpgradeManagerIconChooser::AddNewIcon(const SkillData& data) { allIcons.try_emplace(&data, data.icon); }

void UpgradeManagerIconChooser::SetToFinal(const SkillData& data, const std::string& sprite) { allIcons[&data] = sprite; }

bool UpgradeManagerIconChooser::GetIcon(const SkillData& data, std::string& sprite) const {
  auto it = allIcons.find(&data);
  if (it == allIcons.end()) return false;
  sprite = it->second;
  return true;
}
