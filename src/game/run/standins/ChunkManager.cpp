/*
 * Scatters tufts over the nine ground chunks around the player. Initialize builds one fixed set of
 * renderers and Place deals them out, sixteen to a chunk. LateUpdate calls Place again only when
 * the player's chunk changes. Positions and sprites come from a hash of grid coordinates, so no
 * ground state is stored.
 */
#include "game/run/standins/ChunkManager.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/run/player/PlayerStaticData.h"

namespace {

constexpr int kChunkTufts = ChunkManager::kTuftsPerSide * ChunkManager::kTuftsPerSide;

// A fixed pseudo-random number in [0, 1) for a place on the ground, so a chunk looks the
// same every time it comes back (the shared generator stays untouched).
float Jitter(int x, int y, int salt) {
  // Casting to unsigned makes negative coordinates wrap in a defined way, so ground left of or
  // below the origin hashes too.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
               static_cast<uint32_t>(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // 24 bits fit a float exactly, so the largest result stays below 1.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

}  // namespace

void ChunkManager::Initialize(const BiomeData* data, int levelIndex) {
  biome = data;
  level = levelIndex;
  for (auto& t : tufts_) engine::Destroy(t);
  tufts_.clear();
  for (int i = 0; i < 9 * kChunkTufts; ++i) {
    auto& go = engine::GameObject::Create("Tuft", &transform());
    auto& sr = go.AddComponent<engine::SpriteRenderer>();
    sr.SetSortingLayerName("Default");
    sr.SetSortingOrder(-100);
    tufts_.emplace_back(&sr);
  }
  // LateUpdate places nothing while the centre is unchanged, so the first window has to be laid
  // here.
  Place(0, 0);
}

void ChunkManager::LateUpdate() {
  engine::Transform* player = PlayerStaticData::Player();
  if (!player || tufts_.empty()) return;
  const engine::Vector3 p = player->position();
  // Chunks are centred on multiples of the size: chunk 0 spans x from -8 up to but not including
  // 8, and x = 8 gives chunk 1. floor keeps this right for negatives.
  const int cx = static_cast<int>(std::floor(p.x / kChunkSize + 0.5f));
  const int cy = static_cast<int>(std::floor(p.y / kChunkSize + 0.5f));
  if (cx != centreX_ || cy != centreY_) Place(cx, cy);
}

void ChunkManager::Place(int centreX, int centreY) {
  centreX_ = centreX;
  centreY_ = centreY;
  int slot = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) PlaceChunk(slot++, centreX + dx, centreY + dy);
  }
}

void ChunkManager::PlaceChunk(int slot, int x, int y) {
  const float cell = kChunkSize / kTuftsPerSide;
  const float left = (static_cast<float>(x) - 0.5f) * kChunkSize;
  const float bottom = (static_cast<float>(y) - 0.5f) * kChunkSize;
  for (int i = 0; i < kChunkTufts; ++i) {
    engine::SpriteRenderer* tuft = tufts_[static_cast<size_t>(slot * kChunkTufts + i)].get();
    if (!tuft) continue;
    // Grid indices run on across chunks: chunk 1 has columns 4 to 7, chunk -1 has -4 to -1. Tuft i
    // = 6 is column 2, row 1.
    const int gx = x * kTuftsPerSide + i % kTuftsPerSide;
    const int gy = y * kTuftsPerSide + i / kTuftsPerSide;
    const float px = left + (static_cast<float>(i % kTuftsPerSide) + Jitter(gx, gy, 1)) * cell;
    const float py = bottom + (static_cast<float>(i / kTuftsPerSide) + Jitter(gx, gy, 2)) * cell;
    tuft->transform().SetPosition({px, py, 0.0f});
    tuft->SetSprite(Jitter(gx, gy, 3) < 0.5f ? "Run/GroundA" : "Run/GroundB");
  }
}
