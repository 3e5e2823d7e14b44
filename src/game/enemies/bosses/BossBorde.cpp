/*
 * Closes the walls in by lowering sizeMod frame by frame and laying all four out again from the
 * resulting side length.
 */
#include "game/enemies/bosses/BossBorde.h"

#include "game/run/clock/TimeManager.h"

void BossBorde::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  enrageTimer += dt;
  const float size = CurrentSize();
  if (size < kSmallest || (enrageTimer < kEnrageTime && size <= minSize)) return;
  // At speed 1 the side loses 160 / 45, about 3.6 units a second, so going from 160 to 50 takes
  // about 31 s.
  sizeMod -= dt * speed / kSpeedDivisor;
  LayOut(CurrentSize());
}

void BossBorde::LayOut(float s) {
  const float h = s / 2.0f;
  const engine::Vector3 placement[4] = {{-h, 0.0f, 0.0f}, {0.0f, h, 0.0f}, {h, 0.0f, 0.0f}, {0.0f, -h, 0.0f}};
  for (size_t i = 0; i < 4; ++i) {
    // The collider is 2 units longer than the wall's sprite, the size of a corner piece.
    if (engine::BoxCollider2D* c = colliders[i].get()) c->SetSize({2.0f, s + 2.0f});
    if (engine::SpriteRenderer* sr = srs[i].get()) sr->SetSize({2.0f, s});
    if (engine::Transform* corner = corners[i].get()) corner->SetLocalPosition({0.0f, -h, 0.0f});
    if (engine::Transform* wall = borders[i].get()) wall->SetLocalPosition(placement[i]);
  }
}
