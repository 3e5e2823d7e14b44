/*
 * Shows the tapped level's details and buys it. Show fills the sheet from the button and its node
 * and remembers the button; PickTalent then asks the manager to spend a point and, if that
 * succeeds, marks the button researched and closes the sheet.
 */
#include "game/base/research/tree/MageTowerTalentInfo.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/research/MageTowerSO.h"
#include "game/base/research/tree/MageTowerButton.h"
#include "game/base/research/tree/MageTowerManager.h"
#include "game/shell/audio/BaseAudioManager.h"

namespace Base {

std::string MageTowerTalentInfo::Title(const MageTowerButton& b) {
  if (!b.SO) return {};
  std::string title = b.SO->name();
  // Button levels start at 0, so level 2 is written III; single-level nodes get no numeral.
  if (b.SO->Levels() > 1) title += " " + std::string(static_cast<size_t>(b.level + 1), 'I');
  return title;
}

void MageTowerTalentInfo::Show(MageTowerButton& b) {
  MageTowerTalentInfo* sheet = inst.get();
  if (!sheet) return;
  if (auto* root = sheet->all.get()) root->SetActive(true);
  sheet->currentButton = &b;
  if (auto* t = sheet->nameText.get()) t->text = Title(b);
  if (auto* t = sheet->descriptionText.get()) {
    // A node may have fewer texts than levels; the previous node's text is then cleared.
    const bool known = b.SO && b.level >= 0 && b.level < static_cast<int>(b.SO->description.size());
    t->text = known ? b.SO->description[static_cast<size_t>(b.level)] : "";
  }
  if (auto* i = sheet->icon.get(); i && b.SO) i->sprite = b.SO->icon;
  // Hidden for a researched level; with no points left it stays visible but cannot be pressed.
  if (auto* go = sheet->button.get()) go->SetActive(b.activeState == MageTowerButton::Available);
  const bool hasPoints = MageTowerManager::TalentPoints() > 0;
  if (auto* pick = sheet->actualButton.get()) pick->SetInteractable(hasPoints);
  if (auto* t = sheet->actualButtonText.get()) t->color = hasPoints ? engine::Color::white() : engine::Color(0.5f, 0.5f, 0.5f, 1);
}

void MageTowerTalentInfo::Start() {
  // Closed until a node is tapped.
  if (auto* root = all.get(); root && !currentButton) root->SetActive(false);
}

void MageTowerTalentInfo::PickTalent() {
  MageTowerButton* b = currentButton.get();
  // The manager updates the record first; when it refuses, the sheet stays open and the button is
  // unchanged.
  if (!b || !MageTowerManager::TryToActivateTalent(*b)) return;
  if (auto* s = source.get()) s->Play();
  b->Activate();
  if (auto* root = all.get()) root->SetActive(false);
}

void MageTowerTalentInfo::Close() {
  BaseAudioManager::PlayCloseSound();
  if (auto* root = all.get()) root->SetActive(false);
}

}  // namespace Base
