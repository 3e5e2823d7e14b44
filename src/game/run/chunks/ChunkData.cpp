#include "game/run/chunks/ChunkData.h"

#include <cmath>

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "game/run/chunks/ChunkTemplate.h"

EMBER_REGISTER_ASSET(ChunkData, "ChunkData")

void ChunkDetail::Read(engine::AssetReader& r) {
  r.Read("kind", kind).Require("sprite", sprite).Require("position", position).Read("size", size)
      .Read("colliderRadius", colliderRadius);
  const float half = ChunkData::kSize * 0.5f;
  r.Check(std::fabs(position.x) <= half && std::fabs(position.y) <= half, "position", "must lie on the chunk");
  r.Check(size.x > 0.0f && size.y > 0.0f, "size", "must be positive");
  r.Positive("colliderRadius", colliderRadius);
}

void SpawnRing::Read(engine::AssetReader& r) {
  r.Require("radius", radius).Require("points", points);
  r.Check(radius.x > 0.0f && radius.y > 0.0f, "radius", "must be positive");
  r.Range("points", points, 1, 256);
}

void ChunkData::Read(engine::AssetReader& r) {
  r.Read("floorSprite", floorSprite)
      .Read("groundSprites", groundSprites)
      .Read("tuftsPerSide", tuftsPerSide)
      .Read("basic", basic)
      .Read("special", special)
      .Read("top", top)
      .Read("topBot", topBot)
      .Read("all", all)
      .Read("closedSprite", closedSprite)
      .Require("spawnRings", spawnRings)
      .Read("spawnPointRadius", spawnPointRadius);
  r.Range("tuftsPerSide", tuftsPerSide, 0, 32);
  r.Check(!spawnRings.empty(), "spawnRings", "must hold at least one ring");
  r.Range("spawnPointRadius", spawnPointRadius, 0.1f, 5.0f);
}

engine::Prefab ChunkData::Template() const {
  const ChunkData* self = this;
  return {name(), [self](engine::GameObject& go) { ChunkTemplate::Build(go, *self); }};
}
