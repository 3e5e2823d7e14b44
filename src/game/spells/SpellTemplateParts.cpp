/*
 * Adds ready-configured components to a GameObject that a template builder is filling, and returns
 * each one so the builder can adjust it further. Body, Picture and Animate work on the object
 * itself, while Trail makes a child with its own particle system.
 */
#include "game/spells/SpellTemplateParts.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/layers/RunLayers.h"

namespace SpellTemplateParts {

using engine::Color;
using engine::GameObject;

engine::CircleCollider2D& Body(GameObject& go, float radius) {
  go.SetLayer(RunLayers::Spell);
  go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& col = go.AddComponent<engine::CircleCollider2D>();
  col.SetRadius(radius);
  col.SetIsTrigger(true);
  return col;
}

engine::SpriteRenderer& Picture(GameObject& go, const char* sprite, int order) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingLayerName("units");
  sr.SetSortingOrder(order);
  return sr;
}

engine::Animator& Animate(GameObject& go, const char* controller) {
  auto& ar = go.AddComponent<engine::Animator>();
  // `controller` must not be null, since a string_view cannot be built from a null pointer.
  ar.SetController(std::string_view(controller));
  return ar;
}

engine::ParticleSystem& Trail(GameObject& go, const char* name, const TrailLook& look, bool on) {
  GameObject& child = GameObject::Create(name, &go.transform());
  auto& ps = child.AddComponent<engine::ParticleSystem>();
  // World space leaves emitted particles where they were born while the missile flies on; in local
  // space they would travel with it and no trail would form.
  ps.main.simulationSpace = engine::ParticleSimulationSpace::World;
  ps.main.startLifetime = look.life;
  ps.main.startSpeed = {0.0f, 0.3f};
  ps.main.startSize = look.size;
  ps.main.startColor = look.color;
  // About rate x life particles are alive at once: the default look gives 30 x 0.25 = 7.5. A look
  // whose product exceeds 64 is cut off by this cap.
  ps.main.maxParticles = 64;
  ps.emission.rateOverTime = look.rate;
  ps.shape.shape = engine::ParticleShape::Point;
  ps.looks.colorOverLifetime = engine::Gradient(Color::white(), Color(1.0f, 1.0f, 1.0f, 0.0f));
  ps.looks.endSize = 0.2f;
  ps.SetSortingLayerName("units");
  ps.SetSortingOrder(-1);
  // Switches the whole child, so a script can swap trails through their game objects, as
  // BlazingVolley::Init does with its two particle systems.
  child.SetActive(on);
  return ps;
}

}  // namespace SpellTemplateParts
