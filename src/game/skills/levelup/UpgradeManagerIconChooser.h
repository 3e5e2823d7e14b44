#pragma once
#include <map>
#include <string>

class SkillData;

// The sprite shown for each owned spell, by its skill data (shared assets, not owned): its
// own icon until its final upgrade replaces it.
class UpgradeManagerIconChooser {
 public:
  std::map<const SkillData*, std::string> allIcons;

  // Keeps the skill data's icon unless the skill data is known already.
  void AddNewIcon(const SkillData& data);
  void SetToFinal(const SkillData& data, const std::string& sprite);
  bool GetIcon(const SkillData& data, std::string& sprite) const;
};
