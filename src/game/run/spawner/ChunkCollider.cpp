/*
 * Tracks what stands on one spawn point and keeps the point's place in the free lists in step.
 * Trigger events maintain `colliders`, and only a change between empty and occupied is passed on
 * through List, whose `listed` flag keeps the point from being added or removed twice.
 */
#include "game/run/spawner/ChunkCollider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/run/spawner/SpawnPositionGetter.h"

void ChunkCollider::Awake() {
  if (!sr) sr = GetComponent<engine::SpriteRenderer>();
  if (!ownCollider) ownCollider = GetComponent<engine::Collider2D>();
}

void ChunkCollider::Start() {
  manager = SpawnPositionGetter::inst;
  // Something may have entered before Start ran; an occupied point then stays unlisted until its
  // last collider leaves.
  if (colliders.empty()) List(true);
  SpawnPositionGetter::SetReference(*this);
}

void ChunkCollider::List(bool add) {
  if (listed == add) return;
  listed = add;
  SpawnPositionGetter::AddToList(transform(), index, add);
}

void ChunkCollider::Tint(engine::Color c) {
  if (sr) sr->SetColor(c);
}

void ChunkCollider::OnTriggerEnter2D(engine::Collider2D* other) {
  if (disabled) return;
  colliders.emplace_back(other);
  if (colliders.size() == 1) {
    List(false);
    Tint(engine::Color::red());
  }
}

void ChunkCollider::OnTriggerExit2D(engine::Collider2D* other) {
  if (disabled) return;
  // Counted before both removals, so an exit that empties the list only by dropping dead
  // references still frees the point, while one that finds it already empty changes nothing.
  const size_t before = colliders.size();
  if (auto it = std::find(colliders.begin(), colliders.end(), engine::Ref<engine::Collider2D>(other));
      it != colliders.end()) {
    colliders.erase(it);
  }
  // Whatever was destroyed while standing here has left too.
  std::erase_if(colliders, [](const engine::Ref<engine::Collider2D>& c) { return !c; });
  if (colliders.size() != before && colliders.empty()) {
    List(true);
    Tint(engine::Color::white());
  }
}

void ChunkCollider::Disable() {
  if (colliders.empty()) return;
  colliders.clear();
  List(false);
  Tint(engine::Color::green());
  disabled = true;
  takenOutBySwitch_ = true;
  if (ownCollider) ownCollider->SetEnabled(false);
}

void ChunkCollider::Enable() {
  disabled = false;
  if (takenOutBySwitch_) {
    takenOutBySwitch_ = false;
    List(true);
    Tint(engine::Color::white());
  }
  if (ownCollider) ownCollider->SetEnabled(true);
}
