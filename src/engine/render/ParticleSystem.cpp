/*
 * Simulates and draws one emitter's particles. Update passes the frame's time step to Simulate,
 * which moves the live particles, removes the expired ones and then emits new ones. Play, Stop and
 * Pause mostly set flags that Simulate reads. Simulate switches the per-frame updates off once
 * nothing is left to do, and Play and Emit switch them on again.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
uint32_t NextSeed() {
  static uint32_t counter = 0;
  return 0x9E3779B9u ^ (++counter * 0x85EBCA6Bu);
}
constexpr float kGravity = 9.81f;
}  // namespace

ParticleSystem::ParticleSystem() : rng_(NextSeed()) {}

float ParticleSystem::Random01() {
  // xorshift32: small, fast and private to this system.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The 24 bits kept fit a float exactly, so the result can be 0 but never reaches 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
  SetFrameUpdates(true);
  // Resuming keeps the cycle time and the emission debt, so the effect continues where it was.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (!isEmitting()) {
    time_ = 0.0f;
    emitDebt_ = 0.0f;
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  paused_ = false;
  if (clear) Clear();
}

void ParticleSystem::Pause() {
  if (playing_) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

// Stop leaves playing_ set, so the remaining particles decide when playing ends.
bool ParticleSystem::isPlaying() const { return playing_ && (emitting_ || !particles_.empty()); }

void ParticleSystem::Emit(int count) {
  if (count > 0) SetFrameUpdates(true);
  // Particles beyond the cap are dropped, not queued for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < main.maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  Particle p;
  Vector2 dir = Vector2::FromAngle(Random01() * 360.0f);
  switch (shape.shape) {
    case ParticleShape::Point:
      break;
    case ParticleShape::Circle: {
      // The square root spreads particles evenly over the area: the inner half of the radius is a
      // quarter of the area and gets a quarter of the draws.
      float r = shape.emitFromEdge ? shape.radius : shape.radius * std::sqrt(Random01());
      p.position = dir * r;
      break;
    }
    case ParticleShape::Box:
      p.position = {(Random01() - 0.5f) * shape.boxSize.x, (Random01() - 0.5f) * shape.boxSize.y};
      dir = Vector2::up();
      break;
    case ParticleShape::Cone:
      p.position = {(Random01() * 2.0f - 1.0f) * shape.radius, 0.0f};
      dir = Vector2::up().Rotated((Random01() * 2.0f - 1.0f) * shape.angle);
      break;
  }
  p.velocity = dir * Pick(main.startSpeed);
  // The lower limit keeps the age / lifetime division in Draw finite.
  p.lifetime = std::max(Pick(main.startLifetime), 1e-3f);
  p.size = Pick(main.startSize);
  p.rotation = Pick(main.startRotation);
  p.color = main.startColor.Evaluate(Random01());
  // World particles are converted once, at birth, so later moves of the emitter leave them alone;
  // local ones are converted at each Draw.
  if (main.simulationSpace == ParticleSimulationSpace::World) {
    const Transform& t = transform();
    p.position = Vector2(t.TransformPoint(p.position));
    p.velocity = t.TransformDirection(p.velocity);
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (paused_ || dt <= 0.0f) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= kGravity * main.gravityModifier * dt;
    p.position += p.velocity * dt;
  }
  // Removing before emitting frees room under maxParticles for this step's births.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!isEmitting()) {
    // Nothing left to move or emit: off the per-frame calls until Play or Emit.
    if (particles_.empty()) SetFrameUpdates(false);
    return;
  }
  float remaining = dt;
  while (remaining > 0.0f && emitting_) {
    // Steps end at the cycle boundary. With duration 5, time 4.9 and 0.3 to go, the steps are 0.1
    // and 0.2, and a looping system ends at 0.2. A duration of 0 stops emission on the first pass.
    float step = std::min(remaining, std::max(main.duration - time_, 0.0f));
    if (emission.enabled) {
      // The fraction of a particle carries over: at 10 per second and 60 frames per second, one is
      // born every sixth frame.
      emitDebt_ += emission.rateOverTime * step;
      // The small allowance keeps float sums such as 30 x (10 / 60) from falling one short.
      int n = static_cast<int>(emitDebt_ + 1e-4f);
      emitDebt_ -= static_cast<float>(n);
      Emit(n);
    }
    time_ += step;
    remaining -= step;
    if (time_ >= main.duration) {
      if (main.loop && main.duration > 0.0f) time_ -= main.duration;
      else emitting_ = false;
    }
  }
}

void ParticleSystem::OnEnable() {
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop(true);
  playing_ = false;
}

void ParticleSystem::Update() { Simulate(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Draw(DrawList& list) {
  if (particles_.empty()) return;
  const Sprite* sprite = looks.sprite.empty() ? nullptr : &Sprite::Find(looks.sprite);
  const Transform& t = transform();
  const bool local = main.simulationSpace == ParticleSimulationSpace::Local;
  const float turn = local ? t.rotation() : 0.0f;
  for (const auto& p : particles_) {
    float life = p.age / p.lifetime;
    Color c = p.color * looks.colorOverLifetime.Evaluate(life);
    if (c.a <= 0.0f) continue;
    // With a start size of 2 and endSize 0.5, a particle halfway through its life is drawn at 1.5.
    float size = p.size * Mathf::LerpUnclamped(1.0f, looks.endSize, life);
    Vector2 at = local ? Vector2(t.TransformPoint(p.position)) : p.position;
    if (sprite) {
      SpriteQuad q;
      q.sprite = sprite;
      q.center = at;
      q.size = {size, size};
      q.rotation = p.rotation + turn;
      q.color = c;
      q.flipX = looks.flipX;
      Submit(list, q);
    } else {
      Shape s;
      s.kind = ShapeKind::Ellipse;
      s.center = at;
      s.size = {size, size};
      s.fill = c;
      Submit(list, s);
    }
  }
}

}  // namespace engine
