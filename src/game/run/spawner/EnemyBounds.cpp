/*
 * Removes enemies that cross the outer edge of a trigger frame around the area. The frame reports
 * colliders leaving on either side, and Outside tells those that went out from those that came
 * back in.
 */
#include "game/run/spawner/EnemyBounds.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/helpers/TriggerFrame.h"
#include "game/run/layers/RunLayers.h"

EnemyBounds& EnemyBounds::Create(engine::Transform* parent, engine::Vector2 areaSize) {
  auto& go = engine::GameObject::Create("EnemyBounds", parent);
  go.SetLayer(RunLayers::EnemyBounds);
  // Kept off while it is put together, so the component wakes with its trigger and size in place.
  go.SetActive(false);
  TriggerFrame::Add(go, areaSize, kBand);
  auto& bounds = go.AddComponent<EnemyBounds>();
  bounds.size = areaSize;
  go.SetActive(true);
  return bounds;
}

bool EnemyBounds::Outside(engine::Vector2 point) const {
  const engine::Vector2 d = point - engine::Vector2(transform().position());
  // With a width of 40 the limit is 20 + 6 = 26, so an x distance of 25 still counts as inside and
  // 27 does not.
  return std::fabs(d.x) > size.x * 0.5f + kBand || std::fabs(d.y) > size.y * 0.5f + kBand;
}

void EnemyBounds::OnTriggerExit2D(engine::Collider2D* other) {
  engine::GameObject& go = other->gameObject();
  if (!go.CompareTag(RunLayers::EnemyTag) || !Outside(go.transform().position())) return;
  if (EnemyStats* enemy = go.GetComponent<EnemyStats>()) enemy->HardDelete(false);
}
