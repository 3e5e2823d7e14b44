#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

class GridData;

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Base {

class B_SaveData;
class B_StaticData;
class T_Building;

// One tile of the base camp's field: its terrain, its state and at most one building. An
// empty tile takes taps (through its click relay) and tells the building drag when the
// pointer is over it.
class BaseGrid final : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
 public:
  // States only move forward: Disabled, then Locked (unlockable when the rules allow), then
  // Unlocked.
  enum class State { Unlocked = 0, Locked = 1, Disabled = 2 };

  engine::Ref<engine::SpriteRenderer> sr;        // overlay, tinted by state
  engine::Ref<engine::SpriteRenderer> spriteSr;  // the terrain picture
  engine::Ref<engine::Collider2D> col;           // takes pointers while the tile is empty
  engine::Ref<engine::GameObject> border;        // shown while not unlocked
  engine::Ref<T_Building> building;
  int positionIndex = 0;
  int rowIndex = 1;  // the band, 1 to 3
  State state = State::Disabled;
  const GridData* data = nullptr;
  engine::Ref<engine::GameObject> expandIcon;  // on a locked tile that can be unlocked now

  void Init(int index);
  void SetState(State next);
  void ShowExpand(bool shown);
  // Clears the tile: its building goes.
  void Reset();
  // Places a new building of `kind` at its catch-up level and starts its first construction.
  T_Building& CreateNewBuilding(const B_StaticData& kind);
  void OnSetBuilding(T_Building& placed);
  // A building from the save. Throws std::runtime_error "GRID ALLREADY TAKEN" when the tile
  // holds one.
  void SetLoadedBuilding(const B_SaveData& record, const B_StaticData& kind, float timeOffline);
  void UpdateLoadedBuilding(float timeOffline);
  // A tap: an empty tile that can be unlocked now, or is unlocked, opens its info sheet.
  void Click();

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void Awake() override;

 private:
  void Tint(bool unlocked);
  T_Building& Build(const B_StaticData& kind);
};

}  // namespace Base
