/*
 * Spreads the children along an arc and marks the rectangles it moves as driven. Each pass starts
 * afresh, releasing the earlier marks first.
 */
#include "game/shell/ui/RadialLayoutGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

void RadialLayoutGroup::HashInputs(engine::LayoutHasher& h) const {
  LayoutGroup::HashInputs(h);
  h.Add(startfDistance);
  h.Add(fDistancePerItem);
  h.Add(MinAngle);
  h.Add(MaxAngle);
  h.Add(StartAngle);
}

void RadialLayoutGroup::CalculateRadial() {
  // Comes before the test for no children, so losing the last child also releases what was driven.
  ReleaseDriven();
  engine::Transform& t = transform();
  const int count = t.childCount();
  if (count == 0) return;
  // From 0 to 90 degrees, 4 children stand 30 apart; a lone child gets step 0 instead of a
  // division by zero.
  const float step = count > 1 ? (MaxAngle - MinAngle) / static_cast<float>(count - 1) : 0.0f;
  const float distance = startfDistance + fDistancePerItem * static_cast<float>(count);
  float angle = StartAngle;
  for (int i = 0; i < count; ++i) {
    engine::Transform* child = t.GetChild(i);
    if (auto* rt = child->gameObject().GetComponent<engine::RectTransform>()) {
      Drive(*rt, engine::kDrivenAnchoredPosition | engine::kDrivenAnchors | engine::kDrivenPivot);
    }
    const float r = angle * engine::Mathf::Deg2Rad;
    child->SetLocalPosition({std::cos(r) * distance, std::sin(r) * distance, 0.0f});
    angle += step;
  }
}
