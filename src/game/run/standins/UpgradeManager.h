#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

class BaseSkill;
class FinalUpgradeSkill;
class SpellSkill;
class TalentSkill;

// Stand-in for the level-up choice until it is built: it records the offers the run asks
// for and opens none, so the run never pauses for a choice. The first choice of a run takes
// the hero's start spell through the spell's own pick. Skills are named by their asset
// paths ("Skills/Spells/Arrow").
class UpgradeManager final : public Published<UpgradeManager> {
 public:
  int startOffers = 0;
  int levelUpOffers = 0;
  std::string startSpell;
  std::vector<std::string> startChoices;
  bool lastShowHealthButton = false;
  // What the skill picks reported, in order.
  std::vector<std::string> acquired;        // asset names, one per pick or upgrade
  std::vector<std::string> upgradeChoices;  // spells whose upgrade choice was asked for
  std::vector<std::string> finals;          // spells whose final upgrade became available
  int closes = 0;

  // The first choice of a run: the hero's start spell is picked at once (a missing spell is
  // a warning and the run starts without it), then the music begins.
  static void OnGameStart(const std::string& spell, const std::vector<std::string>& choices);
  // A level-up offer; `remove` lists skills that must not be drawn.
  static void NewChoices(bool showHealthButton, const std::vector<std::string>& remove = {});

  // Calls of the skill picks.
  static void ShowUpgradeChoices(const SpellSkill& spell, bool showGoBack);
  static void AddTalentFromSpell(const SpellSkill& spell) {}
  static void CloseUpgradeManager();
  static void UpdateAcquiredSkills(const BaseSkill& skill);
  static void AddFinalSkill(const SpellSkill& spell);
  static void AddNewTalents(const TalentSkill& talent) {}
  static void RemoveSkill(const TalentSkill& talent) {}
  static void AddAcquiredFinalSkill(const FinalUpgradeSkill& final) {}

  // Every spell of the run starts unowned.
  void Awake() override;
};
