#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/base/page/BuildingSheet.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Base {

class T_Building;

// What both upgrade sheets share: the two level labels, the next level's price against the
// wallet, its construction time and the upgrade button, which does nothing while a price is
// red.
class BuildingUpgradeSheet : public BuildingSheet {
 public:
  engine::Ref<engine::Text> currentLevel, nextLevel;
  CostRow costs;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::GameObject> unlocked, locked;  // the locked part tells what opens the upgrade
  engine::Ref<engine::Text> lockedText;
  engine::Ref<T_Building> building;

  // Opens over the page, which `showAgain` brings back when the sheet closes.
  void ShowUpgrade(T_Building& building, std::function<void()> showAgain);
  void Upgrade();
  void Close();

  // Whether every shown price is within the wallet, and whether the gate is open.
  bool affordable() const { return affordable_; }
  bool gateOpen() const { return open_; }
  // The construction time of the next level: "45m", or whole hours from an hour on.
  static std::string TimeLabel(float seconds);

 protected:
  // The sheet's own part; returns whether the gate lets the upgrade through.
  virtual bool Fill(T_Building& building) = 0;
  void ShowGate(bool open, const std::string& lockedLabel);

 private:
  std::function<void()> showAgain_;
  bool affordable_ = false;
  bool open_ = false;
};

// The sheet of every kind but the castle: the effect now and at the next level. The upgrade
// waits for the castle to be a level above the building's tier, research buildings aside.
class BuildingPanelUpgrade final : public BuildingUpgradeSheet {
 public:
  engine::Ref<engine::Text> currentAmount, nextAmount;

 protected:
  bool Fill(T_Building& building) override;
};

// The castle's sheet: its bonuses and tiles now and at the next level, the kinds that level
// opens (two rows at most), and the world it waits for.
class BuildingPanelUpgradeCastle final : public BuildingUpgradeSheet {
 public:
  static constexpr int kKindRows = 2;

  engine::Ref<engine::Text> damageNow, damageNext, heroPointsNow, heroPointsNext, gridNow, gridNext;
  engine::Ref<engine::GameObject> kindsList;
  std::array<engine::Ref<engine::GameObject>, kKindRows> kindRows;
  std::array<engine::Ref<engine::Image>, kKindRows> kindIcons;
  std::array<engine::Ref<engine::Text>, kKindRows> kindNames;

 protected:
  bool Fill(T_Building& building) override;
};

}  // namespace Base
