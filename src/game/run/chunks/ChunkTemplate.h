#pragma once

namespace engine {
class GameObject;
}
class ChunkData;

// Builds a chunk of the ground window into a fresh root object: the tufts of its ground,
// one child per variant with that variant's scenery (all off until the chunk is shown),
// the closed look, and its own solid collider (off until the chunk is closed).
namespace ChunkTemplate {
void Build(engine::GameObject& go, const ChunkData& data);
}
