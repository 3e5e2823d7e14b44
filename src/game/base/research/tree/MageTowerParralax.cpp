/*
 * Shifts each background layer from its recorded start by a share of how far this object has moved
 * since the first frame.
 */
#include "game/base/research/tree/MageTowerParralax.h"

#include "engine/core/Transform.h"

namespace Base {

void MageTowerParralax::Start() {
  startPos = transform().position();
  childStartPositions.clear();
  for (const auto& child : paralaxChildren) childStartPositions.push_back(child ? child->position() : engine::Vector3{});
}

void MageTowerParralax::Update() {
  if (childStartPositions.size() != paralaxChildren.size()) return;
  // Moving up by 100 gives -100 here, so a layer of strength 0.15 ends 15 higher.
  const engine::Vector3 moved = startPos - transform().position();
  for (size_t i = 0; i < paralaxChildren.size() && i < strengths.size() && i < childStartPositions.size(); ++i) {
    if (engine::Transform* child = paralaxChildren[i].get()) child->SetPosition(childStartPositions[i] - moved * strengths[i]);
  }
}

}  // namespace Base
