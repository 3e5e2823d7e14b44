/*
 * Fills one hero card from a Character and plays the fade that opens a locked one. SetData stores
 * the hero first, because UpdateItems reads the stored one, then writes picture, level, spell,
 * rings and stats, and applies the locked look last so that it overrides what the earlier steps
 * showed. UpdateItems can also run alone to refresh rings and stats for the stored hero. Widget
 * references are checked for null before use, so a card built without some of them still fills the
 * rest.
 */
#include "game/heroes/heropage/HeroPanel.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/Character.h"
#include "game/heroes/ItemData.h"
#include "game/heroes/StaticItem.h"
#include "game/heroes/heropage/HeroPageManager.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/shell/ui/UIExtentions.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/SpellTypeData.h"

namespace Base {

namespace {

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// An empty path means the hero has no start spell. A failed load gives null too, so SetSpell
// treats both cases alike and blanks the spell area.
const SpellSkill* StartSpell(const Character& hero) {
  if (hero.startSpell.empty()) return nullptr;
  try {
    return engine::Resources::Load<SpellSkill>(hero.startSpell);
  } catch (const engine::AssetError&) {
    return nullptr;  // the card shows no spell; the asset's own error is logged
  }
}

// Null makes UpdateItems draw the ring frames as plain blocks instead of pictures.
const ItemData* Look() {
  try {
    return engine::Resources::Load<ItemData>("Items/ItemData");
  } catch (const engine::AssetError&) {
    return nullptr;
  }
}

}  // namespace

void HeroPanel::SetData(std::shared_ptr<Character> hero) {
  character = std::move(hero);
  // A null hero is stored, but the card keeps showing its previous content; UpdateItems then does
  // nothing until a hero is set again.
  if (!character) return;
  const Character& h = *character;
  if (engine::Image* pic = heroSprite.get()) pic->sprite = h.characterSprite;
  SetSpell(h);
  if (engine::Text* t = heroName.get()) t->text = h.name();
  if (engine::Text* t = level.get()) t->text = "Level: " + std::to_string(h.Level());
  float width = kBarWidth;
  if (h.IsMaxLevel()) {
    Show(xpAmount ? &xpAmount->gameObject() : nullptr, false);
    Show(maxLevelText.get(), true);
  } else {
    const float need = h.ExperienceToLevelUp();
    // The check on need avoids a division by zero and leaves the bar empty; at the maximum level
    // the full width from above stays. With 30 of 120 experience the width is 0.25 * 370 = 92.5.
    width = need > 0.0f ? std::clamp(h.Experience() / need, 0.0f, 1.0f) * kBarWidth : 0.0f;
    Show(maxLevelText.get(), false);
    if (engine::Text* t = xpAmount.get()) {
      // The same card may have shown a hero at the maximum level before, which hid this text.
      t->gameObject().SetActive(true);
      t->text = UIExtentions::TEMPToResourceText(h.Experience()) + "/" + UIExtentions::TEMPToResourceText(need);
    }
  }
  if (engine::RectTransform* bar = maskRect.get()) {
    bar->SetSizeDelta({width, kBarHeight});
    // Moves the bar left by half of the width it lost, so with a centred pivot its left edge stays
    // put. For a width of 92.5 x is -138.75, and the left edge is at -185, as it is for the full
    // bar.
    bar->SetAnchoredPosition({(width - kBarWidth) * 0.5f, bar->anchoredPosition().y});
  }
  UpdateExclamationMark(h);
  UpdateItems();
  const bool unlocked = h.saveData && h.saveData->isUnlocked;
  if (engine::CanvasGroup* g = grayIfLocked.get()) {
    g->interactable = unlocked;
    g->SetAlpha(unlocked ? 1.0f : kLockedAlpha);
  }
  Show(lockedGroup.get(), !unlocked);
  Show(unlockAnimationLock.get(), false);
  // Must come after UpdateItems, which may just have turned the ring marks on. The button is
  // switched on again here because ShowUnlockAnimation hides it.
  if (!unlocked) {
    Show(baseLock.get(), true);
    Show(baseButton.get(), true);
    for (auto& mark : exclamationMarks) Show(mark.get(), false);
  }
}

void HeroPanel::SetSpell(const Character& hero) {
  const SpellSkill* spell = StartSpell(hero);
  if (engine::Image* i = spellIcon.get()) i->sprite = spell ? spell->Data().Icon() : std::string();
  if (engine::Text* t = spellName.get()) t->text = spell ? spell->name() : std::string();
  for (size_t i = 0; i < typeTexts.size(); ++i) {
    // A spell with fewer than two types leaves the later slots null, which clears their text and
    // pictures and hides their bars. Nothing from the previous hero remains.
    const SpellTypeData* type = spell && i < spell->Data().types.size() ? spell->Data().types[i].get() : nullptr;
    if (engine::Text* t = typeTexts[i].get()) t->text = type ? type->name() : std::string();
    if (engine::Image* b = typeBars[i].get()) {
      b->sprite = type ? type->bar : std::string();
      b->gameObject().SetActive(type != nullptr);
    }
    if (engine::Image* b = typeBorders[i].get()) b->sprite = type ? type->spellFrame : std::string();
  }
}

void HeroPanel::UpdateExclamationMark(const Character& hero) {
  // Shown while talent points are left to spend: 5 points with 3 talents picked shows the mark, 5
  // with 5 hides it.
  Show(talentExclamationMark.get(), hero.TotalTalentPoints() > hero.GetNumberOfPickedTalents());
}

void HeroPanel::UpdateItems() {
  if (!character) return;
  const Character& h = *character;
  const ItemData* look = Look();
  const bool anyRing = !InventoryManager::AllAcquiredItems().empty();
  for (size_t i = 0; i < ringIcons.size(); ++i) {
    // Null when the hero has no save data or fewer slots than the card; such a slot is drawn as
    // empty.
    const std::optional<Item>* worn =
        h.saveData && i < h.saveData->equipedItems.size() ? &h.saveData->equipedItems[i] : nullptr;
    const bool has = worn && worn->has_value();
    // EquipItem takes a ring out of the acquired list, so a ring found there is one that can still
    // be put on.
    Show(exclamationMarks[i].get(), !has && anyRing);
    if (engine::Image* frame = ringBorders[i].get()) {
      const int tier = has ? (*worn)->tier : -1;
      // Frame pictures are shifted by one against tiers: index 0 is the empty slot (tier -1) and
      // tier 0 uses index 1. The colours below have no entry for an empty slot and are indexed by
      // the tier itself.
      const bool drawn = look && tier + 1 < static_cast<int>(look->borders.size()) &&
                         !look->borders[static_cast<size_t>(tier + 1)].empty();
      frame->sprite = drawn ? look->borders[static_cast<size_t>(tier + 1)] : std::string();
      // Without frame pictures the frame is a block in the tier's colour.
      engine::Color tint(0.30f, 0.27f, 0.25f, 1.0f);
      if (has && look && tier >= 0 && tier < static_cast<int>(look->colors.size())) {
        tint = look->colors[static_cast<size_t>(tier)];
      }
      frame->color = drawn ? engine::Color::white() : tint;
    }
    if (engine::Image* icon = ringIcons[i].get()) {
      icon->gameObject().SetActive(has);
      if (has) icon->sprite = (*worn)->GetSprite(0);
    }
    if (engine::Text* title = ringTitles[i].get()) {
      const StaticItem* type = has ? AllItems::GetItem((*worn)->StaticId) : nullptr;
      title->text = type ? type->name() : std::string();
    }
  }
  for (int s = 0; s < kStats; ++s) {
    engine::GameObject* stat = statsObj[static_cast<size_t>(s)].get();
    if (!stat) continue;
    const float m = h.GetStat(static_cast<ItemStatTypes>(s));
    // Stats are multipliers, and exactly 1 means no change, so that row is hidden.
    stat->SetActive(m != 1.0f);
    if (m == 1.0f || stat->transform().childCount() == 0) continue;
    // The text is expected on the first child of the stat object; without one the row shows but
    // its label is not written.
    if (auto* label = stat->transform().GetChild(0)->gameObject().GetComponent<engine::Text>()) ToPercent(*label, m);
  }
}

// A multiplier of 1.125 gives +12.5% and 0.875 gives -12.5%. UpdateItems filters out exactly 1,
// which would otherwise land in the red branch.
void HeroPanel::ToPercent(engine::Text& label, float m) const {
  if (m > 1.0f) {
    label.text = "+" + UIExtentions::OneDecimal((m - 1.0f) * 100.0f) + "%";
    label.color = green;
  } else {
    label.text = "-" + UIExtentions::OneDecimal((1.0f - m) * 100.0f) + "%";
    label.color = red;
  }
}

void HeroPanel::UnlockHero() { HeroPageManager::ClickPurchaseHero(character); }

// Fades the card from its current alpha, kLockedAlpha after SetData on a locked hero, to full.
// Only the alpha changes; interactable stays as SetData left it. Without a canvas group there is
// nothing to fade, and the callback runs before this method returns.
void HeroPanel::ShowUnlockAnimation(std::function<void()> callback) {
  Show(unlockAnimationLock.get(), true);
  Show(baseButton.get(), false);
  engine::CanvasGroup* g = grayIfLocked.get();
  engine::Ref<HeroPanel> self(this);
  auto done = [self, callback = std::move(callback)] {
    // The card may be gone when the fade ends, so it is reached through a Ref; the callback runs
    // either way.
    if (HeroPanel* p = self.get()) {
      Show(p->lockedGroup.get(), false);
      Show(p->unlockAnimationLock.get(), false);
    }
    if (callback) callback();
  };
  if (!g) {
    done();
    return;
  }
  engine::Tweens::Fade(*g, 1.0f, kUnlockSeconds).OnComplete(std::move(done));
}

}  // namespace Base
