#pragma once
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/render/Gradient.h"

// How one effect kind looks: the assets "Run/Effects/<child>" (child names as Particle
// holds them: "fireExplosion", "deathAnimation"...). The picture is an animator controller
// (non-looping states that fade out within the effect's second); the sparks are a short
// burst of a particle emitter. A missing asset gives the defaults.
class EffectLookData final : public engine::Asset {
 public:
  std::string controller;                  // "Animators/<name>"; empty: no picture
  std::string sortingLayer = "över units";
  int sparkCount = 0;                      // 0: no sparks
  engine::Vector2 sparkSpeed{2.0f, 4.0f};  // units per second, [min, max]
  engine::Vector2 sparkLifetime{0.3f, 0.6f};
  engine::Vector2 sparkSize{0.1f, 0.25f};
  engine::Gradient sparkColor{engine::Color::white(), engine::Color::white().WithAlpha(0.0f)};
  // The sparks' picture, drawn white for sparkColor to tint; each spark turns at random.
  std::string sparkSprite = "Effects/Particles/HitSpark";

  void Visit(engine::Archive& a) override;
};

// The pooled templates of the run's feedback, registered by RunScenes::Register:
// "DamageText" (a world text on the sorting layer "UI" with its DamageText) and "Particle"
// (a Particle with one inactive child per effect kind and the death animation's child).
namespace EffectTemplates {
inline constexpr std::string_view kDamageText = "DamageText";
inline constexpr std::string_view kParticle = "Particle";
inline constexpr std::string_view kLooks = "Run/Effects/";
void Register();
}  // namespace EffectTemplates
