/*
 * Registers the storm and holy talents' object templates by name, each with a builder that fills
 * an empty GameObject. Every builder adds the components and then hands its script what it will
 * use: the renderer, frame names, skill data or animation. Register pairs the builders with the
 * names declared in the header, so creating an object through the same constant finds the right
 * builder.
 */
#include "game/skills/talents/TalentTemplates.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/skills/SkillData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/talents/BlessedSoul.h"
#include "game/skills/talents/PowerBank.h"
#include "game/skills/talents/StormStrike.h"
#include "game/spells/SpellTemplateParts.h"

namespace TalentTemplates {

namespace {

using engine::GameObject;

constexpr float kPowerBankRadius = 0.75f;
constexpr float kSoulRadius = 0.4f;

// Names of a two-frame look: "Spells/StormStrike" gives "Spells/StormStrike_0" and
// "Spells/StormStrike_1", so both sprites must exist under exactly these names.
std::vector<std::string> Frames(const char* stem) { return {std::string(stem) + "_0", std::string(stem) + "_1"}; }

void BuildStormStrike(GameObject& go) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  // Over the crowd it strikes, so it reads in a packed wave.
  sr.SetSortingLayerName("över units");
  auto& strike = go.AddComponent<StormStrike>();
  strike.sr = &sr;
  strike.small = Frames("Spells/StormStrike");
  strike.big = Frames("Spells/StormStrikeBig");
  strike.smallFinal = Frames("Spells/StormStrikeFinal");
  strike.bigFinal = Frames("Spells/StormStrikeBigFinal");
}

void BuildPowerBank(GameObject& go) {
  SpellTemplateParts::Body(go, kPowerBankRadius);
  // Order -1 draws the aura beneath whatever has order 0 on the units layer.
  SpellTemplateParts::Picture(go, "Spells/PowerBankAura", -1);
  auto& bank = go.AddComponent<PowerBank>();
  bank.skillData = engine::Resources::Load<SkillData>(std::string(kPowerBankData));
  bank.powerBankAnim = engine::AnimatorController::Find(kPowerBankLook);
}

// A trigger the player collects, and that radial areas find through the soul mask.
void BuildBlessedSoul(GameObject& go) {
  // Written out rather than built with SpellTemplateParts::Body, which would put the soul on the
  // spell layer. The kinematic body and trigger collider are otherwise set up the same way.
  go.SetTag("BlessedSoul");
  go.SetLayer(RunLayers::BlessedSoul);
  go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  auto& col = go.AddComponent<engine::CircleCollider2D>();
  col.SetRadius(kSoulRadius);
  col.SetIsTrigger(true);
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.SetSprite("Run/BlessedSoul");
  sr.SetSortingLayerName("experience");
  go.AddComponent<BlessedSoul>().sr = &sr;
}

}  // namespace

void Register() {
  engine::Prefabs::Register({std::string(kStormStrike), BuildStormStrike});
  engine::Prefabs::Register({std::string(kPowerBank), BuildPowerBank});
  engine::Prefabs::Register({std::string(kBlessedSoul), BuildBlessedSoul});
}

}  // namespace TalentTemplates
