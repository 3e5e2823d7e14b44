#pragma once
#include "engine/math/Color.h"

namespace engine {
class Animator;
class CircleCollider2D;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// The parts the spell families' template builders share: a flying trigger, a picture, an
// animator and a particle trail.
namespace SpellTemplateParts {

// A trail's look: particles left behind in the world that shrink and fade.
struct TrailLook {
  engine::Color color;
  float size = 0.25f;
  float life = 0.25f;
  float rate = 30.0f;
};

// A trigger on the spell layer that moves by its transform (kinematic, so its trigger sees
// the clearing areas too).
engine::CircleCollider2D& Body(engine::GameObject& go, float radius);
// A picture on the units' sorting layer, at `order` within it.
engine::SpriteRenderer& Picture(engine::GameObject& go, const char* sprite, int order = 0);
engine::Animator& Animate(engine::GameObject& go, const char* controller);
// A child object `name` emitting the trail, switched on or off.
engine::ParticleSystem& Trail(engine::GameObject& go, const char* name, const TrailLook& look, bool on = true);

}  // namespace SpellTemplateParts
