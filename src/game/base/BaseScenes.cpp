#include "game/base/BaseScenes.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/base/BaseCamp.h"
#include "game/base/CastleUpgradeAnimator.h"
#include "game/base/UIManager.h"
#include "game/base/grid/GridInfoLayout.h"
#include "game/base/input/WorldCameraController.h"
#include "game/base/page/BuildingPageLayout.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/research/tree/MageTowerScene.h"
#include "game/base/resources/ResourceHeaderLayout.h"
#include "game/base/shop/BuildingShopLayout.h"
#include "game/base/shop/DragAndDrop.h"
#include "game/base/tutorial/BaseTutorialManager.h"
#include "game/heroes/HeroDataManager.h"
#include "game/heroes/chests/ChestPageManager.h"
#include "game/heroes/combine/RingCombineManager.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/heropage/HeroPageManager.h"
#include "game/heroes/standins/BoostStoreStandIn.h"
#include "game/heroes/ui/BoostHeaderLayout.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/audio/BaseAmbient.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/audio/BaseMusicManager.h"
#include "game/shell/save/DataPersistanceManager.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/ui/PanelCloserOpener.h"
#include "game/shell/ui/ShellLayout.h"
#include "game/world/WorldAmbience.h"
#include "game/world/ZoneData.h"

namespace BaseScenes {

namespace {

using engine::AudioSource;
using engine::GameObject;

constexpr const char* kMixer = "Main";
constexpr const char* kTutorialZone = "WorldData/Zones/Zone 01";
constexpr float kCameraSize = 6.0f;    // world units above and below the middle of the view
constexpr float kCameraRaise = 0.35f;  // the field sits a little below the middle
// The camp's ground reaches a little beyond the field; a drag may pull the view two units
// further before it glides back.
constexpr engine::Vector2 kLowerBound{-11.0f, -7.5f};
constexpr engine::Vector2 kUpperBound{11.0f, 8.0f};
constexpr float kElastic = 2.0f;
constexpr float kCameraGlide = 8.0f;  // of the remaining way, per second
constexpr float kMusicCutoff = 900.0f;  // Hz, the muffled music of the hero page and the archive

// Sound assets of the base camp.
constexpr const char* kClickClip = "Run/UI/Click";
constexpr const char* kCloseClip = "Run/UI/Close";
constexpr const char* kBaseMusic = "Base/Music";
constexpr const char* kMapMusic = "Base/WorldMapMusic";
constexpr const char* kCampAmbience = "Base/Ambience";
constexpr const char* kCastleAmbience = "Base/CastleAmbience";

engine::AudioMixerGroup* Group(const char* name) {
  engine::AudioMixer* mixer = engine::AudioMixer::Find(kMixer);
  return mixer ? mixer->FindGroup(name) : nullptr;
}

AudioSource& Source(GameObject& on, const char* clip, const char* group, bool loop) {
  AudioSource& s = on.AddComponent<AudioSource>();
  s.SetClip(clip);
  s.SetLoop(loop);
  s.SetPlayOnAwake(loop);
  s.SetOutputAudioMixerGroup(Group(group));
  return s;
}

WorldCameraController& BuildCamera() {
  GameObject& go = GameObject::Create("Main Camera");
  go.SetTag("MainCamera");
  // The whole field in view, with room above it for the header.
  go.transform().SetPosition({0.0f, kCameraRaise, -10.0f});
  auto& camera = go.AddComponent<engine::Camera>();
  camera.SetBackgroundColor(engine::Color(0.16f, 0.21f, 0.13f, 1.0f));
  camera.SetOrthographicSize(kCameraSize);
  auto& controller = go.AddComponent<WorldCameraController>();
  controller.baseSpeed = controller.speed = kCameraGlide;
  controller.SetBounds({kLowerBound, kUpperBound},
                       {kLowerBound - engine::Vector2{kElastic, kElastic}, kUpperBound + engine::Vector2{kElastic, kElastic}},
                       true);
  return controller;
}

void BuildAudio() {
  GameObject& audio = GameObject::Create("BaseAudioManager");
  auto& manager = audio.AddComponent<BaseAudioManager>();
  manager.mixer = engine::AudioMixer::Find(kMixer);
  manager.audioSource = &Source(audio, kClickClip, "UI", false);
  manager.sourceClose = &Source(audio, kCloseClip, "UI", false);

  GameObject& ambience = GameObject::Create("BaseAmbient");
  auto& ambient = ambience.AddComponent<BaseAmbient>();
  ambient.baseAmbient = &Source(ambience, kCampAmbience, "SFX", true);
  AudioSource& castle = Source(ambience, kCastleAmbience, "SFX", true);
  castle.SetMute(true);
  ambient.castleAmbient = &castle;

  // A copy of the player that plays already destroys itself when it wakes.
  GameObject& music = GameObject::Create(BaseMusicManager::kObjectName);
  AudioSource& bas = Source(music, kBaseMusic, "Music", true);
  AudioSource& map = Source(music, kMapMusic, "Music", true);
  bas.SetPlayOnAwake(false);
  map.SetPlayOnAwake(false);
  auto& filter = music.AddComponent<engine::AudioLowPassFilter>();
  filter.SetCutoffFrequency(kMusicCutoff);
  filter.SetEnabled(false);
  auto& player = music.AddComponent<BaseMusicManager>();
  player.bas = &bas;
  player.worldmap = &map;
  player.lowPass = &filter;
}

void BuildBase(engine::Scene&) {
  WorldCameraController& camera = BuildCamera();
  GameObject::Create("DataPersistanceManager").AddComponent<Base::DataPersistanceManager>();
  // Before the camp's buildings: the research buildings read the record at their first frame.
  auto& research = GameObject::Create("MageTowerBaseDataHandler").AddComponent<Base::MageTowerBaseDataHandler>();
  GameObject::Create("HeroDataManager").AddComponent<Base::HeroDataManager>();
  GameObject::Create("BoostManager").AddComponent<BoostStoreStandIn>();
  GameObject::Create("InventoryManager").AddComponent<InventoryManager>();
  BuildAudio();

  auto& tutorial = GameObject::Create("BaseTutorialManager").AddComponent<BaseTutorialManager>();
  tutorial.zoneData = engine::Resources::Load<ZoneData>(kTutorialZone);
  tutorial.worldAmbience = &WorldAmbience::Template();

  const Base::BaseCamp::World camp = Base::BaseCamp::BuildWorld();
  Settings& settings = Settings::Build(ShellLayout::BuildCanvas("Settings Canvas", 30));
  engine::Transform& canvas = ShellLayout::BuildCanvas("Base Canvas", 0);
  Base::ResourceHeaderLayout::Build(canvas, *camp.wallet);
  BoostHeaderLayout::Build(canvas);
  Base::UIManager& screen = Base::UIManager::Build(canvas, settings);
  research.errorPanel = screen.researchUnavailable;
  // Under the tile sheet, which the page opens over itself.
  Base::BuildingPageLayout::Build(canvas);
  Base::GridInfoLayout::Build(canvas);
  RingCombineManager::Build(canvas);
  ChestPageManager::Build(canvas, screen.transform());
  Base::BuildingShopLayout::Build(canvas, *camp.shop);
  Base::CastleUpgradeAnimator::Build(ShellLayout::BuildCanvas("Castle Upgrade Canvas", 20));
  if (auto* drag = Base::DragAndDrop::inst.get()) drag->cameraController = &camera;
  // The footer's heroes button opens the page.
  Base::HeroPageManager::Build(canvas, nullptr);
  // Last, so that it finds every panel it keeps to one open at a time.
  auto& closer = screen.gameObject().AddComponent<PanelCloserOpener>();
  closer.footer = screen.footer.root;
}

}  // namespace

void Register() {
  engine::SceneManager::RegisterScene(std::string(engine::EnumName(SceneLoader::Scenes::Base)), BuildBase);
  MageTowerScene::Register();
}

}  // namespace BaseScenes
