#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/handoff/GameModeData.h"

// The carrier of a game-mode record into a run. It lives on an object of its own that
// survives scene loads, and goes when the run reads it, once.
class WorldToGameData final : public engine::Component {
 public:
  // The live carrier; a newer carrier replaces an older one that was never read.
  static inline engine::Ref<WorldToGameData> inst;

  std::shared_ptr<GameModeDataBase> gameModeData;

  // A fresh object "WorldToGameData" kept across loads, carrying `record`.
  static WorldToGameData& Create(std::shared_ptr<GameModeDataBase> record);

  void SetData(std::shared_ptr<GameModeDataBase> record) { gameModeData = std::move(record); }
  // Hands the record out and removes the carrier (its object goes at the end of the frame;
  // `inst` reads as empty at once).
  std::shared_ptr<GameModeDataBase> GetData();

  void Awake() override;
  void OnDestroy() override;
};
