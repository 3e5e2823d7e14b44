#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/util/EnumNames.h"

// One 48 x 48 piece of the ground window, showing exactly one of its variants. Its own
// solid collider closes it (BasicOff: a chunk the player may not enter).
class Chunk final : public engine::Component {
 public:
  enum class Type { Top = 0, TopBot = 1, All = 2, Basic = 3, BasicOff = 4, Special = 5 };

  engine::Ref<engine::GameObject> top;
  engine::Ref<engine::GameObject> topBot;
  engine::Ref<engine::GameObject> all;
  engine::Ref<engine::GameObject> basic;
  engine::Ref<engine::GameObject> special;  // may be absent: Special then shows basic
  engine::Ref<engine::GameObject> closed;   // the closed look over BasicOff; may be absent
  engine::Ref<engine::Collider2D> chunkCollider;
  Type current = Type::Basic;

  // The collider is on exactly for BasicOff; then the variant shows.
  void SetChunk(Type type);
  void Activate(Type type);
};

EMBER_ENUM_NAMES(Chunk::Type, {Chunk::Type::Top, "Top"}, {Chunk::Type::TopBot, "TopBot"}, {Chunk::Type::All, "All"},
                 {Chunk::Type::Basic, "Basic"}, {Chunk::Type::BasicOff, "BasicOff"},
                 {Chunk::Type::Special, "Special"})
