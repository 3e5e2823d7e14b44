#pragma once
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

// The small moves the rebound objects share, in world units and degrees.
namespace ReboundMotion {

// The rotation that turns an object's up axis from `from` towards `to`.
inline float Aim(engine::Vector3 from, engine::Vector3 to) {
  return std::atan2(from.y - to.y, from.x - to.x) * engine::Mathf::Rad2Deg + 90.0f;
}

// The angle of the direction from `from` to `to`, 0 along +x.
inline float AngleTo(engine::Vector3 from, engine::Vector3 to) {
  return std::atan2(to.y - from.y, to.x - from.x) * engine::Mathf::Rad2Deg;
}

inline void MoveUp(engine::Transform& t, float step) {
  const engine::Vector2 up = t.up();
  t.Translate({up.x * step, up.y * step, 0.0f});
}

// Straight at `target` by at most `step`, never past it.
inline void MoveTowards(engine::Transform& t, engine::Vector3 target, float step) {
  const engine::Vector3 at = t.position();
  target.z = at.z;
  t.SetPosition(engine::Vector3::MoveTowards(at, target, step));
}

// Turns the spinning image and lines the trail's new particles up with it.
inline void Spin(engine::Transform* image, float degrees, engine::ParticleSystem* trail) {
  if (!image) return;
  image->Rotate(degrees);
  if (trail) trail->main.startRotation = image->rotation();
}

// A point of a circle of radius `radius` whose centre lies `radius` from `origin` along
// `towards`, at `theta` radians (0 along +x) seen from that centre.
inline engine::Vector3 OnCircle(engine::Vector3 origin, engine::Vector2 towards, float radius, float theta) {
  return {origin.x + (towards.x + std::cos(theta)) * radius, origin.y + (towards.y + std::sin(theta)) * radius,
          origin.z};
}

// `v` turned counter-clockwise by `degrees`.
inline engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
  const float r = degrees * engine::Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace ReboundMotion
