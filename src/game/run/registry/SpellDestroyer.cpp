#include "game/run/registry/SpellDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/registry/ISpellDestroy.h"

SpellDestroyer& SpellDestroyer::Create(engine::Transform* parent, engine::Vector2 inner, float thickness) {
  auto& go = engine::GameObject::Create("SpellDestroyer", parent);
  go.SetLayer(RunLayers::SpellDestroyer);
  go.SetActive(false);
  // A body of its own that only carries triggers and follows its parent: dynamic, so that
  // the physics step pairs it with the enemies itself.
  go.AddComponent<engine::Rigidbody2D>();
  const float w = inner.x * 0.5f + thickness * 0.5f;
  const float h = inner.y * 0.5f + thickness * 0.5f;
  const engine::Vector2 across{inner.x + thickness * 2.0f, thickness};
  const engine::Vector2 upright{thickness, inner.y + thickness * 2.0f};
  const engine::Vector2 sides[4][2] = {{{0, h}, across}, {{0, -h}, across}, {{w, 0}, upright}, {{-w, 0}, upright}};
  for (const auto& side : sides) {
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetOffset(side[0]);
    box.SetSize(side[1]);
    box.SetIsTrigger(true);
  }
  auto& destroyer = go.AddComponent<SpellDestroyer>();
  go.SetActive(true);
  return destroyer;
}

void SpellDestroyer::OnTriggerEnter2D(engine::Collider2D* other) {
  if (ISpellDestroy* projectile = other->gameObject().GetComponent<ISpellDestroy>()) projectile->Destroy();
}
