#include "game/run/spawner/EnemyBounds.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/layers/RunLayers.h"

EnemyBounds& EnemyBounds::Create(engine::Transform* parent, engine::Vector2 size) {
  auto& go = engine::GameObject::Create("EnemyBounds", parent);
  go.SetLayer(RunLayers::EnemyBounds);
  go.SetActive(false);
  go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& box = go.AddComponent<engine::BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  auto& bounds = go.AddComponent<EnemyBounds>();
  go.SetActive(true);
  return bounds;
}

void EnemyBounds::OnTriggerExit2D(engine::Collider2D* other) {
  if (!other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  if (EnemyStats* enemy = other->gameObject().GetComponent<EnemyStats>()) enemy->HardDelete(false);
}
