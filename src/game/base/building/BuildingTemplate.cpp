/*
 * Builds the object that every building starts from and keeps one prefab per kind class. A kind
 * class registers a function under its name; the prefab made from it first runs BuildShared and
 * then that function, so a kind's behaviour can rely on the shared components being there.
 * BuildShared creates T_Building and T_BuildingConstruction, links them to each other and hands
 * them the pictures, bar, dust and button they later switch on and off.
 */
#include "game/base/building/BuildingTemplate.h"

#include <map>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/TextRenderer.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/input/UIMouseInteract.h"

namespace Base::BuildingTemplate {

namespace {

using namespace engine;

// The building's layer draws over the field; its bar, label and button over every building.
constexpr const char* kBuildingLayer = "units";
constexpr const char* kOverLayer = "över units";
constexpr const char* kGroundLayer = "Default";
constexpr const char* kYard = "Base/Yard";
// Everything under the bar inherits this scale: a height of 2.3 in bar units is about 0.25 in the
// world.
constexpr float kBarScale = 0.11f;  // the bar's own units to world units
constexpr float kBarY = -0.38f;
constexpr float kButtonY = 0.72f;

struct Kind {
  AddKind addKind;
  Prefab prefab;
};

// The map lives inside the function so that it exists at the first call. Kinds register from
// static initialisers in other source files, whose order against this one is not fixed.
std::map<std::string, Kind, std::less<>>& Kinds() {
  static std::map<std::string, Kind, std::less<>> kinds;
  return kinds;
}

// A null sprite leaves the picture unset, for renderers that get theirs at run time.
SpriteRenderer& Picture(GameObject& go, const char* sprite, const char* layer, int order) {
  auto& sr = go.AddComponent<SpriteRenderer>();
  if (sprite) sr.SetSprite(sprite);
  sr.SetSortingLayerName(layer);
  sr.SetSortingOrder(order);
  return sr;
}

// The position is local, so it counts in the parent's scaled units.
GameObject& Child(const char* name, GameObject& parent, Vector3 at, float scale = 1.0f) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalScale({scale, scale, 1});
  return go;
}

void BuildProgress(GameObject& root, T_BuildingConstruction& construction) {
  GameObject& bar = Child("ProgressBar", root, {0, kBarY, 0}, kBarScale);
  Picture(bar, "Base/ProgressBack", kOverLayer, 10).SetSize({T_BuildingConstruction::kBarWidth + 0.5f, 2.3f});
  // The fill is placed half a bar width left of the centre and starts at width 0;
  // UpdateConstructionTime sets the width to the finished share of kBarWidth.
  GameObject& fill = Child("Fill", bar, {-T_BuildingConstruction::kBarWidth / 2, 0, 0});
  SpriteRenderer& fillSr = Picture(fill, "Base/ProgressFill", kOverLayer, 11);
  fillSr.SetSize({0, T_BuildingConstruction::kBarHeight});
  // The time left reads on the bar itself, so it stays within the building's tile.
  GameObject& label = Child("TimeLeft", bar, {0, 0, 0});
  auto& text = label.AddComponent<TextRenderer>();
  text.fontSize = 1.35f;
  text.characterSize = 1.0f;
  text.fontStyle = FontStyle::Bold;
  text.SetSortingLayerName(kOverLayer);
  // Back, fill and label share a layer, so the orders 10, 11 and 12 alone keep the text in front.
  text.SetSortingOrder(12);
  // Hidden until T_BuildingConstruction::ShowProgress turns it on; the fill and the label go with
  // it.
  bar.SetActive(false);
  construction.progressBarParent = &bar;
  construction.progressionBar = &fillSr;
  construction.timeLeftText = &text;
}

void BuildDust(GameObject& root, T_BuildingConstruction& construction) {
  GameObject& dust = Child("Dust", root, {0, -0.2f, 0});
  auto& ps = dust.AddComponent<ParticleSystem>();
  ps.main.startLifetime = {0.5f, 0.9f};
  ps.main.startSpeed = {0.4f, 1.0f};
  ps.main.startSize = {0.12f, 0.25f};
  ps.main.startColor = Gradient(Color(0.85f, 0.78f, 0.62f, 0.8f));
  // SpawnParticle starts and stops the dust, so it must not play by itself when the object
  // appears.
  ps.main.playOnAwake = false;
  ps.emission.rateOverTime = 40.0f;
  ps.shape.shape = ParticleShape::Box;
  ps.shape.boxSize = {0.9f, 0.2f};
  ps.looks.endSize = 1.8f;
  ps.looks.colorOverLifetime = Gradient(Color::white(), Color(1, 1, 1, 0));
  ps.SetSortingLayerName(kBuildingLayer);
  ps.SetSortingOrder(100);
  construction.particles = &ps;
}

void BuildButton(GameObject& root, T_Building& building) {
  GameObject& button = Child("Button", root, {0, kButtonY, 0});
  Picture(button, "Base/Bubble", kOverLayer, 20);
  button.AddComponent<BoxCollider2D>().SetSize({0.55f, 0.6f});
  T_Building* owner = &building;
  // The bubble has its own collider and forwards to the same OnClick as the building's body, so a
  // tap on either does the same. The captured pointer relies on the button being a child of the
  // building's object.
  button.AddComponent<UIMouseInteract>().onClick.Subscribe([owner] { owner->OnClick(); });
  GameObject& icon = Child("Icon", button, {0, 0.04f, 0});
  // No sprite yet: ShowButton sets the icon before it makes the button visible.
  building.buttonIcon = &Picture(icon, nullptr, kOverLayer, 21);
  button.SetActive(false);
  building.button = &button;
}

}  // namespace

// Registering a name again replaces the earlier entry. An empty addKind is allowed and gives a
// building with the shared parts only. The constant result lets a static variable's initialiser
// make the call.
bool RegisterKind(std::string kindClass, AddKind addKind) {
  Kind kind{std::move(addKind), {}};
  const AddKind& add = kind.addKind;
  // The lambda must hold a copy of the function: the local Kind is moved into the map below, and a
  // captured reference would dangle. The prefab's name is also built here, before kindClass is
  // moved away.
  kind.prefab = Prefab{"Building " + kindClass, [add](GameObject& go) {
                         BuildShared(go);
                         if (add) add(go);
                       }};
  Kinds().insert_or_assign(std::move(kindClass), std::move(kind));
  return true;
}

bool IsKind(std::string_view kindClass) { return Kinds().count(kindClass) == 1; }

// The reference points into the map and stays valid when other kinds are registered, as map nodes
// do not move.
const Prefab& For(const B_StaticData& kind) {
  auto it = Kinds().find(kind.prefab);
  if (it == Kinds().end()) throw std::out_of_range("no building template '" + kind.prefab + "'");
  return it->second.prefab;
}

void BuildShared(GameObject& root) {
  auto& building = root.AddComponent<T_Building>();
  // The building stands on a trodden yard where its tile's terrain was.
  Picture(Child("Yard", root, {0, 0, 0}), kYard, kGroundLayer, 1).SetSize({1, 1});
  // The body has no picture until the construction code sets a site or level sprite.
  building.sr = &Picture(root, nullptr, kBuildingLayer, 0);
  root.AddComponent<BoxCollider2D>().SetSize({0.9f, 0.9f});
  T_Building* owner = &building;
  root.AddComponent<UIMouseInteract>().onClick.Subscribe([owner] { owner->OnClick(); });
  building.onCompleteSource = &root.AddComponent<AudioSource>();
  building.onInteract = "Base/OpenBuilding";
  building.onInteractConstruction = "Base/OpenConstruction";
  auto& construction = root.AddComponent<T_BuildingConstruction>();
  construction.constructionIcon = "Base/Hammer";
  // Both links are set by hand; the Awake methods look for the other component only when its link
  // is empty.
  construction.building = &building;
  building.constructor = &construction;
  BuildProgress(root, construction);
  BuildDust(root, construction);
  BuildButton(root, building);
}

}  // namespace Base::BuildingTemplate
