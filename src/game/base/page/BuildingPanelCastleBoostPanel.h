#pragma once
#include "engine/core/Ref.h"
#include "game/base/page/BuildingSheet.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Base {

class T_Building;

// The castle's offer of a day of Power boost for the price of the castle's current level.
// While a Power boost runs there is nothing to buy.
class BuildingPanelCastleBoostPanel final : public BuildingSheet {
 public:
  engine::Ref<engine::GameObject> descriptionCanBuy, descriptionCantBuy;
  CostRow costs;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<T_Building> castle;

  void Show(T_Building& castle);
  void PurchaseBoost();
  void Close();

  static bool BoostRunning();
  // What the boost costs now: the castle's current level's row.
  ResourceAmounts Price() const;
};

}  // namespace Base
