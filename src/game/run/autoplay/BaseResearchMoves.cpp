// The autoplay's research: it taps a full mage tower for its point and spends free points in
// the research tree, pressing the footer's research button, the nodes, the sheet's research
// button and Back as a player would. The research buildings it unlocks join the shop's kinds,
// which the camp's moves place.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/base/BaseFooter.h"
#include "game/base/UIManager.h"
#include "game/base/building/T_Building.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/research/T_MageTower.h"
#include "game/base/research/tree/MageTowerButton.h"
#include "game/base/research/tree/MageTowerManager.h"
#include "game/base/research/tree/MageTowerTalentInfo.h"
#include "game/run/autoplay/BasePlayer.h"

namespace RunSimulation {

namespace {

using Base::MageTowerButton;
using Base::MageTowerManager;

bool CollectPoint(BasePlayer& player) {
  Base::T_MageTower* tower = Base::T_MageTower::inst.get();
  Base::T_Building* b = tower ? tower->building.get() : nullptr;
  if (!b || !tower->CanShowButton()) return false;
  b->OnClick();
  player.Did("collect a research point");
  return true;
}

// The first available level in tree order: row by row, each row's nodes left to right, a
// node's levels from the first.
MageTowerButton* FirstAvailable(const MageTowerManager& tree) {
  for (const auto& row : tree.buttonsSorted) {
    for (const auto& node : row) {
      for (const auto& level : node) {
        MageTowerButton* b = level.get();
        if (b && b->activeState == MageTowerButton::Available && b->gameObject().activeInHierarchy()) return b;
      }
    }
  }
  return nullptr;
}

engine::Button* ResearchButton() {
  Base::UIManager* ui = Base::UIManager::inst.get();
  return ui ? ui->footer.buttons[Base::BaseFooter::Research].get() : nullptr;
}

// The trip into the tree and back spans scene loads, so it keeps where it is between frames.
class ResearchTrip {
 public:
  bool operator()(BasePlayer& player) {
    // A tree loaded for the base's record: spend, then go back.
    if (MageTowerManager* tree = MageTowerManager::inst.get(); tree && tree->HasCarrier()) {
      if (stage_ != Stage::Leaving) Spend(*tree, player);
      return true;
    }
    if (stage_ == Stage::Entering) {
      // The base stays up until the tree's scene replaces it.
      if (++waited_ < kPatience) return true;
      refusedAt_ = Base::MageTowerBaseDataHandler::Data().talentPoints;
    }
    stage_ = Stage::None;
    waited_ = 0;
    const int earned = Base::MageTowerBaseDataHandler::Data().talentPoints;
    engine::Button* entrance = ResearchButton();
    if (Base::MageTowerBaseDataHandler::AvailableTalentPoints() <= 0 || earned == refusedAt_ || !entrance ||
        !entrance->isActiveAndEnabled() || !entrance->IsInteractable()) {
      return false;
    }
    entrance->Press();
    stage_ = Stage::Entering;
    player.Did("open the research tree");
    return true;
  }

 private:
  enum class Stage { None, Entering, Leaving };
  static constexpr int kPatience = 120;  // frames

  void Spend(MageTowerManager& tree, BasePlayer& player) {
    Base::MageTowerTalentInfo* sheet = Base::MageTowerTalentInfo::inst.get();
    bool picked = false;
    while (MageTowerManager::TalentPoints() > 0 && sheet) {
      MageTowerButton* next = FirstAvailable(tree);
      engine::Button* node = next ? next->gameObject().GetComponentInChildren<engine::Button>() : nullptr;
      engine::Button* research = sheet->actualButton.get();
      if (!node || !research) break;
      node->Press();
      const int before = MageTowerManager::TalentPoints();
      research->Press();
      if (MageTowerManager::TalentPoints() == before) break;
      player.Did("research " + Base::MageTowerTalentInfo::Title(*next));
      picked = true;
    }
    // A tree with points and nothing to pick is not opened again until another point comes.
    if (!picked) refusedAt_ = tree.data.talentPoints;
    tree.GoBackToBase();  // the Back button
    stage_ = Stage::Leaving;
  }

  Stage stage_ = Stage::None;
  int waited_ = 0;
  int refusedAt_ = -1;
};

}  // namespace

std::vector<BasePlayer::Move> ResearchMoves() {
  return {CollectPoint, ResearchTrip{}};
}

}  // namespace RunSimulation
