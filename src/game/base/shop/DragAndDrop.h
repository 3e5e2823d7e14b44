#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/base/resources/Resource.h"
#include "game/run/helpers/Published.h"

class WorldCameraController;

namespace engine {
class AudioSource;
class Camera;
struct Prefab;
}  // namespace engine

namespace Base {

class B_StaticData;
class BaseGrid;
class BuildingShop;
class DragAndDropObject;

// Carries a kind bought in the building shop over the field: the ghost follows the pointer or
// sits on the empty tile under it, the camera scrolls while the pointer nears an edge, and
// letting go builds on the tile or gives back what was paid.
class DragAndDrop final : public Published<DragAndDrop> {
 public:
  static constexpr float kEdge = 0.15f;  // of the view, from each side, where the camera scrolls

  const engine::Prefab* dragAndDropPrefab = nullptr;
  engine::Ref<WorldCameraController> cameraController;
  engine::Ref<engine::AudioSource> audioSource;
  std::string dragClip, placeClip, failToPlaceClip;
  bool dragging = false;
  engine::Ref<DragAndDropObject> activeDragObject;
  engine::Ref<engine::Camera> cam;
  engine::Ref<BuildingShop> shop;
  const B_StaticData* currentData = nullptr;
  std::vector<engine::Ref<BaseGrid>> currentGrid;  // the empty tiles under the pointer, oldest first
  // What the drag took from the wallet: a failed drop gives back exactly this, even when the
  // kind's price changed meanwhile.
  ResourceAmounts paid{};

  // `paid` has already left the wallet.
  static void StartDrag(const B_StaticData& kind, const ResourceAmounts& paid);
  // From the tiles' pointer events: an empty unlocked tile entered, or any tile left.
  static void SetCurrentGrid(BaseGrid& tile, bool add);
  static void PlaceSound();
  // Before a save: a drag under way ends as a failed drop, so that the stored wallet keeps
  // what the drag had taken. True when one was under way.
  static bool EndActiveDrag();

  void EndDrag();
  void CreateDragAndDropPrefab(const B_StaticData& kind);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Drop(BaseGrid* tile);
  void Play(const std::string& clip);
  std::vector<engine::Ref<BaseGrid>> leaving_;  // left this frame, dropped from the list the next
};

}  // namespace Base
