#pragma once
#include <map>
#include <vector>

#include "game/run/helpers/Published.h"
#include "game/skills/SpellType.h"

class BaseSkill;
class SetBonus;

// Set points of a run and the set bonuses they complete. Spell picks give points to each of
// the spell's types (3 for the first pick, 1 for each upgrade); once every type of a set bonus
// has enough, the bonus is granted: its card shows, quests, archive and analytics hear of it
// and its behaviour switches on for the rest of the run. One bonus per run, three with the
// research that allows several; after the last allowed one the points freeze.
class SetBonusManager final : public Published<SetBonusManager> {
 public:
  static constexpr int kFirstPickPoints = 3;
  static constexpr int kUpgradePoints = 1;
  static constexpr int kSingleLimit = 1;
  static constexpr int kMultipleLimit = 3;

  std::vector<const SetBonus*> allSetBonuses;  // load order (file names)
  std::map<SpellType, int> values;
  std::vector<const SetBonus*> activeSetBonuses;

  // Counts a pick's points and grants at most one completed set bonus. No-op without a manager.
  static void AddSkillValues(const BaseSkill& skill);
  // The points of a type; 0 without any.
  static int GetSetAmount(SpellType type);
  // The live table and list (empty without a manager).
  static const std::map<SpellType, int>& Values();
  static const std::vector<const SetBonus*>& ActiveSetBonuses();
  // How many set bonuses this run may gain.
  static int AllowedSetBonuses();

  void CheckComplete();
  bool CheckAmount(const SetBonus& setBonus) const;
  // Notes the grant and switches the bonus's behaviour on.
  void GainSetBonus(const SetBonus& setBonus);

  void Awake() override;
  // The effects that run on their own clock (snowfall, scientist, general).
  void Update() override;
};
