#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

class SpawnPositionGetter;

// One spawn point: a trigger that takes its point out of the free lists while anything
// stands on it (enemies, the player, closed ground) and puts it back when the last one
// leaves. Its tint tells its state apart while debugging: white free, red taken, green
// switched off around a move of the ground.
class ChunkCollider final : public engine::Component {
 public:
  int index = 1;  // the direction list of the point, 1 to 8
  std::vector<engine::Ref<engine::Collider2D>> colliders;
  engine::Ref<SpawnPositionGetter> manager;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::Collider2D> ownCollider;
  bool disabled = false;
  bool listed = false;  // the point is in the free lists now

  // Only a taken point is switched off: its list is emptied and it stays out of the free
  // lists while off. A free point is left as it is.
  void Disable();
  // Switches the point on again. One that was taken out when switched off goes back to the
  // free lists at once; whatever still stands on it takes it out again at the next step.
  void Enable();

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void List(bool add);
  void Tint(engine::Color c);
  bool takenOutBySwitch_ = false;
};
