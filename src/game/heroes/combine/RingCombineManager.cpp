/*
 * Runs the screen that turns three rings into one. ClickIcon opens the picker for an input slot
 * and SelectRing takes the chosen ring; the third one fills the preview slot and reveals the
 * combine button. ClickButton then makes the ring, shows it in the pop-up, trades it for the
 * inputs in the inventory and empties the slots. All of this shares itemsInSlots, which is keyed
 * by slot index, so its size tells how many inputs are filled.
 */
#include "game/heroes/combine/RingCombineManager.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/heroes/ItemData.h"
#include "game/heroes/ItemStatTypes.h"
#include "game/heroes/StaticItem.h"
#include "game/heroes/combine/CombineInventory.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/shell/ui/UIExtentions.h"

namespace {

// Turns a failed load into null, so callers must test the result and bring their own fallback.
const ItemData* Look() {
  try {
    return engine::Resources::Load<ItemData>("Items/ItemData");
  } catch (const engine::AssetError&) {
    return nullptr;  // plain colours; the asset's own error is already logged
  }
}

// A tier outside the colour table gives white, so SetCombinedItem may pass the next tier without
// checking that it exists.
engine::Color TierColor(int tier) {
  const ItemData* look = Look();
  if (!look || tier < 0 || tier >= static_cast<int>(look->colors.size())) return engine::Color::white();
  return look->colors[static_cast<size_t>(tier)];
}

}  // namespace

void RingCombineManager::Awake() {
  Published::Awake();
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  if (const ItemData* look = Look()) {
    // The effect colours count only if there is exactly one per tier; otherwise the glow takes the
    // ring colours.
    const auto& from = look->effectColors.size() == Item::kTierCount ? look->effectColors : look->colors;
    // Bounded by both lists, so a short table leaves the remaining entries as they were.
    for (size_t i = 0; i < effectColors.size() && i < from.size(); ++i) effectColors[i] = from[i];
  }
}

bool RingCombineManager::IsOpen() const {
  const engine::GameObject* screen = all.get();
  return screen && screen->activeSelf();
}

// Starts each visit from empty slots and hides the pop-up that an earlier combine may have left
// up. Does nothing while no manager is published.
void RingCombineManager::Show() {
  RingCombineManager* m = inst.get();
  if (!m) return;
  m->itemsInSlots.clear();
  if (CombineInventory* picker = m->inventory.get()) picker->sorter.itemOnTop.reset();
  for (int s = 0; s < kSlots; ++s) m->ClearSlot(s);
  m->HideAcquriedItem();
  if (engine::GameObject* screen = m->all.get()) screen->SetActive(true);
}

// Leaving midway costs no rings: SelectRing only copies them into itemsInSlots, and the inventory
// is not touched before ClickButton. Resetting the filter drops the limit set by the first ring
// chosen.
void RingCombineManager::Close() {
  if (engine::GameObject* screen = all.get()) screen->SetActive(false);
  if (CombineInventory* picker = inventory.get()) {
    picker->Close();
    picker->ResetFilter();
  }
  ResetUI();
}

// Puts back only the look of a slot; callers clear itemsInSlots themselves. The slot must be from
// 0 to kSlots - 1, as it indexes the arrays directly.
void RingCombineManager::ClearSlot(int slot) {
  const size_t s = static_cast<size_t>(slot);
  if (engine::Image* i = icons[s].get()) i->gameObject().SetActive(false);
  if (engine::GameObject* h = hints[s].get()) h->SetActive(true);
  Frame(slot, -1);
  if (engine::GameObject* e = effects[s].get()) e->SetActive(false);
}

// The slot's frame: the tier's outline, or the empty outline for -1. Without outline
// pictures the frame is a block in the tier's colour.
void RingCombineManager::Frame(int slot, int tier) {
  engine::Image* b = borders[static_cast<size_t>(slot)].get();
  if (!b) return;
  const ItemData* look = Look();
  if (tier < 0) {
    b->sprite = look ? look->noBorderOutline : std::string();
    // White leaves an outline picture its own colours; with no picture the block itself needs the
    // dark tone.
    b->color = b->sprite.empty() ? engine::Color(0.30f, 0.27f, 0.25f, 1.0f) : engine::Color::white();
    return;
  }
  // Negative tiers have returned above, so the index cast holds. An empty name counts as no
  // picture.
  const bool framed = look && tier < static_cast<int>(look->bordersOutline.size()) &&
                      !look->bordersOutline[static_cast<size_t>(tier)].empty();
  b->sprite = framed ? look->bordersOutline[static_cast<size_t>(tier)] : std::string();
  b->color = framed ? engine::Color::white() : TierColor(tier);
}

void RingCombineManager::ShowIcon(int slot, const std::string& sprite) {
  const size_t s = static_cast<size_t>(slot);
  if (engine::Image* i = icons[s].get()) {
    i->sprite = sprite;
    i->gameObject().SetActive(true);
  }
  if (engine::GameObject* h = hints[s].get()) h->SetActive(false);
}

void RingCombineManager::ClickIcon(int index) {
  // Only slots 0 to 2 take a ring; slot 3 is the preview and must not open the picker.
  if (index < 0 || index >= kInputs) return;
  if (CombineInventory* picker = inventory.get()) picker->Show(index);
}

// Choosing again for a filled slot overwrites its entry, so the size stays the same and the checks
// below run again for the new ring.
void RingCombineManager::SelectRing(const Item& ring, int index) {
  if (index < 0 || index >= kInputs) return;
  const size_t s = static_cast<size_t>(index);
  PlaySound(1);
  ShowIcon(index, ring.GetSprite(0));
  Frame(index, ring.tier);
  itemsInSlots[index] = ring;
  if (engine::GameObject* e = effects[s].get()) {
    e->SetActive(true);
    if (auto* glow = e->GetComponent<engine::Image>(); glow && ring.tier >= 0 && ring.tier < Item::kTierCount) {
      glow->color = effectColors[static_cast<size_t>(ring.tier)];
    }
  }
  // The first ring becomes the picker's filter item. Replacing it while it is still alone sets the
  // filter anew.
  if (itemsInSlots.size() == 1) {
    if (CombineInventory* picker = inventory.get()) picker->SetFilterItem(ring);
  }
  // Also runs when one of three rings is swapped for another, which keeps the preview in step with
  // the inputs.
  if (itemsInSlots.size() == static_cast<size_t>(kInputs)) {
    SetCombinedItem();
    if (engine::GameObject* e = effects[kInputs].get()) e->SetActive(true);
    if (engine::Text* t = rewardText.get()) t->gameObject().SetActive(true);
    if (engine::GameObject* b = combineButton.get()) b->SetActive(true);
  }
}

// Previews the result without making it. The tier comes from slot 0 alone, so the inputs are
// expected to share one.
void RingCombineManager::SetCombinedItem() {
  if (itemsInSlots.size() < static_cast<size_t>(kInputs)) return;
  const Item& r0 = itemsInSlots.at(0);
  const int next = r0.tier + 1;
  const bool same = itemsInSlots.at(1).StaticId == r0.StaticId && itemsInSlots.at(2).StaticId == r0.StaticId;
  const ::StaticItem* type = r0.StaticItem();
  ShowIcon(kInputs, same ? r0.GetSprite(1) : randomRingSprite);
  if (engine::Text* t = rewardText.get()) {
    // For mixed types the result is drawn only in ClickButton, so there is no name to show yet.
    t->text = same && type ? type->name() : std::string(kUnknownResult);
    t->color = TierColor(next);
  }
  if (engine::GameObject* e = effects[kInputs].get()) {
    if (auto* glow = e->GetComponent<engine::Image>(); glow && next < Item::kTierCount) {
      glow->color = effectColors[static_cast<size_t>(next)];
    }
  }
  // A next tier past the last one gets the empty outline.
  Frame(kInputs, next < Item::kTierCount ? next : -1);
}

Item RingCombineManager::Combine(const Item& r0, const Item& r1, const Item& r2) {
  Item made;
  if (r1.StaticId == r0.StaticId && r2.StaticId == r0.StaticId) {
    // Shares of 0.6, 0.7 and 0.8 average to 0.7, and the second share becomes 0.3. Taking it as
    // the remainder keeps the sum at 1.
    const float first = (r0.amountDistributions[0] + r1.amountDistributions[0] + r2.amountDistributions[0]) / 3.0f;
    made = Item(r0.StaticId, 0, {first, 1.0f - first});
  } else {
    made = Item::Random();
  }
  // Set after both branches, so a random ring also ends one tier above the first input. The caller
  // must refuse top-tier inputs, as there is no limit here.
  made.tier = r0.tier + 1;
  return made;
}

void RingCombineManager::ClickButton() {
  if (itemsInSlots.size() < static_cast<size_t>(kInputs)) return;
  // A separate list, because ResetUI clears the map and RemoveItems takes the three together.
  const std::vector<Item> inputs{itemsInSlots.at(0), itemsInSlots.at(1), itemsInSlots.at(2)};
  // The picker never offers a Legendary ring; a top-tier ring that got here anyway stays.
  if (inputs[0].tier + 1 >= Item::kTierCount) return;
  const bool same = inputs[1].StaticId == inputs[0].StaticId && inputs[2].StaticId == inputs[0].StaticId;
  PlaySound(same ? 2 : 3);
  // Made once and then both shown and gained; a second call on mixed rings could draw a different
  // one.
  const Item made = Combine(inputs[0], inputs[1], inputs[2]);
  ShowNewItem(made);
  InventoryManager::GainItems(made);
  InventoryManager::RemoveItems(inputs);
  if (CombineInventory* picker = inventory.get()) picker->ResetFilter();
  ResetUI();
}

void RingCombineManager::ShowNewItem(const Item& ring) {
  engine::GameObject* popup = acquiredItem.get();
  if (!popup) return;
  popup->SetActive(true);
  if (engine::Text* t = titel.get()) {
    t->text = ring.GetName();
    t->color = TierColor(ring.tier);
  }
  // Values and types are read by the same index, so both need an entry for each of the two stat
  // lines.
  const auto values = ring.GetStats();
  const auto types = ring.GetStatTypes();
  for (size_t i = 0; i < stats.size(); ++i) {
    if (engine::Text* line = stats[i].get()) {
      line->text = "+" + ToPercent(values[i]) + "   " + std::string(NameConverter::GetItemStatTypeName(types[i]));
    }
  }
  if (engine::Image* b = border.get()) {
    const ItemData* look = Look();
    const bool framed = look && ring.tier >= 0 && ring.tier < static_cast<int>(look->bordersOutline.size()) &&
                        !look->bordersOutline[static_cast<size_t>(ring.tier)].empty();
    b->sprite = framed ? look->bordersOutline[static_cast<size_t>(ring.tier)] : std::string();
    b->color = framed ? engine::Color::white() : TierColor(ring.tier);
  }
  if (engine::Image* i = icon.get()) i->sprite = ring.GetSprite(0);
  engine::CanvasGroup* ig = iconGroup.get();
  engine::CanvasGroup* bg = backgroundGroup.get();
  // The background stays invisible until the icon has finished growing, when the callback below
  // fades it in.
  if (bg) bg->SetAlpha(0.0f);
  if (!ig) return;
  ig->SetAlpha(0.0f);
  ig->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  engine::Tweens::Fade(*ig, 1.0f, 0.5f).SetUnscaled(true);
  // Held as a Ref because the group may be gone by the time the scale ends; the callback tests it
  // again.
  engine::Ref<engine::CanvasGroup> back(bg);
  engine::Tweens::Scale(ig->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetUnscaled(true).OnComplete([back] {
    if (engine::CanvasGroup* b = back.get()) engine::Tweens::Fade(*b, 1.0f, 0.5f).SetUnscaled(true);
  });
}

void RingCombineManager::HideAcquriedItem() {
  if (engine::GameObject* popup = acquiredItem.get()) popup->SetActive(false);
}

// Leaves the pop-up alone, which lets ClickButton call this while the new ring is still on show.
void RingCombineManager::ResetUI() {
  itemsInSlots.clear();
  if (engine::GameObject* b = combineButton.get()) b->SetActive(false);
  for (int s = 0; s < kSlots; ++s) ClearSlot(s);
  if (engine::Text* t = rewardText.get()) t->text.clear();
}

void RingCombineManager::PlaySound(int i) {
  RingCombineManager* m = inst.get();
  engine::AudioSource* source = m ? m->audioSource.get() : nullptr;
  if (!source) return;
  if (i >= 0 && i < static_cast<int>(m->clips.size())) source->SetClip(m->clips[static_cast<size_t>(i)]);
  source->Play();
}

// Takes a fraction: 0.125 is passed on as 12.5 before the sign is added.
std::string RingCombineManager::ToPercent(float value) { return UIExtentions::OneDecimal(value * 100.0f) + "%"; }
