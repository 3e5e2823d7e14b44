#include "game/spells/orbital/OrbitalTemplates.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/run/effects/SpellShadow.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SkillData.h"
#include "game/spells/orbital/BerthaBlizzard.h"
#include "game/spells/orbital/Blizzard.h"
#include "game/spells/orbital/Hammer.h"

namespace OrbitalTemplates {

namespace {

using namespace engine;

constexpr Color kShadowColor{0.0f, 0.0f, 0.0f, 0.28f};
constexpr Vector3 kShadowOffset{0.12f, -0.2f, 0.0f};  // light from the upper left
constexpr float kHammerRadius = 0.42f;                 // before the hammer's own scale
constexpr float kCloudRadius = 0.9f;                   // in its orbital's units
constexpr float kAuraRadius = 2.5f;                    // Bertha's aura at full size
constexpr std::string_view kBlizzardBurst = "Spells/Blizzard Burst";

// A body of the spell layer that moves by its transform; its trigger sees the enemies.
CircleCollider2D& Body(GameObject& go, float radius) {
  go.SetLayer(RunLayers::Spell);
  // A body of its own: without it the collider would join the player's (or the parent's) body.
  go.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& col = go.AddComponent<CircleCollider2D>();
  col.SetRadius(radius);
  col.SetIsTrigger(true);
  return col;
}

SpriteRenderer& Look(GameObject& go, const char* sprite, const char* layer = "units") {
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingLayerName(layer);
  return sr;
}

// Flecks of ice drifting out of a circle of `radius`, `rate` a second, each for up to `life`
// seconds.
ParticleSystem& Snow(GameObject& go, float radius, float rate, float life) {
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main.startLifetime = {0.6f * life, life};
  ps.main.startSpeed = {0.25f, 0.75f};
  ps.main.startSize = {0.05f, 0.13f};
  ps.main.startColor = Gradient(Color::FromBytes(0xE6, 0xF7, 0xFF));
  ps.emission.rateOverTime = rate;
  ps.shape.shape = ParticleShape::Circle;
  ps.shape.radius = radius;
  ps.SetSortingLayerName("units");
  return ps;
}

// The frost cloud under an orbital, switched off until the frozen-planets talent shows it.
Blizzard& FrostCloud(GameObject& orbital, float radius = kCloudRadius) {
  GameObject& go = GameObject::Create("Blizzard", &orbital.transform());
  Body(go, radius);
  auto& sr = Look(go, "Spells/FrostCloud_0", "på mark");
  sr.SetSize({2.0f * radius, 2.0f * radius});
  go.AddComponent<Animator>().SetController("Spells/FrostCloud");
  auto& cloud = go.AddComponent<Blizzard>();
  cloud.ps = &Snow(go, radius, 8.0f, 1.0f);
  go.SetActive(false);
  return cloud;
}

// A dark copy of the picture below and to the right, following its object.
SpriteRenderer& Shadow(GameObject& owner, const char* sprite) {
  GameObject& go = GameObject::Create("Shadow", &owner.transform());
  go.transform().SetLocalPosition(kShadowOffset);
  auto& sr = Look(go, sprite, "på mark");
  sr.SetColor(kShadowColor);
  go.AddComponent<SpellShadow>();
  return sr;
}

void BuildHammer(GameObject& go) {
  auto& col = Body(go, kHammerRadius);
  auto& sr = Look(go, "Spells/Hammer");
  auto& hammer = go.AddComponent<Hammer>();
  hammer.sr = &sr;
  hammer.col = &col;
  hammer.shadow = &Shadow(go, "Spells/Hammer");
  hammer.finalSprite = "Spells/HammerFinal";
  hammer.blizzard = &FrostCloud(go);
}

void BuildBerthaBlizzard(GameObject& go) {
  Body(go, kAuraRadius);
  auto& sr = Look(go, "Spells/BerthaBlizzard", "på mark");
  sr.SetSize({2.0f * kAuraRadius, 2.0f * kAuraRadius});
  Snow(go, kAuraRadius, 14.0f, 1.4f);
  auto& aura = go.AddComponent<BerthaBlizzard>();
  aura.blizzardData = Resources::Load<SkillData>("Skills/Data/Blizzard");
  aura.effect = Prefabs::Get(kBlizzardBurst);
}

// The ring of frost each tick of the aura leaves; its animation fades it.
void BuildBlizzardBurst(GameObject& go) {
  auto& sr = Look(go, "Spells/BlizzardBurst", "på mark");
  sr.SetSize({2.0f * kAuraRadius, 2.0f * kAuraRadius});
  go.AddComponent<Animator>().SetController("Spells/BlizzardBurst");
}

}  // namespace

void Register() {
  Prefabs::Register({std::string(kHammer), BuildHammer});
  Prefabs::Register({std::string(kBlizzardBurst), BuildBlizzardBurst});
  Prefabs::Register({std::string(kBerthaBlizzard), BuildBerthaBlizzard});
}

}  // namespace OrbitalTemplates
