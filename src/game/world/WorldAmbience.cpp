#include "game/world/WorldAmbience.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

void WorldAmbience::DestroyAmbience() {
  if (WorldAmbience* ambience = inst.get()) engine::Destroy(&ambience->gameObject());
}

void WorldAmbience::Awake() {
  inst = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void WorldAmbience::OnDestroy() {
  if (inst.get() == this) inst.reset();
}
