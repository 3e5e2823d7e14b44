#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/run/endscreen/EndscreenManager.h"

namespace EndscreenComponents {
class UIEndless;
}

// The end of an endless run: the score, and the kills' experience (the base amount, without a
// level's factors) counted onto the hero in memory. It wins no tokens or chests and hands no
// record to the base camp.
class EndlessEndscreenManager final : public EndscreenManager {
 public:
  engine::Ref<EndscreenComponents::UIEndless> uiEndless;

  void Initialize(std::shared_ptr<WTG_HeroData> hero, engine::Ref<engine::GameObject> pause,
                  engine::Ref<engine::GameObject> upgrades);

 protected:
  void SetSpecificData(int&) override {}
  void UpdateGameToBaseData(int, const std::vector<Item>&) override {}
  void ShowMods() override {}
};
