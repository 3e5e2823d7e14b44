#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"
#include "game/shell/ui/IClose.h"

namespace engine {
class GameObject;
}

namespace Base {

class B_StaticData;
class BuildingShopUI;

// The building shop: every unlocked kind of which no one-per-base building stands, sorted into
// its two folders. Its lists are never stored; the unlocks and the placed buildings rebuild
// them as the base loads.
class BuildingShop final : public Published<BuildingShop>, public IClose {
 public:
  engine::Ref<BuildingShopUI> UI;                  // may be missing (tests, the simulation)
  engine::Ref<engine::GameObject> closeClickPanel;  // a tap beside an open folder closes the shop
  std::vector<const B_StaticData*> unlocked;       // in unlock order, each once
  std::vector<const B_StaticData*> removed;        // a building of them stands
  bool unlocksInitialized = false;                 // the "new" marks wait for the save

  static void Unlock(const B_StaticData& kind);
  static void ChangeRemove(const B_StaticData& kind, bool isRemove);
  // setInit: the save has been loaded, the marks may show from now on.
  static void UpdateExclamationMarks(bool setInit);
  static void CloseAll();
  static void CloseCurrent();
  static void OpenCurrent();
  // The kinds on offer, in unlock order.
  static std::vector<const B_StaticData*> Offered();

  // A folder tab (0 Progress, 1 Production).
  void OnClick(int index);
  void UpdateUnlockedBuildings();
  void ClearButtons();
  void Close() override { CloseAll(); }
};

}  // namespace Base
