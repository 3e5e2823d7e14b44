#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"
#include "game/base/MageTowerInGameData.h"

// Stand-ins for the research bonuses in a run until they are built.

// Keeps the run's research record; applies none of its bonuses.
class InGameMageTowerManager {
 public:
  static inline std::shared_ptr<MageTowerInGameData> data;
  static void SetData(std::shared_ptr<MageTowerInGameData> record) { data = std::move(record); }
};

// The research bonus screen of a normal level. With nothing to show it closes at once:
// the "MT" pause is placed and released in the same call and `onClose` runs before Show
// returns.
class InGameTempleBonus final : public Published<InGameTempleBonus> {
 public:
  int shows = 0;

  void Show(const std::function<void()>& onClose);

};
