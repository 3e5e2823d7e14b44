/*
 * Brings one game-mode record across the scene load into a run: Create makes the carrier and fills
 * it, GetData empties and removes it.
 */
#include "game/run/handoff/WorldToGameData.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"

WorldToGameData& WorldToGameData::Create(std::shared_ptr<GameModeDataBase> record) {
  auto& go = engine::GameObject::Create("WorldToGameData");
  auto& carrier = go.AddComponent<WorldToGameData>();
  carrier.SetData(std::move(record));
  return carrier;
}

void WorldToGameData::Awake() {
  inst = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

std::shared_ptr<GameModeDataBase> WorldToGameData::GetData() {
  if (inst.get() == this) inst.reset();
  engine::Destroy(gameObject());
  // The object lasts until the end of the frame, so its member can still be moved from after
  // Destroy.
  return std::move(gameModeData);
}

void WorldToGameData::OnDestroy() {
  if (inst.get() == this) inst.reset();
}
