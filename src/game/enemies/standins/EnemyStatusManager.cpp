/*
 * Ends an enemy's life for its tints: End resets them only while the scene is loaded, Reset
 * whenever called.
 */
#include "game/enemies/standins/EnemyStatusManager.h"

#include "engine/scene/Scene.h"
#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyComponentCollector.h"

void EnemyStatusManager::End() {
  engine::GameObject* go = enemy.get();
  if (go && go->scene() && go->scene()->isLoaded()) Reset();
}

void EnemyStatusManager::Reset() {
  if (components && components->color) components->color->Reset();
}
