/*
 * Builds the field pickups as prefabs from small authored assets. Register hands the prefab system
 * a builder function for each pickup name. A builder calls BuildPickup for the shared trigger,
 * sprite and arrow child, then adds its own pickup component and gives it the arrow. The prefab
 * name also names the asset, so renaming one means renaming the other.
 */
#include "game/run/pickups/PickupTemplates.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Archive.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/pickups/Experience.h"
#include "game/run/pickups/Magnet.h"
#include "game/run/pickups/WallChicken.h"

EMBER_REGISTER_ASSET(PickupTemplateData, "PickupTemplateData")

void PickupTemplateData::Visit(engine::Archive& a) {
  a.Required("sprite", sprite).Member("radius", radius).Member("sortingLayer", sortingLayer);
  a.Range("radius", radius, 0.05f, 10.0f);
  a.Check(engine::SortingLayer::Exists(sortingLayer), "sortingLayer", "names no sorting layer");
}

namespace {

using namespace engine;

const PickupTemplateData& DataFor(std::string_view prefab) {
  // Static because a reference to it is returned. A pickup without an asset gets radius 0.5 on the
  // "experience" sorting layer.
  static const PickupTemplateData fallback;
  const auto* data = Resources::Load<PickupTemplateData>("Run/Pickups/" + std::string(prefab));
  return data ? *data : fallback;
}

// The common body of a pickup; returns its tutorial arrow's object.
GameObject& BuildPickup(GameObject& go, std::string_view prefab, int layer) {
  const PickupTemplateData& data = DataFor(prefab);
  go.SetLayer(layer);
  auto& trigger = go.AddComponent<CircleCollider2D>();
  trigger.SetIsTrigger(true);
  trigger.SetRadius(data.radius);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite(data.sprite);
  sr.SetSortingLayerName(data.sortingLayer);
  auto& arrow = GameObject::Create("TutorialArrow", &go.transform());
  // The arrow is a child of the pickup, so this offset keeps it half a unit above wherever the
  // pickup stands.
  arrow.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
  auto& arrowSprite = arrow.AddComponent<SpriteRenderer>();
  arrowSprite.SetSprite("Run/TutorialArrow");
  arrowSprite.SetSortingLayerName("över units");
  return arrow;
}

void BuildExperience(GameObject& go) {
  GameObject& arrow = BuildPickup(go, PickupTemplates::kExperience, RunLayers::Experience);
  auto& orb = go.AddComponent<Experience>();
  orb.tutorialArrow = arrow.GetComponent<SpriteRenderer>();
  // The orb keeps the arrow's renderer, not its object as the other two pickups do, so hiding it
  // leaves the arrow object itself active.
  orb.tutorialArrow->SetEnabled(false);
}

void BuildMagnet(GameObject& go) {
  GameObject& arrow = BuildPickup(go, PickupTemplates::kMagnet, RunLayers::PickUp);
  go.AddComponent<Magnet>().tutorialArrow = &arrow;
}

void BuildWallChicken(GameObject& go) {
  GameObject& arrow = BuildPickup(go, PickupTemplates::kWallChicken, RunLayers::PickUp);
  go.AddComponent<WallChicken>().tutorialArrow = &arrow;
}

}  // namespace

void PickupTemplates::Register() {
  Prefabs::Register({std::string(kExperience), BuildExperience});
  Prefabs::Register({std::string(kMagnet), BuildMagnet});
  Prefabs::Register({std::string(kWallChicken), BuildWallChicken});
}
