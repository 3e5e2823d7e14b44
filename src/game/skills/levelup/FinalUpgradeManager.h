#pragma once
#include "game/run/helpers/Published.h"
#include "game/skills/levelup/SkillList.h"

class SpellSkill;

// What a boss reward can hand out: upgrades of owned spells and the final upgrades of spells
// at their seventh level. Without an instance the statics hold nothing.
class FinalUpgradeManager final : public Published<FinalUpgradeManager> {
 public:
  static constexpr int kLevelBeforeLast = 6;

  SkillList normalSkills;
  SkillList finalSkills;

  // A spell the player now owns.
  static void AddNormalSkill(const BaseSkill& spell);
  // A spell at its seventh level: its final upgrade waits, unless it was taken already.
  static void AddFinalSkill(const SpellSkill& spell);
  // A waiting final upgrade (taken out), else an owned spell to upgrade (taken out at level
  // 6, since the reward lifts it to 7); none when both lists are empty.
  static const BaseSkill* GetChosenSkill();
  // Any entry of both lists, `except` left out while there are two or more.
  static const BaseSkill* GetRandomSkill(const BaseSkill* except);
  static bool HasSkillsToUpgrade() { return UniqueSpells() > 0; }
  static int UniqueSpells();
};
