#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

// The square of walls raised around a boss, centred where the boss arrived (it does not
// follow the boss). It closes in to `minSize`, waits there until 150 in-game seconds after
// it was raised, then closes on (the enrage) until its side is below 10. The walls only
// block the player; they deal no damage. Built by the prefab "BossBorde".
class BossBorde final : public engine::Component {
 public:
  static constexpr float kUnitSize = 160.0f;  // the side at sizeMod 1
  static constexpr float kEnrageTime = 150.0f;  // in-game seconds
  static constexpr float kSmallest = 10.0f;
  static constexpr float kSpeedDivisor = 45.0f;

  // The walls left, top, right, bottom; each wall's collider, sprite and corner piece.
  std::array<engine::Ref<engine::BoxCollider2D>, 4> colliders;
  std::array<engine::Ref<engine::SpriteRenderer>, 4> srs;
  std::array<engine::Ref<engine::Transform>, 4> corners;
  std::array<engine::Ref<engine::Transform>, 4> borders;
  float minSize = 50.0f;
  float speed = 0.0f;
  float sizeMod = 1.0f;
  float enrageTimer = 0.0f;  // in-game seconds since it was raised

  float CurrentSize() const { return sizeMod * kUnitSize; }

  void Update() override;
  // Places and sizes the four walls for a side length of `side` units.
  void LayOut(float side);
};
