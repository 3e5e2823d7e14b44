/*
 * Chooses once per drag, when it begins, whether this view or the handlers around it receive it.
 * routeToParent keeps the choice, so the later events of the drag follow the first.
 */
#include "game/shell/ui/ScrollRectExtention.h"

#include <cmath>

using engine::PointerEventData;

void ScrollRectExtention::OnInitializePotentialDrag(PointerEventData& e) {
  // At the press the direction is still unknown, so both sides have to be prepared.
  DoForParents<engine::IInitializePotentialDragHandler>(
      [&](engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  ScrollRect::OnInitializePotentialDrag(e);
}

void ScrollRectExtention::OnBeginDrag(PointerEventData& e) {
  // The movement since the press, not the last step: a slow drag's last step says little
  // about its direction.
  const engine::Vector2 moved = e.position - e.pressPosition;
  const float dx = std::fabs(moved.x), dy = std::fabs(moved.y);
  // A view that scrolls only vertically passes on a movement of (30, 10) and keeps (10, 30). Equal
  // parts, such as (20, 20), stay here.
  routeToParent = (!horizontal && dx > dy) || (!vertical && dy > dx);
  if (routeToParent) {
    DoForParents<engine::IBeginDragHandler>([&](engine::IBeginDragHandler& h) { h.OnBeginDrag(e); });
  } else {
    ScrollRect::OnBeginDrag(e);
  }
}

void ScrollRectExtention::OnDrag(PointerEventData& e) {
  if (routeToParent) {
    DoForParents<engine::IDragHandler>([&](engine::IDragHandler& h) { h.OnDrag(e); });
  } else {
    ScrollRect::OnDrag(e);
  }
}

void ScrollRectExtention::OnEndDrag(PointerEventData& e) {
  if (routeToParent) {
    DoForParents<engine::IEndDragHandler>([&](engine::IEndDragHandler& h) { h.OnEndDrag(e); });
  } else {
    ScrollRect::OnEndDrag(e);
  }
  routeToParent = false;
}
