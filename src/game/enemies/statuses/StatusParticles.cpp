/*
 * Builds six particle emitters as children of an enemy and stores them in its effects, where
 * statuses such as burn, slow and stun look them up. Emitter holds the settings they share; Build
 * supplies name, colour, rate and sprite.
 */
#include "game/enemies/statuses/StatusParticles.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyEffects.h"

namespace {

using Tint = EnemyColor::StatusEffects;

engine::Color TintOf(Tint t) {
  // Made on the first call and kept, only to read its colour table; the enum value is the index.
  static const EnemyColor colours(nullptr, false);
  return colours.colorDict[static_cast<size_t>(t)];
}

engine::ParticleSystem& Emitter(engine::GameObject& enemy, const std::string& name, engine::Color colour,
                                float rate, const char* sprite) {
  auto& child = engine::GameObject::Create(name, &enemy.transform());
  auto& ps = child.AddComponent<engine::ParticleSystem>();
  ps.main.playOnAwake = false;
  ps.main.startLifetime = {0.4f, 0.8f};
  ps.main.startSpeed = {0.3f, 0.8f};
  ps.main.startSize = {0.08f, 0.16f};
  ps.main.startColor = engine::Gradient(colour);
  // World space leaves emitted particles behind when the enemy moves on.
  ps.main.simulationSpace = engine::ParticleSimulationSpace::World;
  // At 12 a second for at most 0.8 s, about 10 are alive, which leaves room for the burn's bursts
  // of 15.
  ps.main.maxParticles = 40;
  ps.emission.rateOverTime = rate;
  ps.shape.shape = engine::ParticleShape::Circle;
  ps.shape.radius = 0.3f;
  ps.looks.colorOverLifetime = engine::Gradient(engine::Color::white(), engine::Color::white().WithAlpha(0.0f));
  ps.looks.sprite = sprite;  // white, in the status's colour
  ps.SetSortingLayerName("över units");
  return ps;
}

}  // namespace

void StatusParticles::Build(engine::GameObject& enemy, EnemyEffects& effects) {
  effects.burn = &Emitter(enemy, "Burn", TintOf(Tint::Burn), 8, "Effects/Particles/Flame");
  effects.chill = &Emitter(enemy, "Chill", TintOf(Tint::Chill), 6, "Effects/Particles/Frost");
  effects.blessing = &Emitter(enemy, "Blessing", TintOf(Tint::Blessed), 10, "Effects/Particles/Mote");
  effects.slow = &Emitter(enemy, "Slow", TintOf(Tint::Arcane), 5, "Effects/Particles/Rune");
  effects.stun = &Emitter(enemy, "Stun", engine::Color::white(), 6, "Effects/Particles/Spark");
  // Snare shares the slow's tint and sprite; its higher rate, 12 against 5, sets it apart.
  effects.snare = &Emitter(enemy, "Snare", TintOf(Tint::Arcane), 12, "Effects/Particles/Rune");
}
