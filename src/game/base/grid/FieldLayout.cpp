/*
 * Builds the field's scene objects from its layout data: a root with the grid manager, then one
 * object per tile with terrain, shade, border, expand icon, collider and tap relay. The manager
 * gets its castle kind, starting tiles and full tile list first, and InitGrids runs last, when all
 * of them are in place.
 */
#include "game/base/grid/FieldLayout.h"

#include <algorithm>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/grid/BaseField.h"
#include "game/base/grid/BaseGrid.h"
#include "game/base/grid/GridManager.h"
#include "game/base/input/UIMouseInteract.h"

namespace Base::FieldLayout {

namespace {

using namespace engine;

constexpr const char* kCastle = "Base/BuildingData/Castle";
constexpr const char* kGroundLayer = "Default";

// The sorting orders stack a tile's pictures: terrain 0, shade 1, border 2, expand icon 3. A null
// sprite leaves the picture empty; the terrain's is filled in later by BaseGrid::Init.
SpriteRenderer& Picture(GameObject& go, const char* sprite, int order) {
  auto& sr = go.AddComponent<SpriteRenderer>();
  if (sprite) sr.SetSprite(sprite);
  sr.SetSortingLayerName(kGroundLayer);
  sr.SetSortingOrder(order);
  return sr;
}

void BuildTile(GridManager& manager, const BaseField& field, int index, bool unlocked) {
  const int row = index / BaseField::kColumns, column = index % BaseField::kColumns;
  const float size = field.tileSize;
  // 9 / 2 is 4 in whole numbers, the middle column. It serves as the middle row too, because the
  // field is square.
  const float centre = static_cast<float>(BaseField::kColumns / 2);
  GameObject& go = GameObject::Create("Tile " + std::to_string(index), &manager.transform());
  // Woken once its fields are in place, so the tile tints itself by its state.
  go.SetActive(false);
  // Rows count downwards while y grows upwards, so the row is subtracted. With size 1, tile 0
  // lands at (-4, 4) and tile 40, the castle's, at (0, 0).
  go.transform().SetLocalPosition({(static_cast<float>(column) - centre) * size, (centre - static_cast<float>(row)) * size, 0});

  GameObject& terrain = GameObject::Create("Terrain", &go.transform());
  SpriteRenderer& terrainSr = Picture(terrain, nullptr, 0);
  terrainSr.SetSize({size, size});
  SpriteRenderer& overlay = Picture(go, "Base/TileShade", 1);
  overlay.SetSize({size, size});
  GameObject& border = GameObject::Create("Border", &go.transform());
  Picture(border, "Base/TileBorder", 2).SetSize({size, size});
  GameObject& expand = GameObject::Create("Expand", &go.transform());
  Picture(expand, "Base/Expand", 3);

  auto& collider = go.AddComponent<BoxCollider2D>();
  collider.SetSize({size, size});
  auto& tile = go.AddComponent<BaseGrid>();
  tile.sr = &overlay;
  tile.spriteSr = &terrainSr;
  tile.col = &collider;
  tile.border = &border;
  tile.expandIcon = &expand;
  tile.rowIndex = field.Band(index);
  tile.data = field.Kind(index);
  tile.state = unlocked ? BaseGrid::State::Unlocked : BaseGrid::State::Disabled;
  // The relay sits on the same object as the tile it points to, so the plain pointer goes with it.
  BaseGrid* relay = &tile;
  go.AddComponent<UIMouseInteract>().onClick.Subscribe([relay] { relay->Click(); });
  // Tiles are built in index order, so a tile's place in this list is its index.
  manager.allGrids.emplace_back(&tile);
  // Waking runs BaseGrid::Awake, which reads the state and the pictures set above.
  go.SetActive(true);
}

}  // namespace

GridManager& Build(const BaseField& field, Transform* parent) {
  GameObject& root = GameObject::Create("Grid", parent);
  auto& manager = root.AddComponent<GridManager>();
  manager.castle = Resources::Load<B_StaticData>(kCastle);
  manager.startUnlocked = field.startUnlocked;
  manager.allGrids.reserve(BaseField::kTiles);
  const auto& start = field.startUnlocked;
  // Tiles that are not in the starting list begin Disabled, whatever their band.
  for (int i = 0; i < BaseField::kTiles; ++i) {
    BuildTile(manager, field, i, std::find(start.begin(), start.end(), i) != start.end());
  }
  manager.InitGrids();
  return manager;
}

}  // namespace Base::FieldLayout
