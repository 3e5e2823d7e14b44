#pragma once
#include <string>
#include <vector>

#include "game/skills/BaseSkill.h"

// A talent or neutral pick a level-up can offer ("Skills/Talents/", neutral picks in
// "Skills/Talents/Neutral/"). Its behaviour class is a talent component on the player's
// talent object; the neutral manager lives on the player object itself and is found there.
class TalentSkill : public BaseSkill {
 public:
  static constexpr const char* kFolder = "Skills/Talents";
  static constexpr const char* kNeutralFolder = "Skills/Talents/Neutral";

  std::string description;
  int tier = 0;  // 0, 1 or 2
  std::vector<std::string> unlocksTalents;
  std::string typeSprite;
  std::string background;
  std::string frame;
  std::string iconBorder;
  std::string iconTierBorder;

  void PickSkill(bool closeOnPick) const override;
  void Visit(engine::Archive& a) override;
};
