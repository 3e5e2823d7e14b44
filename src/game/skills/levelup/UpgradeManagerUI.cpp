/*
 * Fills and animates the level-up screen and passes its clicks on to the manager. The offer view
 * and the upgrade view share the same cards: both restart the slide, switch the parts they need,
 * then fill, centre and size the cards. The offer and its heal flag are stored, so GoBack can draw
 * it again after the upgrade lines took its place. Initialise must run before the first slide,
 * since it records the resting height at which the slide ends.
 */
#include "game/skills/levelup/UpgradeManagerUI.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SpellSkill.h"
#include "engine/ui/RectTransform.h"
#include "game/skills/levelup/LevelUpScreen.h"
#include "game/skills/levelup/ShowPart.h"
#include "game/skills/levelup/UIParticleEmitter.h"
#include "game/skills/levelup/UpgradeButton.h"
#include "game/skills/levelup/UpgradeManager.h"

namespace {

using ShowPart::Show;

constexpr std::array<engine::KeyCode, 3> kCardKeys{engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                                    engine::KeyCode::Alpha3};

}  // namespace

void UpgradeManagerUI::Initialise() {
  manager = UpgradeManager::inst;
  if (group) startY = group->anchoredPosition().y;
  // The callbacks outlive this call, so they capture a Ref and test it, and the manager, before
  // each use instead of holding a bare `this`.
  engine::Ref<UpgradeManagerUI> self(this);
  if (rerollButton) {
    rerollButton->onClick.AddListener([self] {
      if (self && self->manager) self->manager->Reroll();
    });
  }
  if (healButton) {
    healButton->onClick.AddListener([self] {
      if (self && self->manager) self->manager->Heal();
    });
  }
  for (size_t i = 0; i < icons.size(); ++i) {
    auto* button = icons[i] ? icons[i]->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    button->onClick.AddListener([self, i] {
      if (self && self->manager) self->manager->ClickOnSpellIcon(static_cast<int>(i));
    });
  }
  UpdateIcons();
}

void UpgradeManagerUI::SlideIn() {
  // Without a group there is no slide, and input is left as it was, since only the end of a slide
  // would switch it on again.
  if (!group) return;
  engine::RectTransform& rt = *group;
  // Ends a slide that is still running, or two tweens would move the group at once. Kill goes by
  // the target set below, so both must name the same transform.
  engine::Tweens::Kill(rt);
  rt.SetAnchoredPosition({rt.anchoredPosition().x, kSlideFrom});
  if (raycaster) {
    raycaster->interactable = false;
    raycaster->blocksRaycasts = false;
  }
  engine::Ref<UpgradeManagerUI> self(this);
  engine::Tweens::AnchorPosY(rt, startY, kSlideTime)
      .SetEase(engine::Ease::OutExpo)
      .SetUnscaled(true)
      .SetTarget(rt)
      .OnComplete([self] {
        if (self && self->raycaster) {
          self->raycaster->interactable = true;
          self->raycaster->blocksRaycasts = true;
        }
      });
}

// A screen without a canvas group takes input as soon as it is shown.
bool UpgradeManagerUI::TakesInput() const { return IsShown() && (!raycaster || raycaster->interactable); }

void UpgradeManagerUI::ShowSpellChoices(const SkillList& cards, bool heal) {
  // GoBack passes chosenSkills itself, which makes this a self-assignment. Clearing the list
  // before the copy would empty `cards` too.
  chosenSkills = cards;
  showHeal = heal;
  const bool levelledUp = PlayerStaticData::Level() > 1;
  Show(levelUpText, levelledUp);
  Show(particles, levelledUp);
  Show(upgradeIcon, false);
  Show(upgradeGoBackButton, false);
  SlideIn();
  Show(upgradeScreen, true);
  Show(iconsFolder, true);
  for (size_t i = 0; i < buttons.size(); ++i) {
    UpgradeButton* b = buttons[i].get();
    if (!b) continue;
    // A card exists only for a skill on offer: a short offer shows fewer cards.
    const bool used = i < cards.size() && cards[i];
    b->gameObject().SetActive(used);
    if (!used) continue;
    b->GrayOut(false, false);
    b->ShowButton(*cards[i]);
  }
  // An offer longer than the button row is cut off, so the middle is worked out from the cards
  // that have a button.
  CentreCards(std::min(cards.size(), buttons.size()));
  // Comes after the cards have their texts and the spare ones are switched off, since both decide
  // which title sets the size.
  DetermineButtonTextSize();
  Show(healButton, heal);
}

void UpgradeManagerUI::ShowUpgradeChoices(const SpellSkill& spell, bool showGoBackButton) {
  Show(particles, true);
  Show(levelUpText, false);
  SlideIn();
  Show(upgradeGoBackButton, showGoBackButton);
  Show(upgradeScreen, true);
  Show(iconsFolder, false);
  // The showRerollButton flag is left alone here, so GoBack can return the button to its earlier
  // state.
  Show(rerollButton, false);
  Show(healButton, false);
  Show(upgradeIcon, true);
  if (upgradeIconImage) upgradeIconImage->sprite = spell.Data().icon;
  if (upgradeIconText) upgradeIconText->text = spell.skillName;
  for (size_t i = 0; i < buttons.size(); ++i) {
    UpgradeButton* b = buttons[i].get();
    if (!b) continue;
    const bool used = i < spell.upgrades.size();
    b->gameObject().SetActive(used);
    if (!used) continue;
    const SpellSkill::UpgradeData& line = spell.upgrades[i];
    b->GrayOut(line.currentLevel >= line.maxLevel, false);
    b->ShowUpgradeInfo(spell, static_cast<int>(i));
  }
  CentreCards(std::min(spell.upgrades.size(), buttons.size()));
  DetermineButtonTextSize();
}

void UpgradeManagerUI::ShowRerollButton(int remaining) {
  if (PlayerStaticData::Level() < 2) {
    Show(rerollButton, false);
    showRerollButton = false;
    return;
  }
  // The flag is kept for GoBack, which restores the button without knowing the count.
  showRerollButton = remaining > 0;
  Show(rerollButton, showRerollButton);
  if (rerolltext) rerolltext->text = std::to_string(remaining);
}

void UpgradeManagerUI::HideGoBackButton() { Show(upgradeGoBackButton, false); }

void UpgradeManagerUI::HideRerollButton() {
  showRerollButton = false;
  Show(rerollButton, false);
}

void UpgradeManagerUI::GoBack() {
  ShowSpellChoices(chosenSkills, showHeal);
  Show(rerollButton, showRerollButton);
}

bool UpgradeManagerUI::Close() {
  if (!IsShown()) return true;
  // IsShown has already proved that upgradeScreen is set, so it needs no test of its own.
  upgradeScreen->SetActive(false);
  return false;
}

void UpgradeManagerUI::UpdateIcons() {
  const auto& spells = UpgradeManager::GetAllAquiredSpells();
  const auto& finals = UpgradeManager::GetAllFinalSkills();
  const UpgradeManagerIconChooser* chooser = UpgradeManager::IconChooser();
  for (size_t i = 0; i < icons.size(); ++i) {
    engine::Image* slot = icons[i].get();
    if (!slot) continue;
    const bool used = i < spells.size();
    slot->gameObject().SetActive(used);
    if (!used) continue;
    const SpellSkill& spell = *spells[i];
    const FinalUpgradeSkill* final = spell.finalUpgrade.get();
    // MAX needs both the final upgrade among the acquired ones and a level that has reached
    // kMaxLevel; with only one of them the number stays.
    const bool maxed = final && std::find(finals.begin(), finals.end(), final) != finals.end() &&
                       spell.level > SpellSkill::kMaxLevel - 1;
    if (auto* text = slot->GetComponentInChildren<engine::Text>(true)) text->text = maxed ? "MAX" : std::to_string(spell.level);
    std::string sprite;
    // A spell the chooser doesn't know leaves the slot's previous sprite in place.
    if (chooser && chooser->GetIcon(spell.Data(), sprite)) slot->sprite = sprite;
  }
}

void UpgradeManagerUI::ShowSpellInfo(const SpellSkill& spell) {
  Show(spellInfo, true);
  if (infoIcon) infoIcon->sprite = spell.Data().icon;
  if (infoTitle) infoTitle->text = spell.skillName;
  if (infoDescription) infoDescription->text = spell.infoDescription;
}

void UpgradeManagerUI::CloseSpellInof() { Show(spellInfo, false); }

void UpgradeManagerUI::CentreCards(size_t shown) {
  // Three cards have their middle at 1 and stand at -1, 0 and 1 gaps; two have it at 0.5 and stand
  // at -0.5 and 0.5. Zero is caught before the subtraction because size_t would wrap round.
  const float middle = 0.5f * static_cast<float>(shown > 0 ? shown - 1 : 0);
  for (size_t i = 0; i < buttons.size(); ++i) {
    UpgradeButton* b = buttons[i].get();
    auto* rt = b ? b->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) continue;
    rt->SetAnchoredPosition({LevelUpScreen::kCardGap * (static_cast<float>(i) - middle), rt->anchoredPosition().y});
  }
}

// Gives the cards one common title size: the widest title among the active cards is fitted, and
// the size it settles on goes to them all, so the narrower titles fit as well.
void UpgradeManagerUI::DetermineButtonTextSize() {
  engine::Text* widest = nullptr;
  // Starts below zero so that even an empty title of width 0 can become the widest.
  float width = -1.0f;
  for (const auto& b : buttons) {
    engine::Text* t = b && b->gameObject().activeSelf() ? b->GetText() : nullptr;
    if (!t) continue;
    t->resizeTextForBestFit = false;
    const float w = t->preferredWidth();
    if (w > width) {
      width = w;
      widest = t;
    }
  }
  if (!widest) return;
  widest->resizeTextMaxSize = kMaxTitleSize;
  widest->resizeTextForBestFit = true;
  const int size = std::clamp(widest->resolvedFontSize(), 0, kMaxTitleSize);
  // Fitting goes off again so that the fixed size set below holds.
  widest->resizeTextForBestFit = false;
  for (const auto& b : buttons) {
    if (b) b->SetFontSize(size);
  }
}

// Presses the bar the card shows at the moment, so a key or the autoplay takes the same path as a
// click on it. Hidden cards and indexes out of range are ignored.
void UpgradeManagerUI::PressCard(int index) {
  if (index < 0 || index >= kCards || !TakesInput()) return;
  UpgradeButton* b = buttons[static_cast<size_t>(index)].get();
  if (!b || !b->gameObject().activeSelf()) return;
  if (engine::Button* bar = b->VisibleBar()) bar->Press();
}

void UpgradeManagerUI::Update() {
  if (!TakesInput()) return;
  for (size_t i = 0; i < kCardKeys.size(); ++i) {
    if (engine::Input::GetKeyDown(kCardKeys[i])) {
      PressCard(static_cast<int>(i));
      // One card per frame: a press can change what the screen shows, and a second key would then
      // act on the new cards.
      return;
    }
  }
}
