/*
 * Assembles the eight rebound spell objects out of bodies, pictures, trails and child objects. A
 * builder adds the spell's component first, stores in its fields the parts it has to move or
 * switch later, and puts the whole object to sleep as its last step. Final-form parts are built
 * beside the normal ones, so that turning final is only a matter of switching objects and sprites,
 * as Snowflake::Init and SearingArc::Init do. Register ties the builders to the template names,
 * and nothing else in here is reachable from outside.
 */
#include "game/spells/rebound/ReboundTemplates.h"

#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/run/effects/SpellShadow.h"
#include "game/run/layers/RunLayers.h"
#include "game/spells/SpellTemplateParts.h"
#include "game/skills/SkillData.h"
#include "game/spells/rebound/BoomeBang.h"
#include "game/spells/rebound/Boomerang.h"
#include "game/spells/rebound/Chakram.h"
#include "game/spells/rebound/Judgement.h"
#include "game/spells/rebound/SearingArc.h"
#include "game/spells/rebound/Snowflake.h"
#include "game/spells/rebound/Tomahawk.h"
#include "game/spells/rebound/Withdraw.h"

namespace ReboundTemplates {

namespace {

using engine::Color;
using engine::GameObject;
using namespace SpellTemplateParts;

constexpr float kShadowAlpha = 0.28f;  // every ground shadow's

// Each Final look raises all three numbers of its normal look, the last one by 10: fire goes from
// 0.35, 0.35, 45 to 0.45, 0.4, 55. kGoldTrail stands in the same relation to kPhysicalTrail for
// the Boomerang, while the Tomahawk uses kPhysicalTrail alone.
constexpr TrailLook kPhysicalTrail{Color(0.91f, 0.84f, 0.71f, 0.8f), 0.18f, 0.22f, 30.0f};
constexpr TrailLook kGoldTrail{Color(1.0f, 0.86f, 0.35f), 0.26f, 0.3f, 40.0f};
constexpr TrailLook kReboundTrail{Color(0.78f, 1.0f, 0.94f), 0.16f, 0.2f, 30.0f};
constexpr TrailLook kStormTrail{Color(0.73f, 0.95f, 1.0f), 0.2f, 0.2f, 35.0f};
constexpr TrailLook kStormFinalTrail{Color(0.6f, 0.7f, 1.0f), 0.28f, 0.25f, 45.0f};
constexpr TrailLook kFireTrail{Color(1.0f, 0.55f, 0.15f), 0.35f, 0.35f, 45.0f};
constexpr TrailLook kFireFinalTrail{Color(1.0f, 0.85f, 0.3f), 0.45f, 0.4f, 55.0f};
constexpr TrailLook kHolyTrail{Color(1.0f, 0.93f, 0.6f), 0.3f, 0.3f, 35.0f};
constexpr TrailLook kHolyFinalTrail{Color(1.0f, 0.97f, 0.85f), 0.4f, 0.35f, 45.0f};
constexpr TrailLook kFrostTrail{Color(0.85f, 0.96f, 1.0f), 0.2f, 0.3f, 25.0f};
constexpr TrailLook kFrostFinalTrail{Color(0.55f, 0.85f, 1.0f), 0.3f, 0.4f, 35.0f};
constexpr TrailLook kArcaneTrail{Color(0.8f, 0.6f, 1.0f), 0.18f, 0.3f, 35.0f};
constexpr TrailLook kArcaneFinalTrail{Color(0.95f, 0.75f, 1.0f), 0.26f, 0.35f, 45.0f};

// Asleep until its caster wakes it with its skill set.
void Asleep(GameObject& go) { go.SetActive(false); }

// A second trigger that meets only the player: its contacts reach the object's own
// components through the object's body, so a thrown spell knows when it is back.
void Catch(GameObject& go, float radius) {
  GameObject& c = GameObject::Create("Catch", &go.transform());
  // The limit to the player rests on this layer; no contact is filtered here. The spells still
  // compare the player's tag, because the body's own contacts with enemies arrive in the same
  // component.
  c.SetLayer(RunLayers::SpellCatch);
  auto& col = c.AddComponent<engine::CircleCollider2D>();
  col.SetRadius(radius);
  col.SetIsTrigger(true);
}

// A child object holding a picture: the spinning image of most rebound objects.
engine::SpriteRenderer& ChildPicture(GameObject& parent, const char* name, const char* sprite, int order = 0) {
  // A child can spin without turning its parent, whose up axis is the flight direction for
  // ReboundMotion::MoveUp.
  return Picture(GameObject::Create(name, &parent.transform()), sprite, order);
}

// Draws the given sprite in black at kShadowAlpha, so any picture serves as its own silhouette.
// The offset is local to the parent, and the renderer is returned because some spells change the
// shadow's sprite along with their image.
engine::SpriteRenderer& GroundShadow(GameObject& parent, const char* sprite, engine::Vector3 offset) {
  GameObject& go = GameObject::Create("Shadow", &parent.transform());
  go.transform().SetLocalPosition(offset);
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingLayerName("på mark");
  sr.SetColor(Color(0.0f, 0.0f, 0.0f, kShadowAlpha));
  return sr;
}

// An aura around a rebound object: a body of its own, so its contacts reach only its
// component and never the object that carries it.
GameObject& Aura(GameObject& parent, float radius, const char* sprite) {
  GameObject& aura = GameObject::Create("Aura", &parent.transform());
  // With a body here the aura's contacts go to the component added to this object, such as
  // SnowflakeFinal. Without it they would count as touches of the spell itself.
  Body(aura, radius);
  auto& sr = aura.AddComponent<engine::SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingLayerName("på mark");
  return aura;
}

void BuildBoomerang(GameObject& go) {
  auto& boomerang = go.AddComponent<Boomerang>();
  // The collider is kept because ReturningRebound::Update switches it off and on at the turn; with
  // `col` empty that second round of hits is skipped.
  boomerang.col = &Body(go, 0.4f);
  boomerang.sr = &ChildPicture(go, "Image", "Spells/Boomerang");
  boomerang.finalSprite = "Spells/BoomerangFinal";
  boomerang.ps = &Trail(go, "Trail", kPhysicalTrail);
  boomerang.psFinal = &Trail(go, "FinalTrail", kGoldTrail, false);
  // `trail` and `finalTrail` are the transforms of the two particle systems just made, so both
  // systems must exist before these lines.
  boomerang.trail = &boomerang.ps->transform();
  boomerang.finalTrail = &boomerang.psFinal->transform();
  Catch(go, 0.4f);
  Asleep(go);
}

void BuildBoomeBang(GameObject& go) {
  auto& bang = go.AddComponent<BoomeBang>();
  Body(go, 0.2f);
  ChildPicture(go, "Image", "Spells/BoomeBang");
  bang.ps = &Trail(go, "Trail", kReboundTrail);
  bang.trail = &bang.ps->transform();
  Catch(go, 0.2f);
  try {
    // The skill is part of the template, since a BoomeBang is thrown by the talent and not by a
    // spell's caster with a skill of its own.
    bang.skillData = engine::Resources::Load<SkillData>(kBoomeBangData);
  } catch (const engine::AssetError& e) {
    // A missing asset stops the build with a message that names the consequence and the cause,
    // instead of leaving a BoomeBang whose hits belong to no skill.
    throw std::logic_error(std::string("the BoomeBang's hits carry no skill: ") + e.what());
  }
  Asleep(go);
}

void BuildChakram(GameObject& go) {
  auto& chakram = go.AddComponent<Chakram>();
  Body(go, 0.4f);
  // Order 1 leaves order 0 free for the glow child, which has to lie beneath the blade.
  Picture(go, "Spells/Chakram", 1);
  chakram.ar = &Animate(go, "Spells/Chakram");
  chakram.finalAnimation = "Spells/ChakramFinal";
  // Under the blade: nothing in the normal form, the final form's crackling glow.
  chakram.sr = &ChildPicture(go, "Glow", "", 0);
  chakram.shadowSprite = "Spells/ChakramFinalGlow";
  Asleep(go);
}

// Has no Catch, because SearingArc::Move removes the arc at the end of its sweep and not on
// contact with the player. The picture sits on the object itself, as Place turns the whole object
// along the circle.
void BuildSearingArc(GameObject& go) {
  auto& arc = go.AddComponent<SearingArc>();
  Body(go, 0.45f);
  Picture(go, "Spells/SearingArc_0");
  arc.ar = &Animate(go, "Spells/SearingArc");
  arc.finalAnimation = "Spells/SearingArcFinal";
  arc.ps = &Trail(go, "Trail", kFireTrail);
  arc.finalPs = &Trail(go, "FinalTrail", kFireFinalTrail, false);
  Asleep(go);
}

void BuildJudgement(GameObject& go) {
  auto& blade = go.AddComponent<Judgement>();
  Body(go, 0.4f);
  // The halo on the blade's own object, the spinning blade above it.
  Picture(go, "Spells/JudgementGlow_0", 0);
  blade.ar = &Animate(go, "Spells/Judgement");
  blade.finalAnimation = "Spells/JudgementFinal";
  engine::SpriteRenderer& image = ChildPicture(go, "Blade", "Spells/Judgement", 1);
  // `child` and `sr` are the transform and the renderer of the same Blade object, so the blade can
  // be turned and given another sprite while the halo's animation runs on the parent.
  blade.child = &image.transform();
  blade.sr = &image;
  blade.finalSprite = "Spells/JudgementFinal";
  blade.ps = &Trail(go, "Trail", kHolyTrail);
  blade.finalPs = &Trail(go, "FinalTrail", kHolyFinalTrail, false);
  Asleep(go);
}

// The image has to be created before any other child: Snowflake::Init takes child 0 as the one to
// spin. With the shadow or a trail made first, that object would spin in its place.
void BuildSnowflake(GameObject& go) {
  auto& flake = go.AddComponent<Snowflake>();
  Body(go, 0.35f);
  // First child: the spinning image, with its darker depth layer just below it.
  GameObject& image = GameObject::Create("Image", &go.transform());
  flake.baseSr = &Picture(image, "Spells/Snowflake_0", 1);
  // Hangs from the image and so turns with it. The small drop lets its edge show under the image;
  // Snowflake::Init deepens it to kFinalDepthDrop for the final form.
  GameObject& depth = GameObject::Create("Depth", &image.transform());
  depth.transform().SetLocalPosition({0.0f, -0.07f, 0.0f});
  flake.depthSr = &Picture(depth, "Spells/Snowflake_0", 0);
  flake.depthSr->SetColor(Color(0.17f, 0.42f, 0.65f));
  flake.shadowSr = &GroundShadow(go, "Spells/Snowflake_0", {0.0f, -0.35f, 0.0f});
  // Fills 2 x 4 = 8 names, 0-3 for the normal form and 4-7 for the final one, the order in which
  // Snowflake::Init indexes them. Image and depth share the same sprites and differ only in tint.
  for (int k = 0; k < 2 * Snowflake::kVariants; ++k) {
    const std::string name = "Spells/Snowflake_" + std::to_string(k);
    flake.baseSprite.push_back(name);
    flake.depthSprite.push_back(name);
  }
  Catch(go, 0.35f);
  flake.ps = &Trail(go, "Trail", kFrostTrail);
  flake.finalPs = &Trail(go, "FinalTrail", kFrostFinalTrail, false);
  GameObject& aura = Aura(go, 1.4f, "Spells/SnowflakeAura");
  // The link goes both ways: the aura deals its damage through the snowflake, and the snowflake
  // wakes the aura through finalGO.
  aura.AddComponent<SnowflakeFinal>().snowflake = &flake;
  flake.finalGO = &aura;
  // The aura sleeps on its own account, so waking the snowflake does not wake it. Only a final
  // snowflake's Init does; left awake, it would add aura hits to the normal form.
  aura.SetActive(false);
  Asleep(go);
}

void BuildWithdraw(GameObject& go) {
  auto& blade = go.AddComponent<Withdraw>();
  Body(go, 0.3f);
  engine::SpriteRenderer& image = ChildPicture(go, "Image", "Spells/Withdraw", 1);
  blade.sr = &image;
  blade.spriteTransform = &image.transform();
  blade.shadow = &GroundShadow(go, "Spells/Withdraw", {0.0f, -0.4f, 0.0f});
  blade.finalSprite = "Spells/WithdrawFinal";
  // Two ground pictures for each form, listed in the same order in both lists.
  blade.groundSprites = {"Spells/WithdrawGround_0", "Spells/WithdrawGround_1"};
  blade.finalGroundSprites = {"Spells/WithdrawFinalGround_0", "Spells/WithdrawFinalGround_1"};
  Catch(go, 0.3f);
  blade.ps = &Trail(go, "Trail", kArcaneTrail);
  blade.finalPs = &Trail(go, "FinalTrail", kArcaneFinalTrail, false);
  Asleep(go);
}

void BuildTomahawk(GameObject& go) {
  auto& axe = go.AddComponent<Tomahawk>();
  Body(go, 0.35f);
  engine::SpriteRenderer& image = ChildPicture(go, "Image", "Spells/Tomahawk_0", 1);
  axe.sprite = &image.transform();
  axe.sr = &image;
  engine::SpriteRenderer& shadow = GroundShadow(go, "Spells/Tomahawk_0", {0.0f, -0.35f, 0.0f});
  axe.shadow = &shadow;
  axe.shadowScript = &shadow.gameObject().AddComponent<SpellShadow>();
  // Both lists are filled in one loop so that index k names an image and the ground picture
  // belonging to it.
  for (int k = 0; k < 3; ++k) {
    axe.baseSprites.push_back("Spells/Tomahawk_" + std::to_string(k));
    axe.groundSprites.push_back("Spells/TomahawkGround_" + std::to_string(k));
  }
  Catch(go, 0.35f);
  axe.ps = &Trail(go, "Trail", kPhysicalTrail);
  GameObject& aura = Aura(go, 1.3f, "Spells/TomahawkAura");
  aura.AddComponent<TomahawkAoE>().tomahawk = &axe;
  axe.aoeGO = &aura;
  // Motes drifting off the aura's rim.
  engine::ParticleSystem& motes = Trail(aura, "AuraTrail", kPhysicalTrail);
  // Overrides the look given by Trail: the motes start on a rim of radius 1.2, just inside the
  // aura's 1.3 collider.
  motes.shape.shape = engine::ParticleShape::Circle;
  motes.shape.radius = 1.2f;
  motes.shape.emitFromEdge = true;
  motes.emission.rateOverTime = 12.0f;
  axe.aoeTrail = &motes.transform();
  // As with the snowflake, the aura stays asleep when the axe is woken, until something wakes it
  // through aoeGO.
  aura.SetActive(false);
  Asleep(go);
}

}  // namespace

// A new template needs a name in the header, a builder above and an entry here. The names are
// string views, hence the explicit copies into strings.
void Register() {
  engine::Prefabs::Register({std::string(kBoomerang), BuildBoomerang});
  engine::Prefabs::Register({std::string(kBoomeBang), BuildBoomeBang});
  engine::Prefabs::Register({std::string(kChakram), BuildChakram});
  engine::Prefabs::Register({std::string(kSearingArc), BuildSearingArc});
  engine::Prefabs::Register({std::string(kJudgement), BuildJudgement});
  engine::Prefabs::Register({std::string(kSnowflake), BuildSnowflake});
  engine::Prefabs::Register({std::string(kWithdraw), BuildWithdraw});
  engine::Prefabs::Register({std::string(kTomahawk), BuildTomahawk});
}

}  // namespace ReboundTemplates
