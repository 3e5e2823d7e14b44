#pragma once
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "game/skills/levelup/SkillList.h"

// The tutorial's fixed level-up offers, the data asset "Run/TutorialOffers": three cards each,
// offered in order. Which card of each the guide lets the player take is the guide's.
class TutorialOffers final : public engine::Asset {
 public:
  static constexpr std::string_view kPath = "Run/TutorialOffers";
  static constexpr size_t kCards = 3;

  // The first spell, the first spell's upgrade, the second spell, the element talent.
  std::vector<engine::AssetRef<BaseSkill>> one, two, three, four;

  void Visit(engine::Archive& a) override;

  // The skills of one offer, in order.
  static SkillList Cards(const std::vector<engine::AssetRef<BaseSkill>>& offer);
};
