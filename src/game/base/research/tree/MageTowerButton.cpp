/*
 * Switches one tree button between hidden, available and researched, keeping its icon tint, line
 * picture and active flag in step with activeState. Researching a button opens the ones in
 * unlocks, and a click plays a sound and hands the button to the detail sheet.
 */
#include "game/base/research/tree/MageTowerButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/base/research/MageTowerSO.h"
#include "game/base/research/tree/MageTowerTalentInfo.h"
#include "game/shell/audio/BaseAudioManager.h"

namespace Base {

namespace {
const engine::Color kDim(0.5f, 0.5f, 0.5f, 1.0f);
}  // namespace

void MageTowerButton::Awake() {
  if (auto* i = icon.get(); i && SO) i->sprite = SO->icon;
  if (auto* l = line.get(); l && lineSprite.empty()) lineSprite = l->sprite;
}

void MageTowerButton::OnEnable() {
  if (auto* l = line.get()) l->sprite = gray;
}

void MageTowerButton::Unlock() {
  gameObject().SetActive(true);
  activeState = Available;
  if (auto* i = icon.get()) i->color = kDim;
}

void MageTowerButton::Deactivate() {
  if (auto* i = icon.get()) i->color = kDim;
  activeState = Hidden;
  if (auto* l = line.get()) l->sprite = gray;
  gameObject().SetActive(false);
}

void MageTowerButton::Activate() {
  for (const auto& b : unlocks) {
    // Unlock on a researched button would drop it back to available, so those are skipped.
    if (b && b->activeState != Researched) b->Unlock();
  }
  // A stored record may hold a level whose way in was reset; it still shows as researched.
  gameObject().SetActive(true);
  if (auto* i = icon.get()) i->color = engine::Color::white();
  activeState = Researched;
  // Comes after SetActive(true), because waking the object can run OnEnable, which puts the gray
  // picture on the line.
  if (auto* l = line.get()) l->sprite = lineSprite;
}

void MageTowerButton::OnClick() {
  BaseAudioManager::PlayButtonSound();
  MageTowerTalentInfo::Show(*this);
}

std::vector<MageTowerButton*> MageTowerButton::GetBranchButtons() {
  // Depth first; unlocks must form a tree, since a loop would never end.
  std::vector<MageTowerButton*> all{this};
  for (const auto& b : unlocks) {
    if (!b) continue;
    for (MageTowerButton* each : b->GetBranchButtons()) all.push_back(each);
  }
  return all;
}

}  // namespace Base
