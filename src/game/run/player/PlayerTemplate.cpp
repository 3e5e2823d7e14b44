/*
 * Assembles the run's player in code: BuildPlayer is registered as the prefab's builder, reads the
 * authored values, adds the components and then creates the child objects. Along the way it hands
 * references to PlayerStaticData, PlayerHealth and PlayerMovement, which rely on them later. Visit
 * names the authored values for the archive and states the limits they must keep.
 */
#include "game/run/player/PlayerTemplate.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Archive.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerAnimator.h"
#include "game/run/player/PlayerExperience.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerMovement.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/TalentFacade.h"
#include "game/skills/TalentComponents.h"

EMBER_REGISTER_ASSET(PlayerTemplateData, "PlayerTemplateData")

void PlayerTemplateData::Visit(engine::Archive& a) {
  a.Member("moveSpeed", moveSpeed)
      .Member("colliderRadius", colliderRadius)
      .Member("mass", mass)
      .Member("healthBarOffset", healthBarOffset)
      .Member("vignetteColors", vignetteColors)
      .Member("vignetteIntensity", vignetteIntensity);
  // The limits keep speed and radius above zero as well as below a ceiling: a moveSpeed of 0.2
  // lies outside [0.5, 20].
  a.Range("moveSpeed", moveSpeed, 0.5f, 20.0f);
  a.Range("colliderRadius", colliderRadius, 0.05f, 3.0f);
  a.Positive("mass", mass);
  a.Range("vignetteIntensity", vignetteIntensity, 0.0f, 1.0f);
  for (const engine::Color& c : vignetteColors) {
    // A NaN channel fails too, since every comparison with NaN is false.
    a.Check(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 && c.a >= 0 && c.a <= 1,
            "vignetteColors", "channels must lie in [0, 1]");
  }
}

namespace {

using namespace engine;

// The order decides the overlap inside the shared sorting layer: the back has 0, health 1 and the
// shield 2, so the shield is drawn over the health bar.
SpriteRenderer& Bar(Transform& parent, const char* name, const char* sprite, int order, Vector2 size) {
  auto& go = GameObject::Create(name, &parent);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingLayerName("över units");
  sr.SetSortingOrder(order);
  sr.SetSize(size);
  return sr;
}

// Each clip gets an AudioSource of its own, so its owner can play it without swapping the clip of
// another sound.
AudioSource& Voice(GameObject& go, const char* clip, AudioMixerGroup* group) {
  auto& source = go.AddComponent<AudioSource>();
  source.SetClip(clip);
  source.SetOutputAudioMixerGroup(group);
  return source;
}

void BuildPlayer(GameObject& go) {
  const auto* data = Resources::Load<PlayerTemplateData>(PlayerTemplateData::kPath);
  // Lives as long as the whole function because `data` may point to it; moving it into the `if`
  // below would leave that pointer dangling.
  const PlayerTemplateData defaults;
  if (!data) data = &defaults;

  go.SetTag(std::string(RunLayers::PlayerTag));
  go.SetLayer(RunLayers::Player);
  go.AddComponent<PlayerModManager>();
  go.AddComponent<NeutralManager>();
  go.AddComponent<PlayerExperience>();
  auto& health = go.AddComponent<PlayerHealth>();
  auto& movement = go.AddComponent<PlayerMovement>();
  movement.moveSpeed = data->moveSpeed;
  auto& animator = go.AddComponent<Animator>();
  go.AddComponent<PlayerAnimator>().ar = &animator;
  // Added after the mod manager, experience, health, movement and animator, so the components that
  // its Awake looks up are already on the object.
  auto& statics = go.AddComponent<PlayerStaticData>();
  go.AddComponent<PlayerManager>();

  auto& body = go.AddComponent<Rigidbody2D>();
  // Collisions would otherwise turn the body, and the bars and other children with it.
  body.SetConstraints(kFreezeRotation);
  body.SetMass(data->mass);
  auto& col = go.AddComponent<CircleCollider2D>();
  col.SetRadius(data->colliderRadius);
  statics.col = &col;
  go.AddComponent<SpriteRenderer>().SetSortingLayerName("units");

  // Stays null when the mixer or its group is not found; the three voices are created all the
  // same.
  AudioMixerGroup* sfx = nullptr;
  if (AudioMixer* mixer = AudioMixer::Find("Main")) sfx = mixer->FindGroup("SFX");
  movement.stepSource = &Voice(go, "Run/Step", sfx);
  health.deathAudio = &Voice(go, "Run/PlayerDeath", sfx);
  health.respawnAudio = &Voice(go, "Run/PlayerRespawn", sfx);

  auto& middle = GameObject::Create("Middle", &go.transform());
  // A local offset, so it grows with the player: 0.4 above the origin at scale 1, 0.5 at scale
  // 1.25.
  middle.transform().SetLocalPosition({0.0f, 0.4f, 0.0f});
  statics.middle = &middle.transform();
  // Beside the player, not under it: what the spells leave in the world (an arrow in flight,
  // an axe on the ground) keeps its own place and size while the player walks and grows.
  statics.pools = &GameObject::Create("Pools").transform();
  auto& talent = GameObject::Create("Talent", &go.transform());
  statics.talent = &talent.transform();
  talent.AddComponent<TalentFacade>().talentFolder = &talent.transform();
  AddTalentComponents(talent);
  // Being a child of the player, the ring follows the walk but also inherits the scale, which
  // PlayerStaticData::UpdateScale divides out again.
  statics.spawnPoints = &GameObject::Create("SpawnPoints", &go.transform()).transform();

  auto& bars = GameObject::Create("HealthBar", &go.transform());
  bars.transform().SetLocalPosition(Vector3(data->healthBarOffset));
  const Vector2 full{PlayerHealth::kBarWidth, PlayerHealth::kBarHeight};
  Bar(bars.transform(), "Back", "Run/HealthBarBack", 0, full);
  health.healthBar = &Bar(bars.transform(), "Health", "Run/HealthBar", 1, full);
  // Starts with zero width, so no shield is visible until the bar is widened.
  health.shieldBar = &Bar(bars.transform(), "Shield", "Run/ShieldBar", 2, {0.0f, PlayerHealth::kBarHeight});
  health.healthBarParent = &bars;
  // The bars start hidden as a group; health reaches them through healthBarParent.
  bars.SetActive(false);

  auto& explosion = GameObject::Create("DeathExplosion", &go.transform());
  auto& boom = explosion.AddComponent<SpriteRenderer>();
  boom.SetSprite("Run/DeathExplosion");
  boom.SetSortingLayerName("över units");
  health.deathExplosion = &explosion;
  // Switched off through its object, so health must activate deathExplosion for the sprite to
  // appear.
  explosion.SetActive(false);

  health.vignetteColors = data->vignetteColors;
  health.respawnLayer = RunLayers::RespawnLayer;
}

}  // namespace

void PlayerTemplate::Register() { engine::Prefabs::Register({std::string(kPrefab), BuildPlayer}); }
