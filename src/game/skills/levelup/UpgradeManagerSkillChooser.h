#pragma once
#include "game/skills/levelup/SkillList.h"

// The draw of one level-up offer. Each of three slots is either a talent slot (weighted by
// type, or any card) or a normal slot (an owned spell's upgrade by chance, else a spell
// weighted by the hero's favoured types, else any card). Reads the owned spells, the
// player's level, the research's synergy levels and the tutorial's guided part.
class UpgradeManagerSkillChooser {
 public:
  static constexpr float UPGRADE_CHANCE_PER_SPELL = 0.075f;
  static constexpr float TALENT_CHANCE = 0.08f;
  static constexpr float SECOND_TALENT_CHANCE = 0.1f;
  static constexpr int kCards = 3;

  // Up to three cards, none twice; fewer only when the pool runs dry. `pool` is not changed.
  static SkillList GetThreeSkills(const SkillList& pool);
  // True for a talent slot; `weighted` and `canGetNeutral` say how it is drawn.
  static bool CanGetTalent(bool& weighted, bool hasTalent, bool& canGetNeutral);
  // A weighted spell, else any card of the pool (none when it is empty).
  static void GetRandomSkill(const BaseSkill*& chosen, SkillList& pool);
  // An owned spell below its last level, taken out of the pool.
  static bool GetRandomUpgrade(const BaseSkill*& chosen, SkillList& pool);
  static float GetUpgradeChance();
  static bool CanGetUpgrade();
  static void RemoveAllTalents(SkillList& pool);
};
