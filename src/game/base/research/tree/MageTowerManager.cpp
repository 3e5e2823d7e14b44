/*
 * Holds the research record while the tree is open and keeps the buttons in step with it. Start
 * takes the record from the carrier, or a demonstration one, sorts the buttons by row, column and
 * level, and replays the stored levels on them. Picks and resets then change the record, the
 * points and the gems in memory, and GoBackToBase hands the record and gems on only if a carrier
 * supplied them.
 */
#include "game/base/research/tree/MageTowerManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "game/base/research/BaseMageTowerTransfer.h"
#include "game/base/research/MageTowerSO.h"
#include "game/base/research/tree/MageTowerButton.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/shell/audio/BaseMusicManager.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

void MageTowerManager::Start() {
  if (BaseMageTowerTransfer* carrier = BaseMageTowerTransfer::inst.get()) {
    data = carrier->GetData(gems);
    hasCarrier_ = true;
  } else {
    data = MageTowerTalentData{};
    data.talentPoints = kDemoPoints;
    gems = kDemoGems;
  }
  // Must come before the replay, which looks the buttons up in buttonsSorted.
  SortButtons();
  for (int row = 0; row < MageTowerTalentData::kRows; ++row) {
    for (int col = 0; col < MageTowerTalentData::kCols; ++col) {
      // A stored level of 2 activates the buttons of levels 0 and 1, and each Activate also makes
      // the next buttons available. A level beyond the three buttons is only logged.
      for (int level = 0; level < data.talentLevels.Get(row, col); ++level) {
        MageTowerButton* b = level < 3 ? buttonsSorted[row][col][level].get() : nullptr;
        if (!b) {
          engine::Debug::Log("row: " + std::to_string(row) + ", index: " + std::to_string(col) +
                             ", level: " + std::to_string(level));
          continue;
        }
        b->Activate();
      }
    }
  }
  RecountPoints();
}

void MageTowerManager::SortButtons() {
  engine::Transform* parent = branchParent.get();
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    auto* root = parent->GetChild(i)->gameObject().GetComponent<MageTowerButton>();
    if (!root) continue;
    for (MageTowerButton* b : root->GetBranchButtons()) {
      if (!b->SO || b->level < 0 || b->level > 2) continue;
      buttonsSorted[b->SO->row][b->SO->index][b->level] = b;
    }
  }
}

void MageTowerManager::RecountPoints() {
  int picked = 0;
  for (int row = 0; row < MageTowerTalentData::kRows; ++row) {
    for (int col = 0; col < MageTowerTalentData::kCols; ++col) picked += std::max(0, data.talentLevels.Get(row, col));
  }
  // The record's talentPoints is the total earned and is not lowered by a pick: 3 earned with 2
  // levels picked leaves 1.
  availableTalentPoints = data.talentPoints - picked;
  if (auto* t = currentTalentPoints.get()) t->text = "Research Points Available: " + std::to_string(availableTalentPoints);
}

int MageTowerManager::TalentPoints() {
  const MageTowerManager* m = inst.get();
  return m ? m->availableTalentPoints : 0;
}

// Changes the record and the points only; the caller must then call Activate on the button.
// Whether the button is available is not checked here: the sheet offers its pick button just for
// available ones.
bool MageTowerManager::TryToActivateTalent(MageTowerButton& button) {
  MageTowerManager* m = inst.get();
  if (!m || m->availableTalentPoints <= 0 || !button.SO) return false;
  // Button levels count from 0 and the record counts levels reached, so the button of level 1
  // stores 2.
  m->data.talentLevels.Set(button.SO->row, button.SO->index, button.level + 1);
  m->availableTalentPoints -= 1;
  if (auto* t = m->currentTalentPoints.get()) t->text = "Research Points Available: " + std::to_string(m->availableTalentPoints);
  return true;
}

void MageTowerManager::GoBackToBase() {
  BaseMusicManager::EnterMageTower(false);
  // A tree opened on its own holds a demonstration record: it must never replace the
  // player's research and gems.
  if (hasCarrier_) BaseMageTowerTransfer::Create().SetData(data, gems);
  SceneLoader::LoadScene(SceneLoader::Scenes::Base);
}

void MageTowerManager::ShowInfo() {
  if (auto* t = gemAmount.get()) t->text = UIExtentions::TEMPToResourceText(gems);
  if (auto* go = all.get()) go->SetActive(true);
  if (auto* go = resetInfo.get()) go->SetActive(true);
  if (auto* go = resetConfirmation.get()) go->SetActive(false);
}

void MageTowerManager::ShowResetConfirmation() {
  if (auto* go = resetConfirmation.get()) go->SetActive(true);
  if (auto* go = resetInfo.get()) go->SetActive(false);
}

void MageTowerManager::CancelReset() {
  for (auto* go : {all.get(), resetInfo.get(), resetConfirmation.get()}) {
    if (go) go->SetActive(false);
  }
}

void MageTowerManager::Reset() {
  // With too few gems nothing changes and the confirmation stays open. The demonstration's 125
  // gems pay for one reset and leave 25.
  if (gems < kResetGems) return;
  FirebaseEventLogger::UsedGems(kResetPurchaseId);
  gems -= kResetGems;
  CancelReset();
  data.talentLevels = engine::Grid2D<int>(MageTowerTalentData::kRows, MageTowerTalentData::kCols, 0);
  for (auto& row : buttonsSorted) {
    for (int col = 0; col < MageTowerTalentData::kCols; ++col) {
      for (int level = 0; level < 3; ++level) {
        MageTowerButton* b = row[static_cast<size_t>(col)][static_cast<size_t>(level)].get();
        if (!b) continue;
        // Back to the state a freshly built row has: the root available, the rest hidden.
        if (col == 0 && level == 0) {
          b->Unlock();
        } else {
          b->Deactivate();
        }
      }
    }
  }
  RecountPoints();
}

}  // namespace Base
