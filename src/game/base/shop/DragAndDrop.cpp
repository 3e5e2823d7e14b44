/*
 * Runs one paid drag from StartDrag to Drop. Tiles report the pointer through SetCurrentGrid,
 * Update places the ghost and watches for the release, and LateUpdate scrolls the camera near the
 * edges. Every drag ends in Drop, which either builds on a tile or returns `paid`, then clears the
 * drag's state. `dragging` guards all of this: tile events outside a drag are ignored.
 */
#include "game/base/shop/DragAndDrop.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/GlobalBuildingData.h"
#include "game/base/grid/BaseGrid.h"
#include "game/base/input/MouseInfo.h"
#include "game/base/input/WorldCameraController.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/shop/DragAndDropObject.h"
#include "game/base/standins/GuideHooks.h"
#include "game/shell/ui/PanelCloserOpener.h"

namespace Base {

namespace {

using engine::Input;

// Compares addresses, so it finds this very tile and not one with equal data.
bool Holds(const std::vector<engine::Ref<BaseGrid>>& list, const BaseGrid& tile) {
  return std::any_of(list.begin(), list.end(), [&](const auto& t) { return t.get() == &tile; });
}

}  // namespace

void DragAndDrop::Awake() {
  Published::Awake();
  cam = engine::Camera::main();
}

void DragAndDrop::Play(const std::string& clip) {
  if (clip.empty()) return;
  if (auto* s = audioSource.get()) s->PlayOneShot(clip);
}

void DragAndDrop::PlaceSound() {
  if (DragAndDrop* d = inst.get()) d->Play(d->placeClip);
}

void DragAndDrop::StartDrag(const B_StaticData& kind, const ResourceAmounts& cost) {
  DragAndDrop* d = inst.get();
  if (!d) {
    // Nothing could carry it: the price goes straight back.
    ResourceManager::GainResource(cost, 1.0f, false);
    return;
  }
  // A drag still under way ends as a failed one first, which returns its price before `paid` is
  // overwritten below.
  if (d->dragging) d->Drop(nullptr);
  d->Play(d->dragClip);
  // Only the address is kept, so the kind must outlive the drag.
  d->currentData = &kind;
  d->paid = cost;
  d->currentGrid.clear();
  d->leaving_.clear();
  d->CreateDragAndDropPrefab(kind);
  d->dragging = true;
  MouseInfo::canDragg = false;
  PanelCloserOpener::CloseOtherOnOpen(nullptr, true);
}

void DragAndDrop::CreateDragAndDropPrefab(const B_StaticData& kind) {
  // Without a prefab the drag goes on unseen: Update skips the ghost, and the release still builds
  // or refunds.
  if (!dragAndDropPrefab) return;
  engine::GameObject& ghost = engine::Instantiate(*dragAndDropPrefab);
  activeDragObject = ghost.GetComponent<DragAndDropObject>();
  // The picture of the level a new building of the kind starts at.
  const int level = std::max(GlobalBuildingData::GetLevel(kind) - 2, 0);
  std::string sprite;
  // The index is held within the list. With three sprites, GetLevel 7 gives level 5 and picks
  // index 2, while GetLevel 1 gives -1, raised to 0. With no sprites the name stays empty.
  if (!kind.buildingSprites.empty()) {
    sprite = kind.buildingSprites[static_cast<size_t>(std::min<int>(level, static_cast<int>(kind.buildingSprites.size()) - 1))];
  }
  if (DragAndDropObject* g = activeDragObject.get()) g->Init(kind, sprite);
}

void DragAndDrop::SetCurrentGrid(BaseGrid& tile, bool add) {
  DragAndDrop* d = inst.get();
  if (!d || !d->dragging) return;
  if (add) {
    // Entering a tile again cancels its pending leave, so it keeps its place in the list.
    std::erase_if(d->leaving_, [&](const auto& t) { return t.get() == &tile; });
    if (!Holds(d->currentGrid, tile)) d->currentGrid.emplace_back(&tile);
  } else if (!Holds(d->leaving_, tile)) {
    d->leaving_.emplace_back(&tile);
  }
}

void DragAndDrop::Update() {
  // Leaves are applied here, before the release is checked, so EndDrag does not build on a tile
  // whose leave was already waiting.
  for (const auto& t : leaving_) {
    std::erase_if(currentGrid, [&](const auto& c) { return !c || c.get() == t.get(); });
  }
  leaving_.clear();
  std::erase_if(currentGrid, [](const auto& c) { return !c; });
  if (!dragging) return;
  if (!MouseInfo::PointerHeld()) {
    EndDrag();
    return;
  }
  DragAndDropObject* ghost = activeDragObject.get();
  if (!ghost) return;
  if (!currentGrid.empty()) {
    // The oldest tile wins. When the pointer moves from A to B, the ghost stays on A until A's
    // leave is applied, then snaps to B.
    BaseGrid& tile = *currentGrid.front();
    const engine::Vector3 at = tile.transform().position();
    ghost->transform().SetPosition({at.x, at.y, 0});
    if (tile.data && currentData) ghost->SetGridData(*tile.data, *currentData);
    return;
  }
  // Over no free tile the ghost follows the pointer without modifiers.
  ghost->Hide();
  if (const engine::Camera* c = cam ? cam.get() : engine::Camera::main()) {
    const engine::Vector2 p = Input::GetTouch(0).position;
    const engine::Vector3 world = c->ScreenToWorldPoint({p.x, p.y, 0});
    ghost->transform().SetPosition({world.x, world.y, 0});
  }
}

void DragAndDrop::LateUpdate() {
  if (!dragging || !MouseInfo::PointerHeld()) return;
  WorldCameraController* controller = cameraController.get();
  const engine::Camera* c = cam ? cam.get() : engine::Camera::main();
  if (!controller || !c) return;
  const engine::Vector2 p = Input::GetTouch(0).position;
  const engine::Vector3 v = c->ScreenToViewportPoint({p.x, p.y, 0});
  // The viewport runs from 0 to 1, so with kEdge at 0.15 the camera scrolls beyond 0.85 and below
  // 0.15. A pointer at (0.9, 0.5) gives (1, 0).
  auto edge = [](float at) { return at > 1 - kEdge ? 1.0f : at < kEdge ? -1.0f : 0.0f; };
  const engine::Vector3 direction{edge(v.x), edge(v.y), 0};
  // Normalizing keeps a diagonal scroll as fast as a straight one. The zero vector has no
  // direction to normalize and is passed on as it is.
  controller->Move(direction == engine::Vector3{} ? direction : direction.normalized());
}

void DragAndDrop::EndDrag() {
  BaseGrid* tile = nullptr;
  // The tile's building and state are checked again at release, since they may have changed after
  // it was entered. If no tile qualifies, Drop gets null and refunds.
  for (const auto& t : currentGrid) {
    if (t && !t->building && t->state == BaseGrid::State::Unlocked) {
      tile = t.get();
      break;
    }
  }
  Drop(tile);
}

bool DragAndDrop::EndActiveDrag() {
  DragAndDrop* d = inst.get();
  if (!d || !d->dragging) return false;
  d->Drop(nullptr);
  return true;
}

void DragAndDrop::Drop(BaseGrid* tile) {
  // The drag is marked as over before the building, hooks and wallet are called, so tile events
  // they cause no longer reach currentGrid.
  dragging = false;
  MouseInfo::canDragg = true;
  const B_StaticData* kind = currentData;
  currentData = nullptr;
  currentGrid.clear();
  if (!tile || !kind) {
    Play(failToPlaceClip);
    BaseTutorialHooks::OnFailedDrag();
    // Must run before `paid` is cleared below.
    ResourceManager::GainResource(paid, 1.0f, false);
  } else {
    Play(placeClip);
    T_Building& placed = tile->CreateNewBuilding(*kind);
    BaseTutorialHooks::OnDragComplete(placed);
  }
  paid = {};
  PanelCloserOpener::ShowUI();
  if (DragAndDropObject* g = activeDragObject.get()) engine::Destroy(g->gameObject());
  activeDragObject.reset();
}

}  // namespace Base
