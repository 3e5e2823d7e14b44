/*
 * Keeps a window of 3 x 3 ground chunks around the player, or a single fixed chunk in the All
 * layout. Initialize chooses the layout, places the window on the player and adds the spawn
 * points. Trigger bars just outside the middle chunk report the player leaving it; the whole
 * window then moves by one chunk and every chunk picks its variant again. Variants depend on the
 * distance to `center`, the start place, which stays put while the window moves, so a place looks
 * the same on return. The endless manager reuses these steps to rebuild the ground over several
 * frames.
 */
#include "game/run/chunks/ChunkManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/chunks/ChunkData.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/spawner/ChunkCollider.h"
#include "game/run/spawner/SpawnPositionGetter.h"
#include "game/spells/radial/MeteorCrater.h"
#include "game/world/BiomeData.h"
#include "game/world/WorldData.h"

namespace {

using engine::Vector3;

// World positions carry float error, so offsets are rounded to whole units before they are
// compared with exact multiples of a chunk.
int Rounded(float v) { return static_cast<int>(std::nearbyint(v)); }

// 1 up, 2 up-right, 3 right, ... 8 up-left: the sector a direction lies in.
int DirectionIndex(float degrees) {
  // Degrees run counter-clockwise from the right, the index clockwise from up: 0 gives 3, 90 gives
  // 1, and 135 gives k = 3, hence 0, which becomes 8. The added 8 keeps the remainder from being
  // negative.
  const int k = static_cast<int>(std::lround(degrees / 45.0f));
  const int i = ((3 - k) % 8 + 8) % 8;
  return i == 0 ? 8 : i;
}

}  // namespace

ChunkManager::ChunkLevelType ChunkManager::LayoutFor(int level) {
  // Levels 2 and 3 share a layout: levels 0 to 4 give 0, 1, 2, 2, 3, and higher ones stay at 3.
  const int layout = level > 2 ? level - 1 : level;
  return static_cast<ChunkLevelType>(std::clamp(layout, 0, 3));
}

Chunk::Type ChunkManager::VariantFor(ChunkLevelType layout, Vector3 offset) {
  const int dx = Rounded(offset.x);
  const int dy = Rounded(offset.y);
  const int step = static_cast<int>(kChunkSize);
  switch (layout) {
    case ChunkLevelType::TopBot:
      return dy == 0 ? Chunk::Type::TopBot : (dy == step || dy == -step) ? Chunk::Type::BasicOff : Chunk::Type::Basic;
    case ChunkLevelType::Top:
      return dy == 0 ? Chunk::Type::Top : dy == step ? Chunk::Type::BasicOff : Chunk::Type::Basic;
    case ChunkLevelType::All:
      return dy == 0 ? Chunk::Type::All : Chunk::Type::BasicOff;
    case ChunkLevelType::Open:
      // The diagonal places at odd multiples of a chunk: ..., -144, -48, 48, 144, ...
      if (dx != 0 && dy != 0 && (dx - step) % (2 * step) == 0 && (dy - step) % (2 * step) == 0) {
        // Offset (48, -48) lands here, since 0 and -96 are both divisible by 96; (96, 48) stays
        // Basic, because 48 is left over.
        return Chunk::Type::Special;
      }
      return Chunk::Type::Basic;
  }
  return Chunk::Type::Basic;
}

void ChunkManager::Initialize(const BiomeData* data, int level) {
  inst = this;
  biome = data;
  if (!data) return;
  chunkLevelType = LayoutFor(level);
  CreateNewChunks(data);
  if (const ChunkData* chunk = data->chunk.get()) BuildSpawnPoints(*chunk);
}

void ChunkManager::AddToCraterList(MeteorCrater& crater) {
  if (ChunkManager* m = inst.get()) m->allCraters.emplace_back(&crater);
}

Chunk* ChunkManager::CreateChunk(const ChunkData& data, Vector3 localPosition) {
  engine::GameObject& go = engine::Instantiate(data.Template(), &transform());
  go.transform().SetLocalPosition(localPosition);
  return go.GetComponent<Chunk>();
}

void ChunkManager::CreateNewChunks(const BiomeData* data) {
  chunks = {};
  const ChunkData* chunkData = data ? data->chunk.get() : nullptr;
  if (!chunkData) {
    engine::Debug::LogError("the biome '" + (data ? data->name() : std::string()) + "' has no ground chunk");
    return;
  }
  // A single chunk needs no window, so the edges aren't built and `initialized` isn't set.
  if (StartGround(*chunkData)) return;
  for (int row = 2; row >= 0; --row) {
    for (int col = 0; col < 3; ++col) BuildCell(*chunkData, row, col);
  }
  BuildEdges();
  initialized = true;
}

bool ChunkManager::StartGround(const ChunkData& data) {
  engine::Transform* player = PlayerStaticData::Player();
  const Vector3 p = player ? player->position() : Vector3{};
  if (chunkLevelType == ChunkLevelType::All) {
    Chunk* chunk = CreateChunk(data, {});
    chunk->transform().SetPosition({p.x, p.y, 0.0f});
    chunk->SetChunk(Chunk::Type::All);
    chunks[0] = chunk;
    return true;
  }
  // The window must be moved and `center` set before any cell is built, because BuildCell places
  // chunks relative to the window and picks their variant from the distance to `center`.
  transform().SetPosition({p.x, p.y, 0.0f});
  center = {p.x, p.y, 0.0f};
  return false;
}

void ChunkManager::BuildCell(const ChunkData& data, int row, int col) {
  Chunk* chunk = CreateChunk(data, {(col - 1) * kChunkSize, (row - 1) * kChunkSize, 0.0f});
  // Row 0 is the bottom one, so index 0 is bottom left, 4 the middle and 8 top right;
  // MoveTowardsPlayer relies on this.
  chunks[static_cast<size_t>(3 * row + col)] = chunk;
  UpdateChunks(*chunk);
}

void ChunkManager::UpdateChunks(Chunk& chunk) { chunk.SetChunk(VariantFor(chunkLevelType, chunk.transform().position() - center)); }

void ChunkManager::BuildEdges() {
  if (edgesBuilt_) return;
  edgesBuilt_ = true;
  gameObject().SetLayer(RunLayers::ChunkTrigger);
  const float half = kChunkSize * 0.5f;
  // Each bar's inner face lies kEdgeMargin outside the middle chunk, and `span` reaches the outer
  // faces of the neighbouring bars, so the corners have no gap.
  const float mid = half + kEdgeMargin + kEdgeWidth * 0.5f;
  const float span = kChunkSize + 2.0f * (kEdgeMargin + kEdgeWidth);
  const engine::Vector2 edges[4][2] = {
      {{mid, 0}, {kEdgeWidth, span}}, {{-mid, 0}, {kEdgeWidth, span}},
      {{0, mid}, {span, kEdgeWidth}}, {{0, -mid}, {span, kEdgeWidth}}};
  for (const auto& e : edges) {
    auto& box = gameObject().AddComponent<engine::BoxCollider2D>();
    box.SetOffset(e[0]);
    box.SetSize(e[1]);
    box.SetIsTrigger(true);
  }
}

void ChunkManager::BuildSpawnPoints(const ChunkData& data) {
  engine::Transform* holder = PlayerStaticData::inst ? PlayerStaticData::inst->spawnPoints.get() : nullptr;
  if (!holder) holder = &transform();
  if (holder->childCount() > 0) return;  // the ring of an earlier world walks on
  for (const SpawnRing& ring : data.spawnRings) {
    for (int i = 0; i < ring.points; ++i) {
      // Half a step off the axes, so no point sits on the border of two directions.
      const float degrees = 360.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(ring.points);
      const float rad = degrees * engine::Mathf::Deg2Rad;
      auto& go = engine::GameObject::Create("SpawnPoint", holder);
      // Kept inactive until the layer, body, trigger and index are all set, so it goes live fully
      // configured.
      go.SetActive(false);
      go.SetLayer(RunLayers::SpawnPoint);
      go.transform().SetLocalPosition({ring.radius.x * std::cos(rad), ring.radius.y * std::sin(rad), 0.0f});
      go.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
      auto& trigger = go.AddComponent<engine::CircleCollider2D>();
      trigger.SetRadius(data.spawnPointRadius);
      trigger.SetIsTrigger(true);
      go.AddComponent<engine::SpriteRenderer>();
      go.AddComponent<ChunkCollider>().index = DirectionIndex(degrees);
      go.SetActive(true);
    }
  }
}

void ChunkManager::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other->CompareTag(RunLayers::PlayerTag)) MoveTowardsPlayer();
}

void ChunkManager::MoveTowardsPlayer() {
  engine::Transform* player = PlayerStaticData::Player();
  if (!initialized || chunkLevelType == ChunkLevelType::All || !player) return;
  const Vector3 d = player->position() - transform().position();
  int index = 0;  // of the chunk the window moves onto
  // The larger distance decides, and a tie counts as vertical: a player at (30, 10) from the
  // window's middle gives 5, the right neighbour.
  if (std::fabs(d.x) > std::fabs(d.y)) {
    index = d.x > 0.0f ? 5 : 3;
  } else {
    index = d.y > 0.0f ? 7 : 1;
  }
  // Beside and below the start row of a wall-topped level only.
  if (chunkLevelType == ChunkLevelType::Top && index != 7 && transform().position().y - center.y > 0.0f) return;
  Chunk* target = chunks[static_cast<size_t>(index)].get();
  // While the endless manager rebuilds, this place can be empty; the window then stays where it
  // is.
  if (!target) return;
  // Paired with the call at the end; all early returns come before it, so the pair is always
  // completed.
  SpawnPositionGetter::RecheckCollisions(false);
  transform().SetPosition(target->transform().position());
  // The chunks moved along as children, so their offsets changed: after a step right in the Open
  // layout, the one at (48, 48) stands at (96, 48) and turns from Special to Basic.
  for (const auto& c : chunks) {
    if (Chunk* chunk = c.get()) UpdateChunks(*chunk);
  }
  for (const auto& crater : allCraters) {
    if (MeteorCrater* m = crater.get()) m->RemoveWorldDetails();
  }
  SpawnPositionGetter::RecheckCollisions(true);
}

// --- endless --------------------------------------------------------------------------------

void ChunkManagerEndless::LoadNewChunkData(const WorldData& worldData) {
  // Each new world moves one layout further until All, where it stays.
  if (chunkLevelType != ChunkLevelType::All) chunkLevelType = static_cast<ChunkLevelType>(static_cast<int>(chunkLevelType) + 1);
  StartCoroutine(Rebuild(worldData.biomeData.get()));
}

engine::Routine ChunkManagerEndless::Rebuild(const BiomeData* data) {
  biome = data;
  for (const auto& c : chunks) {
    if (!c) continue;
    engine::Destroy(c->gameObject());
    co_await engine::NextFrame();
  }
  const ChunkData* chunkData = data ? data->chunk.get() : nullptr;
  if (!chunkData) co_return;
  chunks = {};
  if (StartGround(*chunkData)) co_return;
  for (int row = 2; row >= 0; --row) {
    for (int col = 0; col < 3; ++col) {
      BuildCell(*chunkData, row, col);
      // Spreads the building over time. Cells are placed relative to the window, so they still fit
      // the grid if it moves during a pause.
      co_await engine::WaitForSecondsRealtime(kBuildPause);
    }
  }
}
