/*
 * Assembles the missile family's hit objects in code and registers one builder per template name.
 * A builder puts a body on the object, adds a picture, then adds the spell component and hands it
 * the renderer, animator and trails it drives in flight. The component's fields are filled here
 * because the caster's later launch only sets per-flight values. Register ties the builders to the
 * names in the header, which is how a prefab is found.
 */
#include "game/spells/missile/MissileTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/run/layers/RunLayers.h"
#include "game/spells/SpellTemplateParts.h"
#include "game/spells/missile/Arrow.h"
#include "game/spells/missile/BlazingVolley.h"
#include "game/spells/missile/Discharge.h"
#include "game/spells/missile/HomingArrow.h"
#include "game/spells/missile/Icicle.h"
#include "game/spells/missile/ShortBow.h"
#include "game/spells/missile/WaveOfLight.h"

namespace MissileTemplates {

namespace {

using engine::Color;
using engine::GameObject;
using namespace SpellTemplateParts;

constexpr float kArrowRadius = 0.2f;  // before the arrow's own scale
constexpr float kShadowAlpha = 0.28f;  // every ground shadow's

// Fire, frost and storm have a second look for the final form, which goes to finalPs; holy and
// arcane have one look that serves the whole spell.
constexpr TrailLook kFireTrail{Color(1.0f, 0.54f, 0.12f), 0.3f, 0.3f, 35.0f};
constexpr TrailLook kFireFinalTrail{Color(1.0f, 0.85f, 0.25f), 0.45f, 0.4f, 45.0f};
constexpr TrailLook kFrostTrail{Color(0.62f, 0.89f, 1.0f), 0.2f, 0.25f, 25.0f};
constexpr TrailLook kFrostFinalTrail{Color(0.85f, 0.97f, 1.0f), 0.3f, 0.35f, 35.0f};
constexpr TrailLook kStormTrail{Color(0.95f, 0.88f, 0.3f), 0.22f, 0.2f, 30.0f};
constexpr TrailLook kStormFinalTrail{Color(0.72f, 0.55f, 1.0f), 0.3f, 0.25f, 40.0f};
constexpr TrailLook kHolyTrail{Color(1.0f, 0.95f, 0.69f), 0.5f, 0.3f, 30.0f};
constexpr TrailLook kArcaneTrail{Color(0.7f, 0.49f, 1.0f), 0.12f, 1.0f, 40.0f};

// The arrow is not animated: it gets its sprite renderer and the name of a final sprite, where the
// animated missiles get an animator and the name of a final controller.
void BuildArrow(GameObject& go) {
  Body(go, kArrowRadius);
  auto& sr = Picture(go, "Spells/Arrow");
  auto& arrow = go.AddComponent<Arrow>();
  arrow.sr = &sr;
  arrow.finalSprite = "Spells/ArrowFinal";
}

void BuildBlazingVolley(GameObject& go) {
  Body(go, 0.3f);
  Picture(go, "Spells/BlazingVolley");
  auto& bolt = go.AddComponent<BlazingVolley>();
  bolt.ar = &Animate(go, "Spells/BlazingVolley");
  bolt.final = "Spells/BlazingVolleyFinal";
  // Both trails are built up front under different names, so the component holds a separate
  // particle system for each form.
  bolt.ps = &Trail(go, "Trail", kFireTrail);
  bolt.finalPs = &Trail(go, "FinalTrail", kFireFinalTrail, false);
}

void BuildIcicle(GameObject& go) {
  Body(go, 0.25f);
  Picture(go, "Spells/Icicle");
  auto& icicle = go.AddComponent<Icicle>();
  icicle.ar = &Animate(go, "Spells/Icicle");
  icicle.finalAnimation = "Spells/IcicleFinal";
  icicle.ps = &Trail(go, "Trail", kFrostTrail);
  icicle.finalPs = &Trail(go, "FinalTrail", kFrostFinalTrail, false);
}

void BuildDischarge(GameObject& go) {
  Body(go, 0.3f);
  Picture(go, "Spells/Discharge");
  auto& bolt = go.AddComponent<Discharge>();
  bolt.ar = &Animate(go, "Spells/Discharge");
  bolt.finalAnimation = "Spells/DischargeFinal";
  bolt.ps = &Trail(go, "Trail", kStormTrail);
  bolt.finalPs = &Trail(go, "FinalTrail", kStormFinalTrail, false);
  // The shadow is a child object with its own renderer, so it can have its own sprite, sorting
  // layer and transparency.
  GameObject& shadow = GameObject::Create("Shadow", &go.transform());
  auto& shade = shadow.AddComponent<engine::SpriteRenderer>();
  shade.SetSprite("Spells/DischargeShadow");
  // The layer is looked up by this exact name, so the spelling and the file's encoding of the
  // letter å must be kept.
  shade.SetSortingLayerName("på mark");
  shade.SetColor(Color(1.0f, 1.0f, 1.0f, kShadowAlpha));
  bolt.shadow = &shadow;
  // The offset goes to the bolt and is not set as a local position here: a fixed child position
  // would swing around the bolt as it rotates.
  bolt.shadowOffset = {0.0f, -0.45f, 0.0f};
}

// The wave has no second trail: WaveOfLight::Init swaps only the animator controller for a final
// wave and scales the same trail in both forms.
void BuildWaveOfLight(GameObject& go) {
  Body(go, 1.0f);
  Picture(go, "Spells/WaveOfLight");
  auto& wave = go.AddComponent<WaveOfLight>();
  wave.ar = &Animate(go, "Spells/WaveOfLight");
  wave.finalAnimation = "Spells/WaveOfLightFinal";
  wave.ps = &Trail(go, "Trail", kHolyTrail);
}

void BuildHomingArrow(GameObject& go) {
  Body(go, 0.2f);
  auto& arrow = go.AddComponent<HomingArrow>();
  // It flies along its right axis: its picture, drawn pointing up, turns a quarter to face it.
  GameObject& look = GameObject::Create("Look", &go.transform());
  // Up lies at 90 degrees, and 90 - 90 = 0 is the right axis. The turn sits on a child because
  // turning the root would turn the flight direction with it.
  look.transform().SetLocalRotation(-90.0f);
  Picture(look, "Spells/HomingArrow");
  // The animator goes on the child that carries the picture, while the trail stays on the root.
  arrow.ar = &Animate(look, "Spells/HomingArrow");
  arrow.finalAnimation = "Spells/HomingArrowFinal";
  arrow.tr = &Trail(go, "Trail", kArcaneTrail);
}

void BuildShortBow(GameObject& go) {
  Body(go, 0.15f);
  Picture(go, "Spells/ShortBowArrow");
  // ShortBow::Awake keeps this scale and Init multiplies it, so it must be in place before Awake
  // reads it: a size of 1.5 gives 0.8 * 1.5 = 1.2.
  go.transform().SetLocalScale({0.8f, 0.8f, 1.0f});
  go.AddComponent<ShortBow>();
}

}  // namespace

// The registered names are separate from the sprite paths and may differ in spacing: the template
// is "Spells/Wave of Light", its sprite "Spells/WaveOfLight". Changing a name here breaks the
// spell assets that refer to it.
void Register() {
  engine::Prefabs::Register({std::string(kArrow), BuildArrow});
  engine::Prefabs::Register({std::string(kBlazingVolley), BuildBlazingVolley});
  engine::Prefabs::Register({std::string(kIcicle), BuildIcicle});
  engine::Prefabs::Register({std::string(kDischarge), BuildDischarge});
  engine::Prefabs::Register({std::string(kWaveOfLight), BuildWaveOfLight});
  engine::Prefabs::Register({std::string(kHomingArrow), BuildHomingArrow});
  engine::Prefabs::Register({std::string(kShortBow), BuildShortBow});
}

}  // namespace MissileTemplates
