#pragma once
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"

// The child objects a boss pattern works with, built in code at the pattern's creation:
// telegraphs with their hit areas, bursts, sounds and the dash hitbox. Each builder puts its
// object under `boss` (so it moves and dies with it) and returns handles.
namespace BossParts {

inline constexpr std::string_view kTelegraphSprite = "Enemies/Bosses/Telegraph";
inline constexpr std::string_view kBurstSprite = "Enemies/Bosses/Burst";

// A telegraphed slam: `telegraph` (the rotator's object, hidden until a slam shows it)
// holds the hit area and the scaler, whose sprite grows over the wind-up; the burst is a
// separate hidden object. The area is a trigger that raises no events: only the slam's
// overlap query reads it.
struct Slam {
  engine::Ref<engine::GameObject> telegraph;
  engine::Ref<engine::Transform> rotator;
  engine::Ref<engine::Transform> scaler;
  engine::Ref<engine::Collider2D> area;
  engine::Ref<engine::SpriteRenderer> telegraphSprite;  // fades after the hit
  engine::Ref<engine::SpriteRenderer> areaSprite;       // tinted with the biome's boss colour
  engine::Ref<engine::GameObject> burst;
};

// A circle of `radius` around the boss.
Slam CircleSlam(engine::GameObject& boss, std::string_view name, float radius);
// A `width` x `length` box reaching from the boss's centre along the rotator's up.
Slam FrontSlam(engine::GameObject& boss, std::string_view name, float width, float length);

// Gives the slam area's sprite the run's boss indicator colour, keeping its own alpha.
void Tint(const Slam& slam);
// Turns the rotator so that its up points at world z angle `degrees` + 90, also under a
// mirrored boss.
void Aim(const Slam& slam, float degrees);

// The arrow template of the boss's kind and a child "<name>" at the kind's shoot point.
engine::Ref<engine::Transform> ShootPoint(engine::GameObject& boss, std::string_view name, engine::Prefab& arrow);

// A sound source on its own child, playing clip "Audio/Bosses/<clip>".
engine::Ref<engine::AudioSource> Sound(engine::GameObject& boss, std::string_view clip);
void Play(const engine::Ref<engine::AudioSource>& source);
void Pause(const engine::Ref<engine::AudioSource>& source);

}  // namespace BossParts
