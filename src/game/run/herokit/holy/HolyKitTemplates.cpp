/*
 * Registers two named builders that assemble the shield and the ground patch from components. The
 * builders set what is the same for every instance: sprites, sounds, skill data and collision.
 * Talent options are left at their defaults and arrive through each component's Init after
 * instantiation.
 */
#include "game/run/herokit/holy/HolyKitTemplates.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/herokit/holy/Consecration.h"
#include "game/run/herokit/holy/HolyShield.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SkillData.h"

namespace HolyKitTemplates {

namespace {

using namespace engine;

constexpr float kShieldSize = 1.6f;  // world units across, around the hero
constexpr float kAreaRadius = 1.4f;  // at scale 1

// No collider is added: a block is asked for through HolyShield::CanBlock, not found by physics.
// The renderer and audio source must sit on this same object, where the shield's Awake looks them
// up.
void BuildHolyShield(GameObject& go) {
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite("Spells/HolyShield");
  sr.SetSortingLayerName("över units");
  sr.SetSize({kShieldSize, kShieldSize});
  auto& audio = go.AddComponent<AudioSource>();
  audio.SetOutputAudioMixerGroup(InGameAudioManager::SpellGroup());
  auto& shield = go.AddComponent<HolyShield>();
  shield.skillData = Resources::Load<SkillData>(kShieldData);
  shield.onBreak = "Spells/HolyShieldBreak";
  shield.onSpawn = "Spells/HolyShieldReturn";
}

void BuildConsecration(GameObject& go) {
  go.SetLayer(RunLayers::Spell);
  // A body of its own, so the trigger reports the enemies that walk in and out.
  go.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  auto& col = go.AddComponent<CircleCollider2D>();
  col.SetRadius(kAreaRadius);
  col.SetIsTrigger(true);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite("Spells/Consecration");
  sr.SetSortingLayerName("på mark");
  // The sprite spans the trigger's diameter, 2 * 1.4 = 2.8, so the picture and the hurting area
  // change together with kAreaRadius.
  sr.SetSize({2.0f * kAreaRadius, 2.0f * kAreaRadius});
  auto& area = go.AddComponent<Consecration>();
  area.skillData = Resources::Load<SkillData>(kConsecrationData);
  // The overlap query in Consecration::Explode takes a mask, hence the layer's bit and not its
  // number.
  area.redeemedSoul = RunLayers::Bit(RunLayers::BlessedSoul);
  area.sr = &sr;
}

}  // namespace

void Register() {
  Prefabs::Register({std::string(kHolyShield), BuildHolyShield});
  Prefabs::Register({std::string(kConsecration), BuildConsecration});
}

}  // namespace HolyKitTemplates
