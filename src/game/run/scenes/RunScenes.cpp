/*
 * Builds the objects of a run's scenes in code and registers the builders under the names
 * SceneLoader loads. Register must have run before the first of these scenes loads, because the
 * builders fetch their prefabs by name. BuildGame makes what the modes share: camera, managers,
 * player, HUD and screens, and then joins them by setting pointers from one to the other. The
 * builders for the base game and the endless mode add ground, spawning, bosses and end screens in
 * the same way. Order matters inside a builder: an object has to exist before its address can be
 * handed on.
 */
#include "game/run/scenes/RunScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Vignette.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "game/enemies/bosses/BossHealthbar.h"
#include "game/enemies/bosses/BossTemplates.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/DamageTextSpawner.h"
#include "game/run/effects/EffectTemplates.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/herokit/CharacterTalentInitializer.h"
#include "game/run/herokit/holy/HolyKitTemplates.h"
#include "game/run/herokit/lysander/LysanderTemplates.h"
#include "game/run/hud/RunHud.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/pickups/PickupTemplates.h"
#include "game/run/player/PlayerExperience.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerTemplate.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/registry/SpellDestroyer.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/camera/InGameCameraManager.h"
#include "game/run/camera/InterestArrow.h"
#include "game/run/meter/DPSManager.h"
#include "game/run/pause/PauseMenu.h"
#include "game/run/screens/PauseScreens.h"
#include "game/run/spellinfo/SpellInfoScreen.h"
#include "game/run/chunks/ChunkManager.h"
#include "game/run/colosseum/ColosseumScene.h"
#include "game/run/endless/EndlessChoice.h"
#include "game/run/endless/EndlessGameModeManager.h"
#include "game/run/endscreen/EndlessEndscreenManager.h"
#include "game/run/screens/EndlessScreens.h"
#include "game/run/endscreen/EndscreenBaseGame.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "game/run/tutorial/TutorialScreen.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/endscreen/InGameArchiveManager.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/popups/IncommingCanvas.h"
#include "game/run/popups/RespawnScreen.h"
#include "game/run/popups/SetBonusScreen.h"
#include "game/skills/SetBonusManager.h"
#include "game/skills/setbonus/Cavalry.h"
#include "game/spells/physical/SuppresiveFire.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/run/screens/RunScreens.h"
#include "game/run/research/InGameTempleBonus.h"
#include "game/run/screens/TempleScreen.h"
#include "game/run/spawner/EnemyBounds.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/spawner/SpawnPositionGetter.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/run/startup/BaseGameModeManager.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/run/startup/OnGameLoadIn.h"
#include "game/run/startup/RunReset.h"
#include "game/spells/missile/MissileTemplates.h"
#include "game/spells/orbital/OrbitalTemplates.h"
#include "game/spells/radial/BiologistSpawner.h"
#include "game/spells/radial/RadialTemplates.h"
#include "game/spells/summon/SummonTemplates.h"
#include "game/spells/rebound/ReboundTemplates.h"
#include "game/skills/talents/TalentTemplates.h"

namespace RunScenes {

namespace {

using namespace engine;

constexpr float kSpellEdgeMargin = 4.0f;  // world units beyond the on-screen area
constexpr float kSpellEdgeWidth = 4.0f;
// Added to the width and the height of the on-screen area, as the spell margin is, which makes
// these bounds 36 units larger than the spell edge on both axes. Enemies can thus be well past the
// point where projectiles end and still be in the run.
constexpr float kBoundsMargin = 40.0f;
constexpr const char* kBossArrivesClip = "Run/BossArrives";

// Gives a manager an object of its own, named `name`, and returns the new component so that the
// caller can wire it. Unlike the components on "GameManagers", it can then be moved, hidden or
// handed over by itself, as the damage text and particle objects are.
template <typename T>
T& Manager(const char* name) {
  return GameObject::Create(name).AddComponent<T>();
}

// Returns the camera for BuildViewAreas and BuildGame, which hang the view areas on it, read its
// vignette and pass it to the arrow and the start-up.
Camera& BuildCamera() {
  // The camera hangs under an object that follows the player, and leaves it only to fly.
  GameObject& follow = GameObject::Create("Camera Parent");
  follow.AddComponent<CameraFollow>();
  GameObject& go = GameObject::Create("Main Camera");
  go.transform().SetParent(&follow.transform(), false);
  go.SetTag(std::string(RunLayers::MainCameraTag));
  // Set after SetParent, so it is an offset from the follow object: centred on it in x and y, ten
  // units away in z.
  go.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
  Camera& cam = go.AddComponent<Camera>();
  // Half the height of the view: 7 shows 14 units from bottom to top, and at an aspect of 16:9
  // about 24.9 units from side to side.
  cam.SetOrthographicSize(kCameraSize);
  cam.SetBackgroundColor(Color(0.20f, 0.30f, 0.18f, 1.0f));
  // BuildGame fetches this component and uses it without a null check, so it has to be added here.
  go.AddComponent<Vignette>();
  go.AddComponent<InGameCameraManager>();
  return cam;
}

// The areas that follow the view: enemies in range, the edge where spell projectiles end,
// and the bounds past which enemies are removed.
void BuildViewAreas(Camera& cam) {
  GlobalEntitiesManager::Create(&cam.transform());
  // Read once, from the aspect the camera has while the scene is built. The spell edge and the
  // enemy bounds both grow from this one size, which keeps them nested around the area in which
  // enemies count as in range.
  const Vector2 area = GlobalEntitiesManager::AreaSize(cam.aspect());
  SpellDestroyer::Create(&cam.transform(), area + Vector2{kSpellEdgeMargin, kSpellEdgeMargin}, kSpellEdgeWidth);
  EnemyBounds::Create(&cam.transform(), area + Vector2{kBoundsMargin, kBoundsMargin});
}

// Works in three passes: the managers, then the player and the HUD, then the wiring between them.
// The locals kept on the way (clock, kit, meter, card, respawn, banner, chests, temple) are those
// that a later step gives a part of the screen or passes on.
void BuildGame(Scene&) {
  // Before any object of the run scene wakes; an earlier run's scenes are unloaded by now.
  RunReset::Run();
  Camera& cam = BuildCamera();
  BuildViewAreas(cam);

  GameObject& managers = GameObject::Create("GameManagers");
  // The time scale first: a run never starts under the pause of the scene before it.
  managers.AddComponent<TimeScaleManager>();
  // The run's collectors before anything reports to them.
  managers.AddComponent<QuestChecker>();
  managers.AddComponent<InGameArchiveManager>();
  // Its progress bar and boss markers belong to the HUD, which is built further down; they are set
  // once RunHud::Build has returned.
  TimeManager& clock = managers.AddComponent<TimeManager>();
  managers.AddComponent<InGameLevelData>();
  managers.AddComponent<EnemyGlobalStatManager>();
  managers.AddComponent<SpawnPositionGetter>();
  CharacterTalentInitializer& kit = managers.AddComponent<CharacterTalentInitializer>();
  managers.AddComponent<InGameAudioManager>();
  Manager<InGameMusicManager>("InGameMusicManager");
  DamageTextSpawner& damageText = Manager<DamageTextSpawner>("DamageTextSpawner");
  // Prefabs are shared templates from the registry, filled by EffectTemplates::Register, so just
  // their address is stored here and no object is created.
  damageText.textPrefab = &Prefabs::Get(EffectTemplates::kDamageText);
  ParticleSpawnManager& effects = Manager<ParticleSpawnManager>("ParticleSpawnManager");
  effects.particlePrefab = &Prefabs::Get(EffectTemplates::kParticle);
  DPSManager& meter = Manager<DPSManager>("DPSManager");
  Manager<UpgradeManager>("UpgradeManager");
  BiologistSpawner::Create();
  Manager<SetBonusManager>("SetBonusManager");
  // This and the next managers hold the logic of screens whose pictures do not exist yet. The
  // RunScreens calls below build the pictures and fill in the managers' fields.
  SetBonusScreen& card = Manager<SetBonusScreen>("SetBonusScreen");
  RespawnScreen& respawn = Manager<RespawnScreen>("RespawnScreen");
  IncommingCanvas& banner = Manager<IncommingCanvas>("IncommingCanvas");
  InGameChestManager& chests = Manager<InGameChestManager>("InGameChestManager");
  InGameTempleBonus& temple = Manager<InGameTempleBonus>("TempleBonus");

  // Comes after the managers above, so the player's components can find them when they are
  // created.
  GameObject& player = Instantiate(Prefabs::Get(PlayerTemplate::kPrefab), Vector3{});
  if (auto* health = player.GetComponent<PlayerHealth>()) {
    auto* vignette = cam.GetComponent<Vignette>();
    health->vignette = vignette;
    // Without the data asset the vignette keeps the intensity it was created with.
    if (const auto* data = Resources::Load<PlayerTemplateData>(PlayerTemplateData::kPath)) {
      vignette->SetIntensity(data->vignetteIntensity);
    }
    // Called after the vignette is in place, so this first update already has it to work with.
    health->UpdateHealthBar();
  }

  // The parts returned here are the source of the wiring below: the canvas for the hero's own UI,
  // the boss bar and the arrow, the fills and markers for the clock, the experience bar for the
  // player.
  RunHud::Parts hud = RunHud::Build();
  kit.heroUIParent = hud.canvas;
  BossHealthbar::Build(*hud.canvas, hud.clock.get());
  InterestArrow& arrow = Manager<InterestArrow>("InterestArrow");
  arrow.cam = &cam;
  arrow.arrow = &RunHud::BuildArrow(*hud.canvas);
  // The number given to BuildCanvas orders the canvases, higher ones in front: pop-ups 20, pause
  // menu 22, boss drop 25, endless choices 26, end screen 30, chests 40, research bonus 45, spell
  // info 50. A new screen needs a number that fits between those it must cover and those that must
  // cover it.
  engine::Transform& screens = RunScreens::BuildCanvas("Run Screens", 20);
  RunScreens::BuildBanner(screens, banner);
  RunScreens::BuildRespawn(screens, respawn);
  RunScreens::BuildSetBonusCard(screens, card);
  RunScreens::BuildChests(RunScreens::BuildCanvas("Chest Screen", 40), chests);
  // Above the HUD and the pop-ups, below the level-up screen; the card opens over both.
  GameObject& pause = RunScreens::BuildPauseMenu(RunScreens::BuildCanvas("Pause Menu", 22), Manager<PauseMenu>("PauseMenu"), meter);
  RunScreens::BuildSpellInfo(RunScreens::BuildCanvas("Spell Info", 50), Manager<SpellInfoScreen>("SpellInfoScreen"));
  RunScreens::BuildTemple(RunScreens::BuildCanvas("Research Bonus", 45), temple);
  clock.progressAmount = hud.progressFill;
  clock.bossImages = hud.bossMarkers;
  // The player is built before the HUD, so the experience bar can be handed over only now.
  if (auto* experience = player.GetComponent<PlayerExperience>()) {
    experience->experienceBar = hud.experienceFill;
    experience->levelText = hud.levelText;
  }

  // Added last, when the objects it refers to exist. Its fields are set after AddComponent
  // returns, so nothing it does while being added can rely on them.
  OnGameLoadIn& start = managers.AddComponent<OnGameLoadIn>();
  // A static member, shared beyond this component: building the scene again for the next run
  // replaces the camera of the last one.
  OnGameLoadIn::MainCamera = &cam;
  start.templeBonus = &temple;
  // What the tutorial's guide hides and brings back.
  start.damageText = &damageText.gameObject();
  start.particle = &effects.gameObject();
  // Both mode records get the same markers and the same pause object, because this scene is built
  // without knowing which mode scene runs beside it. The endless record also gets the boss arrow.
  start.baseGameModeData.bossIcons = hud.bossMarkers;
  start.baseGameModeData.pauseMenu = &pause;
  start.endlessReferenceData.bossIcons = hud.bossMarkers;
  start.endlessReferenceData.pauseMenu = &pause;
  start.endlessReferenceData.bossPositionArrow = &arrow.arrow->gameObject();
}

// Shared by the base game and the endless mode. The audio source sits on the spawner's own object
// and plays through the spell group of the mixer, so the arrival sound follows that group's
// volume.
BossSpawner& BuildBossSpawner() {
  BossSpawner& spawner = Manager<BossSpawner>("BossSpawner");
  auto& source = spawner.gameObject().AddComponent<AudioSource>();
  source.SetClip(kBossArrivesClip);
  source.SetOutputAudioMixerGroup(InGameAudioManager::SpellGroup());
  spawner.audioSource = &source;
  spawner.explosion = &Prefabs::Get(BossTemplates::kExplosion);
  return spawner;
}

// The boss spawner is made before the SpawnManager because both the mode and the SpawnManager must
// point to the same one; a second call to BuildBossSpawner would give them two.
void BuildBaseGame(Scene&) {
  BaseGameModeManager& mode = Manager<BaseGameModeManager>("BaseGameModeManager");
  mode.chunkManager = &Manager<ChunkManager>("ChunkManager");
  mode.bossSpawner = &BuildBossSpawner();
  SpawnManager& spawn = Manager<SpawnManager>("SpawnManager");
  spawn.bossSpawner = mode.bossSpawner;
  mode.spawnManager = &spawn;
  mode.endscreen = &Manager<EndscreenBaseGame>("Endscreen");
  // With 30 against the boss drop's 25, the end screen covers a drop that is still open.
  RunScreens::BuildEndScreen(RunScreens::BuildCanvas("End Screen", 30), *mode.endscreen);
  RunScreens::BuildBossDrop(RunScreens::BuildCanvas("Boss Drop Screen", 25), Manager<BossDropScreen>("BossDropScreen"));
}

void BuildGameTutorial(Scene&) { TutorialScreen::Build(Manager<InGameTutorialManager>("InGameTutorialManager")); }

// Wired like BuildBaseGame, with endless variants of the ground, the end screen and the boss drop.
// The object names "ChunkManager", "Endscreen" and "BossDropScreen" stay the same in both modes,
// while the component types differ.
void BuildEndless(Scene&) {
  EndlessGameModeManager& mode = Manager<EndlessGameModeManager>("EndlessGameModeManager");
  mode.chunkManager = &Manager<ChunkManagerEndless>("ChunkManager");
  mode.bossSpawner = &BuildBossSpawner();
  mode.spawnManager = &Manager<SpawnManager>("SpawnManager");
  mode.spawnManager->bossSpawner = mode.bossSpawner;
  mode.endscreen = &Manager<EndlessEndscreenManager>("Endscreen");
  RunScreens::BuildEndlessEndScreen(RunScreens::BuildCanvas("End Screen", 30), *mode.endscreen);
  RunScreens::BuildBossDrop(RunScreens::BuildCanvas("Boss Drop Screen", 25),
                            Manager<EndlessBossDropScreen>("BossDropScreen"));
  // Over the HUD and the pause menu; the level-up screen opens only once a choice is made.
  engine::Transform& choices = RunScreens::BuildCanvas("Endless Choices", 26);
  // The two choosers share one canvas. Their panels are built hidden, so neither covers the other
  // until its chooser shows it.
  mode.augmentChooser = &Manager<EndlessAugmentChoose>("EndlessAugmentChoose");
  RunScreens::BuildAugmentChoice(choices, *mode.augmentChooser);
  mode.curseChooser = &Manager<CurseChooser>("CurseChooser");
  RunScreens::BuildCurseChoice(choices, *mode.curseChooser);
}

void BuildColosseum(Scene&) { ColosseumScene::Build(); }

}  // namespace

// Layers come first, then the prefabs, then the scenes. The scene builders are handed over here
// and run when their scene is loaded, by which time the prefabs they ask for are registered. A new
// template family has to be added here, or Prefabs::Get will not find its prefabs.
void Register() {
  RunLayers::Define();
  PlayerTemplate::Register();
  PickupTemplates::Register();
  EffectTemplates::Register();
  BossTemplates::Register();
  ColosseumScene::Register();
  // One builder file per spell family: src/game/spells/<family>/<Family>Templates.cpp.
  MissileTemplates::Register();
  OrbitalTemplates::Register();
  RadialTemplates::Register();
  SummonTemplates::Register();
  ReboundTemplates::Register();
  Cavalry::Register();  // the general set bonus's rider
  SuppresiveFire::Register();  // the physical talent's falling arrow
  TalentTemplates::Register();
  HolyKitTemplates::Register();  // Bosse's shield and consecrated ground
  LysanderTemplates::Register();
  // The names come from SceneLoader's constants, the same ones its load calls use, so a renamed
  // scene stays in step on both sides.
  SceneManager::RegisterScene(std::string(SceneLoader::kGame), BuildGame);
  SceneManager::RegisterScene(std::string(SceneLoader::kBaseGame), BuildBaseGame);
  SceneManager::RegisterScene(std::string(SceneLoader::kGameTutorial), BuildGameTutorial);
  SceneManager::RegisterScene(std::string(SceneLoader::kEndless), BuildEndless);
  SceneManager::RegisterScene(std::string(SceneLoader::kColosseum), BuildColosseum);
}

}  // namespace RunScenes
