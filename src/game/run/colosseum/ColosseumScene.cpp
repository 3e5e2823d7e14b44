/*
 * Builds the arena scene in code: floor, walls, spectators, end screen, white fade, game mode and
 * boss spawner. Register has to run before Build, because the spectators are instantiated from the
 * prefab it names. The game mode and the spawner are put together on inactive objects and switched
 * on once their references are filled in, the mode first. Floor, walls and seats are all placed
 * from kHalfSide, half the floor's side, so they move together when it changes.
 */
#include "game/run/colosseum/ColosseumScene.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "game/enemies/bosses/BossTemplates.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/colosseum/ColosseumGameMode.h"
#include "game/run/colosseum/ColosseumSpawner.h"
#include "game/run/colosseum/ColosseumSpectator.h"
#include "game/run/endscreen/EndscreenBaseGame.h"
#include "game/run/hud/RunHud.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/pickups/PickupTemplates.h"
#include "game/run/screens/RunScreens.h"
#include "game/world/BiomeData.h"

namespace ColosseumScene {

namespace {

using namespace engine;

// Beyond the floor the walls reach this far: past the spawn ring around a player who stands
// at the floor's edge, so that no point outside the floor is ever free.
constexpr float kWallDepth = 24.0f;
constexpr float kRimWidth = 1.2f;
// The first row's centre is 2.6 beyond the floor's edge, so a spectator 1.5 wide begins 1.85 out,
// clear of the rim's 1.2.
constexpr float kStandsFrom = kHalfSide + 2.6f;
constexpr int kStandRows = 2;
constexpr float kSeatGap = 2.2f;
constexpr float kRowGap = 2.4f;
constexpr const char* kBossCallClip = "Run/BossArrives";

SpriteRenderer& Picture(GameObject& go, const char* sprite, Vector2 size, const char* layer, int order) {
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSize(size);
  sr.SetSortingLayerName(layer);
  sr.SetSortingOrder(order);
  return sr;
}

void BuildSpectator(GameObject& go) {
  // Order -90 puts spectators over the rims at -100, the floor at -110 and the stands at -120.
  Picture(go, "Arena/Spectator_0_0", {1.5f, 1.5f}, "Default", -90);
  auto& ar = go.AddComponent<Animator>();
  ar.SetController("Arena/Spectator");
  go.AddComponent<ColosseumSpectator>().ar = &ar;
}

void Ground() {
  GameObject& stands = GameObject::Create("Stands");
  const float outer = 2.0f * (kHalfSide + kWallDepth);
  Picture(stands, "Arena/Stands", {outer, outer}, "Default", -120);
  GameObject& floor = GameObject::Create("Arena Floor");
  Picture(floor, "Arena/Floor", {2.0f * kHalfSide, 2.0f * kHalfSide}, "Default", -110);
  // Left, right, bottom, top: each a block on the ground layer with a rim along the floor.
  const float mid = kHalfSide + kWallDepth / 2.0f;
  // If kHalfSide were 20, mid would be 32 and along 88: the left wall would cover x from -44 to
  // -20, flush with the floor's edge. Walls run the full outer length and overlap in the corners,
  // which leaves no gap to slip through.
  const float along = 2.0f * (kHalfSide + kWallDepth);
  struct Side {
    const char* name;
    Vector2 at, size, rimAt, rimSize;
    const char* rim;
  } sides[] = {
      {"Wall Left", {-mid, 0.0f}, {kWallDepth, along}, {-kHalfSide - kRimWidth / 2.0f, 0.0f},
       {kRimWidth, 2.0f * kHalfSide + 2.0f * kRimWidth}, "Arena/Wall"},
      {"Wall Right", {mid, 0.0f}, {kWallDepth, along}, {kHalfSide + kRimWidth / 2.0f, 0.0f},
       {kRimWidth, 2.0f * kHalfSide + 2.0f * kRimWidth}, "Arena/Wall"},
      {"Wall Bottom", {0.0f, -mid}, {along, kWallDepth}, {0.0f, -kHalfSide - kRimWidth / 2.0f}, {2.0f * kHalfSide, kRimWidth},
       "Arena/Wall Side"},
      {"Wall Top", {0.0f, mid}, {along, kWallDepth}, {0.0f, kHalfSide + kRimWidth / 2.0f}, {2.0f * kHalfSide, kRimWidth},
       "Arena/Wall Side"},
  };
  for (const Side& s : sides) {
    GameObject& wall = GameObject::Create(s.name);
    wall.SetLayer(RunLayers::Chunk);
    wall.transform().SetPosition({s.at.x, s.at.y, 0.0f});
    wall.AddComponent<BoxCollider2D>().SetSize(s.size);
    // The rim is a picture without a collider and lies over the wall's inner edge; the wall's box
    // does the blocking. The left and right rims are two rim widths longer than the floor, which
    // fills the corners.
    GameObject& rim = GameObject::Create("Rim");
    rim.transform().SetPosition({s.rimAt.x, s.rimAt.y, 0.0f});
    Picture(rim, s.rim, s.rimSize, "Default", -100);
  }
}

void Spectators() {
  const Prefab& spectator = Prefabs::Get(kSpectator);
  for (int row = 0; row < kStandRows; ++row) {
    const float d = kStandsFrom + kRowGap * static_cast<float>(row);
    // The 0.01 keeps the seat at +d when repeated float additions land slightly above it. With d =
    // 11 this makes 11 seats from -11 to 11.
    for (float x = -d; x <= d + 0.01f; x += kSeatGap) {
      Instantiate(spectator, Vector3{x, d, 0.0f});
      Instantiate(spectator, Vector3{x, -d, 0.0f});
    }
    // Starts one gap in and stops short of d, because the rows above already fill the corners.
    // With d = 11 this makes 9 seats, from -8.8 to 8.8.
    for (float y = -d + kSeatGap; y < d - 0.01f; y += kSeatGap) {
      Instantiate(spectator, Vector3{d, y, 0.0f});
      Instantiate(spectator, Vector3{-d, y, 0.0f});
    }
  }
}

Image& WhiteFade() {
  Transform& canvas = RunScreens::BuildCanvas("Arena Fade", 50);
  Image& white = RunHud::Block("White Fade", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                               {RunScreens::kReferenceWidth, RunScreens::kReferenceHeight}, Color::white());
  // Stays hidden until the intro in ColosseumGameMode switches it on.
  white.gameObject().SetActive(false);
  return white;
}

void Spawner(const BiomeData* biome) {
  GameObject& go = GameObject::Create("ColosseumSpawner");
  // Inactive while the fields are filled in, so the spawner does not start with half of them
  // empty.
  go.SetActive(false);
  ColosseumSpawner& s = go.AddComponent<ColosseumSpawner>();
  // The orb prefab is assigned by value, so the lookup must be tested first; the other prefabs are
  // kept as the pointers that Find returns.
  if (const Prefab* orb = Prefabs::Find(PickupTemplates::kExperience)) s.expPrefab = *orb;
  if (biome) {
    s.allBosses = BiomeData::Bosses(biome->bigBosses);
    // Takes the first special enemy; with an empty list spawnedEnemy keeps its default.
    if (!biome->specialStats.empty()) s.spawnedEnemy = biome->specialStats[0].get();
  }
  s.gladiator = Resources::Load<BossStatsData>("Bosses/Gladiator");
  s.samurai = Resources::Load<BossStatsData>("Bosses/Arena Samurai");
  s.skybender = Resources::Load<BossStatsData>("Bosses/Skybender");
  s.explosion = Prefabs::Find(BossTemplates::kExplosion);
  auto& source = go.AddComponent<AudioSource>();
  source.SetClip(kBossCallClip);
  source.SetOutputAudioMixerGroup(InGameAudioManager::SpellGroup());
  s.source = &source;
  s.tornadoPrefab = Prefabs::Find(BossHazards::kArenaTornado);
  s.meteor = Prefabs::Find(BossHazards::kMeteor);
  s.spearPrefab = Prefabs::Find(BossHazards::kSpearMarker);
  go.SetActive(true);
}

}  // namespace

void Register() { Prefabs::Register({std::string(kSpectator), BuildSpectator}); }

void Build() {
  const BiomeData* biome = Resources::Load<BiomeData>(std::string(kBiome));
  Ground();
  Spectators();
  // The end screen has to exist before the mode is switched on, because the mode hands it the hero
  // and level records while waking.
  EndscreenBaseGame& end = GameObject::Create("Endscreen").AddComponent<EndscreenBaseGame>();
  RunScreens::BuildEndScreen(RunScreens::BuildCanvas("End Screen", 30), end);
  Image& white = WhiteFade();

  GameObject& mode = GameObject::Create("ColosseumGameMode");
  // Keeps Awake from running SetUp before the end screen, biome and fade below are assigned.
  mode.SetActive(false);
  ColosseumGameMode& arena = mode.AddComponent<ColosseumGameMode>();
  arena.endscreen = &end;
  arena.biomeData = biome;
  arena.whiteFade = &white;
  // The manager first: the player stands in the middle and the clock counts kills before
  // the stream begins.
  mode.SetActive(true);
  Spawner(biome);
}

}  // namespace ColosseumScene
