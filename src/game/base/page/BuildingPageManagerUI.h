#pragma once
#include <any>
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/base/page/BuildingSheet.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Base {

class BuildingPanelCastle;
class BuildingPanelConstruction;
class BuildingPanelEnterOnly;
class BuildingPanelMageTower;
class BuildingPanelOther;
class BuildingPanelResource;
class BuildingPanelSpecial;
class T_Building;
class T_MageTowerBase;

// The building page's view: the kind's icon, name and level, one section per kind of
// building, the next level's price and the page's buttons.
class BuildingPageManagerUI final : public engine::Component {
 public:
  enum class PanelType { Resource = 0, Other = 1, Construction = 2, Archive = 3, MageTower = 4, Special = 5, EnterOnly = 6, Castle = 7 };
  static constexpr int kPanelTypes = 8;
  static constexpr const char* kUpgrade = "Upgrade";

  // Every section's root, by type; a type whose section is not built stays empty.
  std::array<engine::Ref<engine::GameObject>, kPanelTypes> sections;
  engine::Ref<BuildingPanelConstruction> construction;
  engine::Ref<BuildingPanelOther> other;
  engine::Ref<BuildingPanelResource> resource;
  engine::Ref<BuildingPanelEnterOnly> enterOnly;
  engine::Ref<BuildingPanelCastle> castle;
  engine::Ref<BuildingPanelSpecial> special;
  engine::Ref<BuildingPanelMageTower> mageTower;

  engine::Ref<engine::Image> buildingIcon, buildingNameSprite;
  engine::Ref<engine::Text> buildingName, level;
  engine::Ref<engine::Image> sellButton, tileButton;
  engine::Ref<engine::Image> sellButtonPicture;  // on the sell button: sell or cancel
  std::array<std::string, 2> sellButtonSprites;  // [0] sell, [1] cancel
  engine::Ref<engine::GameObject> upgradePanel;  // the next level's price
  CostRow resources;
  engine::Ref<engine::GameObject> archiveProgress, baseCosts, levelPanel;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Text> upgradeButtonText;

  // `data`: the kind's component (T_BuildingResource*, T_BuildingOther*, T_BuildingEnterOnly*,
  // T_Castle*) or, for a construction, the minutes left (int).
  void Show(PanelType type, T_Building& building, const std::any& data);
  void UpdateResourceText(T_Building& building);
  // A research building's section and how far its research lets it rise.
  void ShowResearch(const T_MageTowerBase& research);

  engine::GameObject* Section(PanelType type) const;
  PanelType shownType() const { return shown_; }

 private:
  void ShowSection(PanelType type);
  void SetSellPicture(int index);
  PanelType shown_ = PanelType::Resource;
};

}  // namespace Base
