#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

class BiomeData;

// Stand-in for the ground chunks until they are built: a 3 x 3 window of chunks around the
// player, each strewn with a few tufts of grass at fixed places, moved chunk by chunk as the
// player walks, so walking shows against the ground colour. No obstacles or spawn points.
class ChunkManager final : public Published<ChunkManager> {
 public:
  static constexpr float kChunkSize = 16.0f;
  static constexpr int kTuftsPerSide = 4;  // per chunk, on a jittered grid

  const BiomeData* biome = nullptr;
  int level = 0;

  void Initialize(const BiomeData* data, int levelIndex);

  void LateUpdate() override;

 private:
  void Place(int centreX, int centreY);
  void PlaceChunk(int slot, int x, int y);

  std::vector<engine::Ref<engine::SpriteRenderer>> tufts_;
  int centreX_ = 0;
  int centreY_ = 0;
};
