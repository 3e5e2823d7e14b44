/*
 * Assembles one ground chunk out of game objects: a floor with scattered tufts, an inactive child
 * per scenery variant, an optional closed look and a disabled box collider as large as the chunk.
 * Build runs these steps in order and stores the switchable parts in the Chunk component, which
 * can then turn them on. The tufts take their places and sprites from a hash of their grid cell,
 * so two chunks built from the same data look alike.
 */
#include "game/run/chunks/ChunkTemplate.h"

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/chunks/Chunk.h"
#include "game/run/chunks/ChunkData.h"
#include "game/run/chunks/TreeOpacity.h"
#include "game/run/layers/RunLayers.h"

namespace ChunkTemplate {

namespace {

using engine::GameObject;

// Lower orders lie further back. Flat details use -99, just over the tufts, and the closed look
// uses -51, just under the solid scenery.
constexpr int kFloorOrder = -110;
constexpr int kGroundOrder = -100;
constexpr int kSolidOrder = -50;

// A fixed number in [0, 1) for a place on the chunk, so that every copy looks the same and
// the shared random generator stays untouched.
float Jitter(int x, int y, int salt) {
  // Unsigned arithmetic wraps on overflow, so the large products are well defined. The salt gives
  // one cell several unrelated numbers: 1 for x, 2 for y, 3 for the sprite.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
               static_cast<uint32_t>(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Keeps 24 bits, which a float holds exactly, so the largest result, 0xFFFFFF / 0x1000000, stays
  // below 1.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000u);
}

engine::SpriteRenderer& Picture(GameObject& go, const std::string& sprite, engine::Vector2 size, const char* layer,
                                int order) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSize(size);
  sr.SetSortingLayerName(layer);
  sr.SetSortingOrder(order);
  return sr;
}

void Ground(GameObject& chunk, const ChunkData& data) {
  auto& ground = GameObject::Create("Ground", &chunk.transform());
  if (!data.floorSprite.empty()) {
    Picture(ground, data.floorSprite, {ChunkData::kSize, ChunkData::kSize}, "Default", kFloorOrder);
  }
  // Also keeps the division by n and the modulo by the sprite count below from meeting a zero.
  if (data.groundSprites.empty() || data.tuftsPerSide == 0) return;
  const int n = data.tuftsPerSide;
  const float cell = ChunkData::kSize / static_cast<float>(n);
  const float left = -ChunkData::kSize * 0.5f;
  for (int i = 0; i < n * n; ++i) {
    const int gx = i % n;
    const int gy = i / n;
    auto& tuft = GameObject::Create("Tuft", &ground.transform());
    // One tuft per grid cell, shifted inside it. If kSize is 48 and n is 6, a cell is 8 wide and
    // left is -24; i = 8 gives gx 2 and gy 1, so x falls in -8 to 0 and y in -16 to -8.
    tuft.transform().SetLocalPosition({left + (static_cast<float>(gx) + Jitter(gx, gy, 1)) * cell,
                                       left + (static_cast<float>(gy) + Jitter(gx, gy, 2)) * cell, 0.0f});
    // With 3 sprites a jitter of 0.5 gives 1.5 and so index 1. The modulo keeps the index in range
    // however the float product rounds.
    const size_t pick = static_cast<size_t>(Jitter(gx, gy, 3) * static_cast<float>(data.groundSprites.size()));
    auto& sr = tuft.AddComponent<engine::SpriteRenderer>();
    sr.SetSprite(data.groundSprites[pick % data.groundSprites.size()]);
    sr.SetSortingLayerName("Default");
    sr.SetSortingOrder(kGroundOrder);
  }
}

void Detail(GameObject& variant, const ChunkDetail& d) {
  auto& go = GameObject::Create(d.sprite, &variant.transform());
  go.transform().SetLocalPosition({d.position.x, d.position.y, 0.0f});
  switch (d.kind) {
    case ChunkDetailKind::Ground:
      Picture(go, d.sprite, d.size, "Default", kGroundOrder + 1);
      break;
    case ChunkDetailKind::Tree: {
      go.SetLayer(RunLayers::WorldDetail);
      go.SetTag(std::string(RunLayers::WorldDetailTag));
      auto& sr = Picture(go, d.sprite, d.size, "över units", 0);
      // A trigger reports the player without blocking the way; TreeOpacity on the same object
      // answers it.
      auto& trigger = go.AddComponent<engine::CircleCollider2D>();
      trigger.SetRadius(d.colliderRadius);
      trigger.SetIsTrigger(true);
      go.AddComponent<TreeOpacity>().sr = &sr;
      break;
    }
    case ChunkDetailKind::Solid:
      go.SetLayer(RunLayers::Chunk);
      Picture(go, d.sprite, d.size, "Default", kSolidOrder);
      // The collider has the picture's size, so scenery blocks exactly where it is drawn.
      go.AddComponent<engine::BoxCollider2D>().SetSize(d.size);
      break;
  }
}

engine::Ref<GameObject> Variant(GameObject& chunk, const char* name, const std::vector<ChunkDetail>& details) {
  auto& go = GameObject::Create(name, &chunk.transform());
  for (const ChunkDetail& d : details) Detail(go, d);
  // Switching the parent off takes the pictures and colliders of its details out together.
  go.SetActive(false);
  return &go;
}

}  // namespace

void Build(GameObject& go, const ChunkData& data) {
  go.SetName(data.name());
  go.SetLayer(RunLayers::Chunk);
  Ground(go, data);
  auto& chunk = go.AddComponent<Chunk>();
  chunk.basic = Variant(go, "Basic", data.basic);
  // Without special scenery the reference stays empty, as closed does without a sprite, so users
  // must test both.
  if (data.HasSpecial()) chunk.special = Variant(go, "Special", data.special);
  chunk.top = Variant(go, "Top", data.top);
  chunk.topBot = Variant(go, "TopBot", data.topBot);
  chunk.all = Variant(go, "All", data.all);
  if (!data.closedSprite.empty()) {
    auto& closed = GameObject::Create("Closed", &go.transform());
    Picture(closed, data.closedSprite, {ChunkData::kSize, ChunkData::kSize}, "Default", kSolidOrder - 1);
    closed.SetActive(false);
    chunk.closed = &closed;
  }
  auto& box = go.AddComponent<engine::BoxCollider2D>();
  box.SetSize({ChunkData::kSize, ChunkData::kSize});
  box.SetEnabled(false);
  chunk.chunkCollider = &box;
}

}  // namespace ChunkTemplate
