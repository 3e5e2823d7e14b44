#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Prefab.h"
#include "engine/util/EnumNames.h"

// What a piece of a chunk's scenery does. Ground lies under everything and touches nothing;
// a tree stands over the units and turns see-through while the player is behind it; a
// solid piece (a wall, a rock) stops the player and enemies and takes spawn points.
enum class ChunkDetailKind { Ground = 0, Tree = 1, Solid = 2 };

EMBER_ENUM_NAMES(ChunkDetailKind, {ChunkDetailKind::Ground, "Ground"}, {ChunkDetailKind::Tree, "Tree"},
                 {ChunkDetailKind::Solid, "Solid"})

struct ChunkDetail {
  ChunkDetailKind kind = ChunkDetailKind::Ground;
  std::string sprite;
  engine::Vector2 position;  // from the chunk's centre
  engine::Vector2 size{1.0f, 1.0f};
  float colliderRadius = 0.6f;  // trees: the see-through area around the trunk

  void Visit(engine::Archive& a);
};

// One ring of spawn points around the player: `points` points spread evenly over an
// ellipse, each in the direction list of the sector it lies in.
struct SpawnRing {
  engine::Vector2 radius{16.0f, 11.0f};
  int points = 16;

  void Visit(engine::Archive& a);
};

// A biome's ground chunk ("Chunks/<Name>"): 48 x 48 units with a tuft pattern on the ground
// and five variants of scenery (open field, a special field, a wall above, a corridor, a
// closed arena), and the ring of spawn points that walks with the player.
class ChunkData : public engine::Asset {
 public:
  static constexpr float kSize = 48.0f;

  std::string floorSprite;                 // under everything, the chunk's whole square
  std::vector<std::string> groundSprites;  // tufts strewn on every variant
  int tuftsPerSide = 6;
  std::vector<ChunkDetail> basic;
  std::vector<ChunkDetail> special;  // empty: the special places show the basic variant
  std::vector<ChunkDetail> top;
  std::vector<ChunkDetail> topBot;
  std::vector<ChunkDetail> all;
  std::string closedSprite;  // drawn over a chunk the player may not enter
  std::vector<SpawnRing> spawnRings;
  float spawnPointRadius = 0.75f;

  void Visit(engine::Archive& a) override;

  // A fresh chunk object of this kind (see ChunkTemplate). The asset must outlive its copies.
  engine::Prefab Template() const;
  bool HasSpecial() const { return !special.empty(); }
};
