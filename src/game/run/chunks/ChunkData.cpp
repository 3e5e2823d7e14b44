/*
 * Describes the chunk asset's members to the archive together with the limits they must keep, and
 * makes the prefab that builds a chunk from the loaded data.
 */
#include "game/run/chunks/ChunkData.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"
#include "game/run/chunks/ChunkTemplate.h"

EMBER_REGISTER_ASSET(ChunkData, "ChunkData")

void ChunkDetail::Visit(engine::Archive& a) {
  a.Member("kind", kind).Required("sprite", sprite).Required("position", position).Member("size", size)
      .Member("colliderRadius", colliderRadius);
  // Half is 24, so a position may lie up to 24 units from the centre on each axis, edge included.
  // The size isn't counted, so a wide sprite can reach past the square.
  const float half = ChunkData::kSize * 0.5f;
  a.Check(std::fabs(position.x) <= half && std::fabs(position.y) <= half, "position", "must lie on the chunk");
  a.Check(size.x > 0.0f && size.y > 0.0f, "size", "must be positive");
  a.Positive("colliderRadius", colliderRadius);
}

void SpawnRing::Visit(engine::Archive& a) {
  a.Required("radius", radius).Required("points", points);
  a.Check(radius.x > 0.0f && radius.y > 0.0f, "radius", "must be positive");
  a.Range("points", points, 1, 256);
}

void ChunkData::Visit(engine::Archive& a) {
  a.Member("floorSprite", floorSprite)
      .Member("groundSprites", groundSprites)
      .Member("tuftsPerSide", tuftsPerSide)
      .Member("basic", basic)
      .Member("special", special)
      .Member("top", top)
      .Member("topBot", topBot)
      .Member("all", all)
      .Member("closedSprite", closedSprite)
      .Required("spawnRings", spawnRings)
      .Member("spawnPointRadius", spawnPointRadius);
  a.Range("tuftsPerSide", tuftsPerSide, 0, 32);
  a.Check(!spawnRings.empty(), "spawnRings", "must hold at least one ring");
  a.Range("spawnPointRadius", spawnPointRadius, 0.1f, 5.0f);
}

engine::Prefab ChunkData::Template() const {
  // The builder keeps a bare pointer and reads the asset when the prefab is built, so the asset
  // has to be alive at each instantiation.
  const ChunkData* self = this;
  return {name(), [self](engine::GameObject& go) { ChunkTemplate::Build(go, *self); }};
}
