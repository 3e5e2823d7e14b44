#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Base {

class BuildingPanelCastleBoostPanel;
class BuildingPanelReduceBuildingTimeAd;
class T_Building;
class T_BuildingEnterOnly;
class T_BuildingResource;

// A producer: what it makes, how fast at its level, and how much its store holds.
class BuildingPanelResource final : public engine::Component {
 public:
  engine::Ref<engine::Text> description, production, storage;
  engine::Ref<engine::Image> resourceIcon;

  void Show(const T_Building& building, const T_BuildingResource& producer);
};

// A building with a passive effect: its description and its effect at its level.
class BuildingPanelOther final : public engine::Component {
 public:
  engine::Ref<engine::Text> description;

  void Show(const T_Building& building);
};

// A construction under way: the time left, the gem price of finishing now and, once per
// construction while more than half an hour is left, the ad's time cut.
class BuildingPanelConstruction final : public engine::Component {
 public:
  engine::Ref<engine::Text> finishLabel, timeLabel;
  engine::Ref<engine::Button> finishButton;
  engine::Ref<engine::GameObject> adButton;
  engine::Ref<BuildingPanelReduceBuildingTimeAd> timeCutSheet;
  engine::Ref<T_Building> building;

  void Show(T_Building& building, int minutesRemaining);
  // The labels again, from the time left now.
  void Refresh();
  // The ad button: the time-cut sheet, which refreshes this section when the cut is paid.
  void ClickOnReduceTime();

  int minutesShown() const { return minutes_; }

  // The labels follow the time left while the page is open.
  void Update() override;

 private:
  int minutes_ = 0;
};

// A building that is only entered: its description and the enter button.
class BuildingPanelEnterOnly final : public engine::Component {
 public:
  engine::Ref<engine::Text> description;
  engine::Ref<engine::GameObject> enterButton;
  std::function<void()> enterAction;

  void Show(const T_BuildingEnterOnly& kind);
  void Enter();
};

// The castle: what its level gives every hero, its tiles, and the Power boost it sells.
class BuildingPanelCastle final : public engine::Component {
 public:
  engine::Ref<engine::Text> healthDamage, heroPoint, gridAmount;
  engine::Ref<BuildingPanelCastleBoostPanel> boostSheet;
  engine::Ref<T_Building> castle;

  void Show(T_Building& castle);
  void OpenBoost();

  // The boost sheet belongs to the castle's page: it goes when another section or the page
  // closes.
  void OnDisable() override;
};

}  // namespace Base
