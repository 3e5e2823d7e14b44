#include "game/run/spawner/EnemyBounds.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/layers/RunLayers.h"

EnemyBounds& EnemyBounds::Create(engine::Transform* parent, engine::Vector2 areaSize) {
  auto& go = engine::GameObject::Create("EnemyBounds", parent);
  go.SetLayer(RunLayers::EnemyBounds);
  go.SetActive(false);
  // A body of its own that only carries triggers and follows its parent: dynamic, so that
  // the physics step pairs it with the enemies itself.
  go.AddComponent<engine::Rigidbody2D>();
  const float w = areaSize.x * 0.5f + kBand * 0.5f;
  const float h = areaSize.y * 0.5f + kBand * 0.5f;
  const engine::Vector2 across{areaSize.x + kBand * 2.0f, kBand};
  const engine::Vector2 upright{kBand, areaSize.y + kBand * 2.0f};
  const engine::Vector2 sides[4][2] = {{{0, h}, across}, {{0, -h}, across}, {{w, 0}, upright}, {{-w, 0}, upright}};
  for (const auto& side : sides) {
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetOffset(side[0]);
    box.SetSize(side[1]);
    box.SetIsTrigger(true);
  }
  auto& bounds = go.AddComponent<EnemyBounds>();
  bounds.size = areaSize;
  go.SetActive(true);
  return bounds;
}

bool EnemyBounds::Outside(engine::Vector2 point) const {
  const engine::Vector2 d = point - engine::Vector2(transform().position());
  return std::fabs(d.x) > size.x * 0.5f + kBand || std::fabs(d.y) > size.y * 0.5f + kBand;
}

void EnemyBounds::OnTriggerExit2D(engine::Collider2D* other) {
  engine::GameObject& go = other->gameObject();
  if (!go.CompareTag(RunLayers::EnemyTag) || !Outside(go.transform().position())) return;
  if (EnemyStats* enemy = go.GetComponent<EnemyStats>()) enemy->HardDelete(false);
}
