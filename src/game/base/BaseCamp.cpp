/*
 * Builds the base camp's objects in code: it creates each object, adds its component, fills in
 * asset names and sounds, and hands the main ones back in a World for further wiring by the
 * caller. The wallet's cost table and the field must load, or the build stops with an AssetError.
 * Sounds and icons are passed on as names.
 */
#include "game/base/BaseCamp.h"

#include <memory>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/TextRenderer.h"
#include "game/base/BaseTimeManager.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/ConstructionData.h"
#include "game/base/building/GlobalBuildingData.h"
#include "game/base/grid/BaseField.h"
#include "game/base/grid/FieldLayout.h"
#include "game/base/grid/GridManager.h"
#include "game/base/popups/PopUpTextManager.h"
#include "game/base/resources/ResourceCost.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/shop/BuildingShop.h"
#include "game/base/shop/BuildingShopLayout.h"
#include "game/base/shop/DragAndDrop.h"

namespace Base::BaseCamp {

namespace {

using namespace engine;

// The position is the resource index, used both for the wallet's sprites and by ResourceIcon, so
// the order must stay that of the resources.
constexpr const char* kIcons[kResourceCount] = {"Base/Icons/Wood", "Base/Icons/Clay", "Base/Icons/Stone",
                                                "Base/Icons/Iron", "Base/Icons/Gem"};
constexpr const char* kUseGems = "Base/UseGems";
constexpr const char* kGainResource = "Base/GainResource";
constexpr const char* kSell = "Base/Sell";
constexpr const char* kDrag = "Base/Drag";
constexpr const char* kPlace = "Base/Place";
constexpr const char* kFailToPlace = "Base/FailToPlace";
constexpr float kPopUpScale = 0.1f;  // world units per unit of a pop-up's rise

// Turns a failed load into an exception that carries the path, so callers get a reference and need
// no null check.
template <typename T>
const T& Required(const char* path) {
  const T* asset = Resources::Load<T>(path);
  if (!asset) throw AssetError(std::string(path) + ": missing; the base camp needs it");
  return *asset;
}

// Adds a new source on each call, so the wallet's two calls give it two separate sources on one
// object. Play on awake is off, which keeps them silent until something plays them.
AudioSource& Sound(GameObject& on) {
  auto& s = on.AddComponent<AudioSource>();
  s.SetPlayOnAwake(false);
  return s;
}

ResourceManager& BuildWallet() {
  GameObject& go = GameObject::Create("ResourceManager");
  auto& wallet = go.AddComponent<ResourceManager>();
  wallet.buildingBaseCost = &Required<ResourceCost>(kBuildingCost);
  for (int i = 0; i < kResourceCount; ++i) wallet.sprites[static_cast<size_t>(i)] = kIcons[i];
  wallet.audioSource = &Sound(go);
  wallet.clickResourceSource = &Sound(go);
  wallet.useGemClip = kUseGems;
  wallet.gainResource = kGainResource;
  return wallet;
}

void BuildConstructionData() {
  auto& data = GameObject::Create("ConstructionData").AddComponent<ConstructionData>();
  data.constructionSprites = {"Base/Sites/Site0", "Base/Sites/Site1", "Base/Sites/Site2", "Base/Sites/Site3"};
}

// Fills the object of one pop-up. Text and icon share the "UI" layer, and order 2 against 1 draws
// the text over the icon.
void BuildPopUpText(GameObject& go) {
  auto& popUp = go.AddComponent<BasePopUpText>();
  GameObject& label = GameObject::Create("Text", &go.transform());
  auto& text = label.AddComponent<TextRenderer>();
  text.fontSize = 3.0f;
  text.characterSize = 1.0f;
  text.fontStyle = FontStyle::Bold;
  text.SetSortingLayerName("UI");
  text.SetSortingOrder(2);
  GameObject& icon = GameObject::Create("Icon", &go.transform());
  auto& sr = icon.AddComponent<SpriteRenderer>();
  sr.SetSize({3.4f, 3.4f});
  sr.SetSortingLayerName("UI");
  sr.SetSortingOrder(1);
  popUp.text = &text;
  popUp.icon = &sr;
}

// The prefab is static because the manager keeps its address after this function has returned.
// Pop-ups are parented to an object scaled by 0.1, so a rise of 10 units moves one by 1 world
// unit.
PopUpTextManager& BuildPopUps() {
  static const Prefab kPopUp{"BasePopUpText", BuildPopUpText};
  GameObject& go = GameObject::Create("PopUpTextManager");
  auto& manager = go.AddComponent<PopUpTextManager>();
  GameObject& parent = GameObject::Create("PopUps");
  parent.transform().SetLocalScale({kPopUpScale, kPopUpScale, 1});
  manager.prefab = &kPopUp;
  manager.parent = &parent.transform();
  return manager;
}

// Shop and drag sit on the same object, so the returned shop is enough to reach both.
BuildingShop& BuildShop() {
  GameObject& go = GameObject::Create("BuildingShop");
  auto& shop = go.AddComponent<BuildingShop>();
  auto& drag = go.AddComponent<DragAndDrop>();
  drag.shop = &shop;
  drag.dragAndDropPrefab = &BuildingShopLayout::Ghost();
  drag.audioSource = &Sound(go);
  drag.dragClip = kDrag;
  drag.placeClip = kPlace;
  drag.failToPlaceClip = kFailToPlace;
  return shop;
}

}  // namespace

// An index outside the table, such as -1 or kResourceCount, gives an empty string, so the result
// is never null.
const char* ResourceIcon(int resource) { return resource >= 0 && resource < kResourceCount ? kIcons[resource] : ""; }

// The wallet, the construction table and the registry exist before the field is built. The selling
// sound can only be added afterwards, since its source sits on the grid's own object.
World BuildWorld() {
  World world;
  world.wallet = &BuildWallet();
  GameObject::Create("BaseTimeManager").AddComponent<BaseTimeManager>();
  BuildConstructionData();
  GameObject& registry = GameObject::Create("AllBuildingDataManager");
  world.registry = &registry.AddComponent<AllBuildingDataManager>();
  registry.AddComponent<GlobalBuildingData>();
  world.grid = &FieldLayout::Build(Required<BaseField>(kField));
  world.grid->sellSource = &Sound(world.grid->gameObject());
  world.grid->sellClip = kSell;
  world.popUps = &BuildPopUps();
  world.shop = &BuildShop();
  return world;
}

}  // namespace Base::BaseCamp
