#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"

// Stand-in for the level-up choice until the spell system exists: it records the offers
// the run asks for and opens none, so the run never pauses for a choice. Skills are named
// by their asset paths ("Skills/Spells/Arrow").
class UpgradeManager final : public Published<UpgradeManager> {
 public:
  int startOffers = 0;
  int levelUpOffers = 0;
  std::string startSpell;
  std::vector<std::string> startChoices;
  bool lastShowHealthButton = false;

  // The first choice of a run: the hero's start spell and start choices. The start spell's
  // stand-in caster joins the player at once.
  static void OnGameStart(const std::string& spell, const std::vector<std::string>& choices);
  // A level-up offer; `remove` lists skills that must not be drawn.
  static void NewChoices(bool showHealthButton, const std::vector<std::string>& remove = {});

};
