/*
 * Register hands Prefabs two builder functions, one for the damage text and one for the particle.
 * The particle's builder makes its children through BuildKind, which loads a look by the child's
 * name and adds the picture and sparks it asks for. Each child is then stored in a Particle slot,
 * from which Particle switches it on by type. A child's name is thus also its asset's name, and
 * renaming one without the other falls back to the default look.
 */
#include "game/run/effects/EffectTemplates.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Archive.h"
#include "engine/ui/TextRenderer.h"
#include "game/run/effects/DamageText.h"
#include "game/run/effects/Particle.h"

EMBER_REGISTER_ASSET(EffectLookData, "EffectLookData")

void EffectLookData::Visit(engine::Archive& a) {
  a.Member("controller", controller).Member("sortingLayer", sortingLayer).Member("sparkCount", sparkCount);
  a.Member("sparkSpeed", sparkSpeed).Member("sparkLifetime", sparkLifetime).Member("sparkSize", sparkSize);
  a.Member("sparkColor", sparkColor).Member("sparkSprite", sparkSprite);
  a.Check(engine::SortingLayer::Exists(sortingLayer), "sortingLayer", "names no sorting layer");
  a.Range("sparkCount", sparkCount, 0, 200);
  // Tests both ends at once: {0.3, 0.6} passes under a limit of 1, {0.6, 0.3} does not.
  auto range = [&a](const char* member, engine::Vector2 v, float hi) {
    a.Check(v.x >= 0.0f && v.x <= v.y && v.y <= hi, member, "must be [min, max] with 0 <= min <= max");
  };
  range("sparkSpeed", sparkSpeed, 100.0f);
  // Particle switches the child off after `kShownFor`, so no spark may be given a longer life than
  // that.
  range("sparkLifetime", sparkLifetime, Particle::kShownFor);
  range("sparkSize", sparkSize, 10.0f);
  a.Check(sparkCount == 0 || !sparkSprite.empty(), "sparkSprite", "names no picture for the sparks");
}

namespace {

using namespace engine;

// Sparks leave within this time of the effect's start.
constexpr float kBurst = 0.1f;
constexpr float kSparkEndSize = 0.5f;  // a spark shrinks as it fades
constexpr float kCharacterSize = 0.1f;

const EffectLookData& LookFor(std::string_view child) {
  // Static, so the returned reference stays valid. Its defaults have no controller and no sparks,
  // which leaves a child that shows nothing.
  static const EffectLookData fallback;
  const auto* data = Resources::Load<EffectLookData>(std::string(EffectTemplates::kLooks) + std::string(child));
  return data ? *data : fallback;
}

void AddSparks(GameObject& go, const EffectLookData& look) {
  if (look.sparkCount <= 0) return;
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main.loop = false;
  ps.main.duration = kBurst;
  ps.main.startLifetime = {look.sparkLifetime.x, look.sparkLifetime.y};
  ps.main.startSpeed = {look.sparkSpeed.x, look.sparkSpeed.y};
  ps.main.startSize = {look.sparkSize.x, look.sparkSize.y};
  ps.main.maxParticles = look.sparkCount;
  // Spreads the whole count over the burst: 12 sparks in 0.1 s is a rate of 120 per second.
  // `maxParticles` above caps it at the same count.
  ps.emission.rateOverTime = static_cast<float>(look.sparkCount) / kBurst;
  ps.shape.shape = ParticleShape::Point;
  ps.main.startRotation = {0.0f, 360.0f};
  ps.looks.colorOverLifetime = look.sparkColor;
  ps.looks.sprite = look.sparkSprite;
  ps.looks.endSize = kSparkEndSize;
  ps.SetSortingLayerName(look.sortingLayer);
  ps.SetSortingOrder(1);
}

// An inactive child that shows when switched on: its picture (animated) and its sparks.
GameObject& BuildKind(GameObject& parent, std::string_view child) {
  GameObject& go = GameObject::Create(std::string(child), &parent.transform());
  // Switched off before the components are added, so that nothing plays until Particle turns the
  // child on.
  go.SetActive(false);
  const EffectLookData& look = LookFor(child);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSortingLayerName(look.sortingLayer);
  if (!look.controller.empty()) go.AddComponent<Animator>().SetController(look.controller);
  AddSparks(go, look);
  return go;
}

void BuildDamageText(GameObject& go) {
  auto& text = go.AddComponent<TextRenderer>();
  text.fontSize = static_cast<float>(DamageText::kFontSize);
  text.characterSize = kCharacterSize;
  text.fontStyle = FontStyle::Bold;
  text.SetSortingLayerName("UI");
  go.AddComponent<DamageText>().text = &text;
}

void BuildParticle(GameObject& go) {
  auto& p = go.AddComponent<Particle>();
  GameObject& death = BuildKind(go, "deathAnimation");
  // Null when the look names no controller, as BuildKind then adds no Animator. Particle tests for
  // this and shows no death picture.
  p.deathAnimation = death.GetComponent<Animator>();
  p.sr = death.GetComponent<SpriteRenderer>();
  // Pairs each child name with the slot it fills. A new kind needs a row here as well as its cases
  // in Particle's Child and KindScale.
  const std::pair<std::string_view, Ref<GameObject>*> kinds[] = {
      {"fireExplosion", &p.fireExplosion},   {"fireExplosionFinal", &p.fireExplosionFinal},
      {"stormExplosion", &p.stormExplosion}, {"holyExplosion", &p.holyExplosion},
      {"frostExplosion", &p.frostExplosion}, {"shatter", &p.shatter},
      {"physicalExplosion", &p.physicalExplosion}, {"bigFinalFire", &p.bigFinalFire},
  };
  for (const auto& [name, slot] : kinds) *slot = &BuildKind(go, name);
}

}  // namespace

void EffectTemplates::Register() {
  Prefabs::Register({std::string(kDamageText), BuildDamageText});
  Prefabs::Register({std::string(kParticle), BuildParticle});
}
