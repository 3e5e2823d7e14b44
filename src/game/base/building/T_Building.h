#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/base/B_SaveData.h"
#include "game/base/resources/Resource.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Base {

class B_StaticData;
class BaseGrid;
class T_BuildingConstruction;
class T_BuildingCostManager;

// Events with one value, for the kinds to listen on.
using FloatEvent = engine::Event<float>;
using StringEvent = engine::Event<std::string>;

// A building on a tile: its kind, its stored record, its construction and its prices. Its
// kind's behaviour (a producer, the castle, ...) listens on the events. The engine ticks it
// with the scaled frame time, so a paused game pauses constructions and production.
class T_Building final : public engine::Component {
 public:
  using GetAmountDelegate = std::function<std::string(int extraLevel)>;

  engine::Ref<T_BuildingConstruction> constructor;
  std::unique_ptr<T_BuildingCostManager> costManager;
  const B_StaticData* staticData = nullptr;
  engine::Ref<engine::GameObject> button;  // floating button over the building (collect or complete)
  engine::Ref<engine::SpriteRenderer> buttonIcon;
  engine::Ref<engine::SpriteRenderer> sr;  // the building's picture
  FloatEvent onUpdate;       // elapsed seconds, while the level is 0 or more
  engine::Event<> onClick;   // a tap on a finished building
  engine::Event<> onUpgrade; // an upgrade asked for: the kind pays and starts it
  std::string onInteract, onInteractConstruction;  // clips of opening the page, done / under construction
  engine::Ref<engine::AudioSource> onCompleteSource;
  B_SaveData saveData;
  engine::Ref<BaseGrid> grid;
  GetAmountDelegate getAmount;         // the effect text at level + extraLevel, from the kind
  std::function<void()> tutorialEvent; // a tap during construction, for the base guide

  T_Building();
  ~T_Building() override;

  void Init(const B_SaveData& record, BaseGrid& tile);
  // A building just placed on `tile`: its first construction starts.
  void OnCreate(const B_SaveData& record, BaseGrid& tile);
  // A building from the save, after `timeOffline` seconds away.
  void OnLoadIn(const B_SaveData& record, BaseGrid& tile, float timeOffline);
  void UpdateWithTime(float seconds);
  // Back from the background: the time away, as if it had been open.
  void UpdateProgressAfterInactive(float timeOffline);
  void OnClick();
  void TryToUpgrade();
  // After the player confirmed: a finished building is sold for half its level's price; a
  // first construction is removed and its price returned; an upgrade under way is dropped
  // and its price returned.
  void Sell();
  // Removed without a refund.
  void HardDeleteBuilding();
  void ShowButton(const std::string& icon);
  void HideButton();
  bool IsButtonActive() const;
  std::string BuildingSprite() const;
  std::string GetAmount(int extraLevel) const;
  // Records a completed level as the kind's highest.
  void UpdateMaxLevelOnConstructionComplete();

  void Awake() override;
  void Update() override;
};

}  // namespace Base
