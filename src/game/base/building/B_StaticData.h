#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/util/EnumNames.h"
#include "game/base/resources/Resource.h"

namespace Base {

// A building kind ("Base/BuildingData/<Name>"), shared by every building of it; its asset
// name is the kind's key everywhere, the save included.
class B_StaticData : public engine::Asset {
 public:
  // The building shop's folder of the kind.
  enum class BuildingType { Progress = 0, Production = 1 };
  static constexpr int kHighestLevel = 13;  // construction times and the castle's gates end there

  std::string prefab;  // the kind's building template (the class of its behaviour)
  bool removeOnPlay = true;  // one per base: the kind leaves the shop while one stands
  bool canBeSold = true;
  int maxLevel = 0;
  std::array<float, kResourceCount> modifiers{};  // cost factor per resource on the shared table
  std::vector<std::string> buildingSprites;       // picture per level
  std::string icon, nameSprite;
  BuildingType type = BuildingType::Progress;
  int startTier = 0;  // rows of the cost and time tables the kind starts above
  std::string description;
  std::string infoText;  // extra help behind the building page's info button; none when empty
  bool mageTower = false;  // research building: placed at the research extra tier
  bool isResource = false;  // producer: saved after every other building
  Resource resource = Resource::Wood;
  std::string resourceIcon;

  // Only for a kind that is one per base: asks the building shop to take the kind out (a
  // building of it stands) or to put it back.
  void SetRemove(bool remove) const;
  // The price of placing one more building of the kind: every level the kind has reached
  // before, from row startTier on, divided by the building discount.
  ResourceAmounts BaseCost() const;

  void Visit(engine::Archive& a) override;
};

}  // namespace Base

EMBER_ENUM_NAMES(Base::B_StaticData::BuildingType, {Base::B_StaticData::BuildingType::Progress, "Progress"},
                 {Base::B_StaticData::BuildingType::Production, "Production"})
