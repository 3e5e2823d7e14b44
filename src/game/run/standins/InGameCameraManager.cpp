/*
 * Moves the camera to the player's x and y in LateUpdate, keeping its own z so its depth is
 * unchanged.
 */
#include "game/run/standins/InGameCameraManager.h"

#include "engine/core/Transform.h"
#include "game/run/player/PlayerStaticData.h"

void InGameCameraManager::LateUpdate() {
  engine::Transform* player = PlayerStaticData::Player();
  if (!player) return;
  engine::Vector3 p = player->position();
  transform().SetPosition({p.x, p.y, transform().position().z});
}
