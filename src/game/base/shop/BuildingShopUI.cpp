/*
 * Slides the two folders in and out and keeps their button lists and "new" marks in step. A
 * folder's active flag is its open state: SlideIn sets it at the start, and SlideOut clears it
 * only when the animation ends. ShowFolder serves taps and ignores them while inTween is set,
 * whereas CloseCurrent and OpenCurrent put the last shown folder away and bring it back. Positions
 * must be recorded with SetStartPosition before the first slide.
 */
#include "game/base/shop/BuildingShopUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/base/building/AllBuildingDataManager.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/shop/BuildingShopButton.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/ui/UIAnimator.h"

namespace Base {

namespace {

// Accepts 0 and 1. The start value of currentFolder, -1, fails, so nothing opens or closes before
// a folder has been shown.
bool Valid(int index) { return index >= 0 && index < BuildingShopUI::kFolders; }
size_t At(int index) { return static_cast<size_t>(index); }
// The tab mark of folder `index`.
size_t MarkOf(int index) { return index == 0 ? 1 : 0; }

}  // namespace

int BuildingShopUI::FolderOf(const B_StaticData& kind) { return static_cast<int>(kind.type); }

bool BuildingShopUI::HasButtons(int index) const { return Valid(index) && !buttons[At(index)].empty(); }

// Still true while a folder is sliding out, because it is deactivated at the end of the slide.
bool BuildingShopUI::IsOpen(int index) const {
  const engine::CanvasGroup* g = Valid(index) ? folders[At(index)].get() : nullptr;
  return g && g->gameObject().activeSelf();
}

void BuildingShopUI::SetStartPosition() {
  for (int i = 0; i < kFolders; ++i) {
    if (auto* g = folders[At(i)].get()) {
      if (auto* r = g->gameObject().GetComponent<engine::RectTransform>()) startPos[At(i)] = r->anchoredPosition();
    }
  }
}

// The index must be valid; callers make sure of it through IsOpen. Marks, active flag and inTween
// change in the callback, after the folder has left the view.
void BuildingShopUI::SlideOut(int index, bool sound) {
  engine::CanvasGroup* g = folders[At(index)].get();
  if (!g) return;
  if (sound) BaseAudioManager::PlayCloseSound();
  engine::Ref<BuildingShopUI> self(this);
  UIAnimator::AnimateUIOutSide(*g, startPos[At(index)].x, [self, index] {
    BuildingShopUI* ui = self.get();
    if (!ui) return;
    // Opening the folder stored its kinds as seen, but their marks stay up while the player looks
    // at them. This refresh takes them down.
    ui->UpdateButtonExclamations(index);
    if (auto* m = ui->exclamationMarks[MarkOf(index)].get()) m->SetActive(false);
    if (auto* f = ui->folders[At(index)].get()) f->gameObject().SetActive(false);
    ui->inTween = false;
  });
}

void BuildingShopUI::SlideIn(int index) {
  engine::CanvasGroup* g = folders[At(index)].get();
  if (!g) return;
  BaseAudioManager::PlayButtonSound();
  SetSeen(index);
  // Activated before the animation, or the slide would not be visible.
  g->gameObject().SetActive(true);
  engine::Ref<BuildingShopUI> self(this);
  UIAnimator::AnimateUIInSide(*g, startPos[At(index)].x, [self] {
    if (BuildingShopUI* ui = self.get()) ui->inTween = false;
  });
  // Kept when the folder closes, so that OpenCurrent can bring the same one back.
  currentFolder = index;
}

void BuildingShopUI::ShowFolder(int index) {
  if (inTween || !Valid(index)) return;
  inTween = true;
  if (IsOpen(index)) {
    SlideOut(index, true);
  } else {
    SlideIn(index);
  }
  // With two folders, 1 - index is the other one. Tapping Production while Progress is open slides
  // 1 in and 0 out.
  const int other = 1 - index;
  if (IsOpen(other)) SlideOut(other, true);
}

void BuildingShopUI::CloseCurrent() {
  if (IsOpen(currentFolder)) SlideOut(currentFolder, false);
}

void BuildingShopUI::OpenCurrent() {
  if (Valid(currentFolder) && !IsOpen(currentFolder)) SlideIn(currentFolder);
}

void BuildingShopUI::CloseAll() {
  for (int i = 0; i < kFolders; ++i) {
    if (IsOpen(i)) SlideOut(i, true);
  }
}

BuildingShopButton& BuildingShopUI::CreateNewButton(const B_StaticData& kind) {
  const int folder = FolderOf(kind);
  // A kind without a valid folder, or whose folder has no contents, gets its button under this
  // object instead. The button joins no list until SetButton is called.
  engine::Transform* parent = Valid(folder) ? contents[At(folder)].get() : nullptr;
  BuildingShopButton& button = btnPrefab(parent ? *parent : transform());
  button.Init(kind);
  return button;
}

void BuildingShopUI::SetButton(BuildingShopButton& button, bool add) {
  if (!button.data) return;
  auto& list = buttons[At(FolderOf(*button.data))];
  // Removing first means a button added twice is listed once; entries whose button is gone are
  // dropped too.
  std::erase_if(list, [&](const auto& b) { return !b || b.get() == &button; });
  if (add) list.emplace_back(&button);
}

void BuildingShopUI::ClearButtons() {
  for (auto& list : buttons) {
    for (const auto& b : list) {
      if (!b) continue;
      // Out of the folder's layout now; gone at the end of the frame.
      b->gameObject().SetActive(false);
      engine::Destroy(b->gameObject());
    }
    list.clear();
  }
}

void BuildingShopUI::UpdateExclamationMark(const std::vector<const B_StaticData*>& offered) {
  // One unseen kind is enough to mark a tab. An unseen kind of type 1 sets unseen[1], which lights
  // mark 0, the one on the Production tab.
  std::array<bool, kFolders> unseen{};
  for (const B_StaticData* kind : offered) {
    const int folder = FolderOf(*kind);
    if (Valid(folder) && !AllBuildingDataManager::IsSeen(kind->name())) unseen[At(folder)] = true;
  }
  for (int i = 0; i < kFolders; ++i) {
    if (auto* m = exclamationMarks[MarkOf(i)].get()) m->SetActive(unseen[At(i)]);
    UpdateButtonExclamations(i);
  }
}

void BuildingShopUI::UpdateButtonExclamations(int folder) {
  if (!Valid(folder)) return;
  for (const auto& b : buttons[At(folder)]) {
    if (b) b->UpdateExclamationMark();
  }
}

void BuildingShopUI::SetSeen(int folder) {
  if (!Valid(folder)) return;
  // Works through the listed buttons, so a kind without a button in this folder is not marked.
  for (const auto& b : buttons[At(folder)]) {
    if (b) b->SetSeen();
  }
}

}  // namespace Base
