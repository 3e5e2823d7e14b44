#pragma once
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/util/EnumNames.h"
#include "game/run/chunks/Chunk.h"
#include "game/run/helpers/Published.h"

class BiomeData;
class ChunkData;
class MeteorCrater;
class WorldData;

// The ground of a normal or endless run: a 3 x 3 window of chunks around the player that
// moves one chunk (48 units) whenever the player crosses into a neighbour, so the field
// never ends. Each chunk shows the variant that its place relative to the run's start and
// the level's layout call for (an open field, a wall above the start row, a corridor, or
// one closed arena chunk). It also puts the biome's ring of spawn points around the player.
// The chunks are children of this object; its trigger edges lie a little outside the centre
// chunk, so the window moves once the player is 2 units into a neighbour.
class ChunkManager : public Published<ChunkManager> {
 public:
  enum class ChunkLevelType { Open = 0, Top = 1, TopBot = 2, All = 3 };

  static constexpr float kChunkSize = 48.0f;
  static constexpr float kEdgeMargin = 2.0f;  // how far into a neighbour the player walks
  static constexpr float kEdgeWidth = 4.0f;

  // Index 3 x row + column, row 0 at the bottom, column 0 at the left; 4 is the centre.
  std::array<engine::Ref<Chunk>, 9> chunks;
  ChunkLevelType chunkLevelType = ChunkLevelType::Open;
  engine::Vector3 center;  // the run's start point
  bool initialized = false;
  std::vector<engine::Ref<MeteorCrater>> allCraters;
  const BiomeData* biome = nullptr;

  // Once at run start with the biome and the level number (the endless mode passes 0).
  void Initialize(const BiomeData* data, int level);
  static void AddToCraterList(MeteorCrater& crater);
  // The layout of a level: 0 Open, 1 Top, 2 and 3 TopBot, 4 All.
  static ChunkLevelType LayoutFor(int level);
  // The variant a chunk shows at an offset from the start point under a layout.
  static Chunk::Type VariantFor(ChunkLevelType layout, engine::Vector3 offset);

  void UpdateChunks(Chunk& chunk);
  // The window's move towards the player, as its edge trigger asks for it.
  void MoveTowardsPlayer();

  void OnTriggerEnter2D(engine::Collider2D* other) override;

 protected:
  void CreateNewChunks(const BiomeData* data);
  Chunk* CreateChunk(const ChunkData& data, engine::Vector3 localPosition);
  // Lays the ground round the player: one whole chunk when the layout is `All` (true, nothing
  // more to build), else centres the 3x3 window on the player (false: the cells follow).
  bool StartGround(const ChunkData& data);
  // The window's cell at `row`, `col` (0..2 each), built and placed.
  void BuildCell(const ChunkData& data, int row, int col);
  void BuildEdges();
  void BuildSpawnPoints(const ChunkData& data);

 private:
  bool edgesBuilt_ = false;
};

// The endless run's ground: rebuilt for every new world, each time one layout more closed.
class ChunkManagerEndless final : public ChunkManager {
 public:
  static constexpr float kBuildPause = 0.05f;  // real seconds between new chunks

  void LoadNewChunkData(const WorldData& worldData);

 private:
  engine::Routine Rebuild(const BiomeData* data);
};

EMBER_ENUM_NAMES(ChunkManager::ChunkLevelType, {ChunkManager::ChunkLevelType::Open, "Open"},
                 {ChunkManager::ChunkLevelType::Top, "Top"}, {ChunkManager::ChunkLevelType::TopBot, "TopBot"},
                 {ChunkManager::ChunkLevelType::All, "All"})
