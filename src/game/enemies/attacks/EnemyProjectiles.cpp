/*
 * Builds prefabs whose lambdas put a projectile together on a given object. Arrow and Goo share
 * Look for layer, scale and sprite, while Marker lays out a box with two child sprites and hands
 * them to MimiJrMarker, which swaps one for the other at the strike. Each lambda holds only a
 * pointer to the look, so sizes and sprites are read when a copy is built.
 */
#include "game/enemies/attacks/EnemyProjectiles.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyBehaviourData.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/attacks/Goo.h"
#include "game/enemies/attacks/MimiJrMarker.h"
#include "game/run/layers/RunLayers.h"

namespace EnemyProjectiles {

namespace {

constexpr float kMarkerAlpha = 0.45f;  // the warning area lets the ground show through

// Returns the sprite so that a caller can pass it on, as Goo does for its fade.
engine::SpriteRenderer& Look(engine::GameObject& go, const EnemyProjectileData& look, const char* layer) {
  go.SetLayer(RunLayers::EnemyProjectile);
  go.transform().SetLocalScale({look.scale, look.scale, 1.0f});
  auto& sprite = go.AddComponent<engine::SpriteRenderer>();
  sprite.SetSprite(look.sprite);
  sprite.SetSortingLayerName(layer);
  return sprite;
}

}  // namespace

engine::Prefab Arrow(const EnemyProjectileData& look) {
  const EnemyProjectileData* l = &look;
  return {"Enemy Arrow", [l](engine::GameObject& go) {
            Look(go, *l, "units");
            // What spells that burn projectiles away look for.
            go.SetTag(std::string(RunLayers::EnemyProjectileTag));
            // Forces and contacts don't push a kinematic body, so EnemyArrow's own steps decide
            // the path.
            go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
            auto& col = go.AddComponent<engine::CircleCollider2D>();
            col.SetRadius(l->colliderRadius);
            col.SetIsTrigger(true);
            go.AddComponent<EnemyArrow>();
          }};
}

engine::Prefab Goo(const EnemyProjectileData& look) {
  const EnemyProjectileData* l = &look;
  return {"Goo", [l](engine::GameObject& go) {
            auto& sprite = Look(go, *l, "experience");
            auto& col = go.AddComponent<engine::CircleCollider2D>();
            col.SetRadius(l->colliderRadius);
            col.SetIsTrigger(true);
            // Inside this namespace plain `Goo` names the function, so the component needs the
            // leading `::`.
            go.AddComponent<::Goo>().sr = &sprite;
          }};
}

engine::Prefab Marker(const EnemyProjectileData& look) {
  const EnemyProjectileData* l = &look;
  return {"Strike Marker", [l](engine::GameObject& go) {
            go.SetLayer(RunLayers::EnemyProjectile);
            // The radius is the least length: length 0 with radius 0.5 gives a box 0.5 long and 1
            // wide, length 6 one of 6 by 1.
            const float length = std::max(l->length, l->colliderRadius);
            const engine::Vector2 size{length, 2.0f * l->colliderRadius};
            // Puts one end of the box at the object's origin: for length 6 the centre is at x = -3
            // and the box spans -6 to 0.
            const engine::Vector2 middle{-0.5f * length, 0.0f};
            auto& col = go.AddComponent<engine::BoxCollider2D>();
            col.SetSize(size);
            col.SetOffset(middle);
            col.SetIsTrigger(true);
            auto& area = engine::GameObject::Create("Area", &go.transform());
            // Same centre and size as the collider, so the area shown is the area that hurts.
            area.transform().SetLocalPosition(middle);
            auto& sprite = area.AddComponent<engine::SpriteRenderer>();
            sprite.SetSprite(l->sprite);
            sprite.SetSize(size);
            sprite.SetColor({1.0f, 1.0f, 1.0f, kMarkerAlpha});
            sprite.SetSortingLayerName("experience");
            auto& strike = engine::GameObject::Create("Strike", &go.transform());
            strike.transform().SetLocalPosition(middle);
            auto& flash = strike.AddComponent<engine::SpriteRenderer>();
            flash.SetSprite(l->sprite);
            flash.SetSize(size);
            flash.SetSortingLayerName("units");
            // Stays hidden through the warning; MimiJrMarker turns it on when the strike lands.
            strike.SetActive(false);
            auto& marker = go.AddComponent<MimiJrMarker>();
            marker.col = &col;
            marker.sr = &sprite;
            marker.particle = &strike;
          }};
}

}  // namespace EnemyProjectiles
