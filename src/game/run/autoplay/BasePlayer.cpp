/*
 * Plays the base camp's menus one move at a time: each Step runs the move list in order and stops
 * at the first move that reports true. The moves here open chests, combine rings and dress the
 * current hero; those from CampMoves and ResearchMoves follow them in the list. They work through
 * the page managers' own calls, and an action worth recording is reported to the player with Did.
 */
#include "game/run/autoplay/BasePlayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/heroes/chests/ChestPageManager.h"
#include "game/heroes/chests/ChestPageScreens.h"
#include "game/heroes/Character.h"
#include "game/heroes/HeroDataManager.h"
#include "game/heroes/combine/RingCombineManager.h"
#include "game/heroes/heropage/HeroPageInventory.h"
#include "game/heroes/heropage/HeroPageManager.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/talentpage/TalentPage.h"
#include "game/base/research/tree/MageTowerManager.h"
#include "game/shell/save/DataPersistanceManager.h"

namespace RunSimulation {

namespace {

bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// The first three rings of one type and tier that can be combined, in inventory order.
std::vector<Item> ThreeOfAKind() {
  const std::vector<Item>& items = InventoryManager::AllAcquiredItems();
  for (size_t i = 0; i < items.size(); ++i) {
    // A ring of the top tier is skipped. With a kTierCount of 5, tiers 0 to 3 could start a set
    // and tier 4 could not.
    if (items[i].tier >= Item::kTierCount - 1) continue;
    std::vector<Item> same{items[i]};
    for (size_t j = i + 1; j < items.size() && same.size() < 3; ++j) {
      // For rings A0, B0, A0, A1, A0 (type and tier) the set is the first, third and fifth.
      if (items[j].StaticId == items[i].StaticId && items[j].tier == items[i].tier) same.push_back(items[j]);
    }
    if (same.size() == 3) return same;
  }
  return {};
}

// Advances the chest page by at most one action per call, reading from the page how far it has
// got. While the page is up with its open screen present it returns true, even when it only waits,
// which keeps Step from running later moves over it.
bool PlayChests(BasePlayer& player) {
  ChestPageManager* chests = ChestPageManager::inst.get();
  if (!chests) return false;
  ChestPageManager& page = *chests;
  if (!Active(page.all)) {
    if (!Active(page.button)) return false;
    page.Show();
    player.Did("open the chests");
    return true;
  }
  if (page.loot && page.loot->gameObject().activeSelf()) {
    page.HardClose();
    return true;
  }
  ChestPageOpeScreen* screen = page.openScreen.get();
  if (!screen) return false;
  if (Active(screen->openButtons)) {
    screen->StartOpening(false);
  } else if (screen->opened() && screen->skipState == 1) {
    screen->ClickToSkip();
  }
  return true;  // falling, opening, revealing or sliding away: wait
}

// The first enabled, unpicked talent in tree order; none without free points.
CharacterTalent* NextPick(const Base::TalentPage& tree, const Character& hero) {
  // Checked before the tree is searched, since a button may still read as Enabled.
  if (hero.GetFreeTalentPoints() <= 0) return nullptr;
  for (int tier = 0; tier < Base::TalentPage::kTiers; ++tier) {
    for (int col = 0; col < Base::TalentPage::kColumns; ++col) {
      Base::TalentButton* b = tree.ButtonAt(tier, col);
      if (b && b->CurrentState() == Base::TalentButton::State::Enabled) return b->Talent();
    }
  }
  return nullptr;
}

// The best unworn ring: the highest tier, the first in inventory order among equals.
const Item* BestRing() {
  const Item* best = nullptr;
  for (const Item& ring : InventoryManager::AllAcquiredItems()) {
    // The strict comparison keeps the earlier ring on a tie: tiers 1, 3, 3 give the second ring.
    if (!best || ring.tier > best->tier) best = &ring;
  }
  return best;
}

bool HasEmptySlot(const Character& hero) {
  if (!hero.saveData) return false;
  for (const auto& worn : hero.saveData->equipedItems) {
    if (!worn) return true;
  }
  return false;
}

// The hero of the next runs spends its free talent points and fills its empty ring slots,
// all through the hero page, in one frame.
bool PlayHero(BasePlayer& player) {
  Base::HeroPageManager* heroes = Base::HeroPageManager::inst.get();
  if (!heroes) return false;
  Base::HeroPageManager& page = *heroes;
  std::shared_ptr<Character> hero = Base::HeroDataManager::CurrentCharacter();
  Base::TalentPage* tree = page.talentPage.get();
  Base::HeroPageInventory* picker = page.heroPageInventory.get();
  if (!hero || !hero->saveData || !hero->saveData->isUnlocked || !tree || !picker) return false;
  // Every talent of a tree can be reached, so an unpicked one means a pick is open.
  int talents = 0;
  for (int tier = 0; tier < Character::kTalentRows; ++tier) {
    for (int col = 0; col < Character::kTalentCols; ++col) talents += hero->GetTalent(tier, col) ? 1 : 0;
  }
  // Free points alone are not enough: a hero with 2 points left and every talent picked would
  // otherwise have its page opened for nothing at each step.
  const bool picksLeft = hero->GetFreeTalentPoints() > 0 && hero->GetNumberOfPickedTalents() < talents;
  if (!picksLeft && !(HasEmptySlot(*hero) && BestRing())) return false;
  bool acted = false;
  Base::HeroPageManager::Show();
  page.ShowTalent();
  // The tree is searched afresh after each pick, as a pick can spend points and enable others. The
  // loop ends only when NextPick finds nothing, so it relies on each click changing the points or
  // the button states.
  while (CharacterTalent* pick = NextPick(*tree, *hero)) {
    tree->ShowTalentInfo(*pick);
    tree->info->OnClick();
    player.Did("pick a talent");
    acted = true;
  }
  tree->Close();
  for (size_t slot = 0; slot < hero->saveData->equipedItems.size(); ++slot) {
    const Item* best = BestRing();
    if (!best || hero->saveData->equipedItems[slot]) continue;
    // A copy, because BestRing points into the inventory's list, which equipping may change before
    // the name is read.
    const Item ring = *best;
    page.ClickItemSlot(static_cast<int>(slot));
    picker->EquipItem(ring);
    player.Did("wear " + ring.GetName());
    acted = true;
  }
  page.Close();
  return acted;
}

bool CombineRings(BasePlayer& player) {
  RingCombineManager* combiner = RingCombineManager::inst.get();
  // These are copies too, so the name is still readable after the combining.
  const std::vector<Item> three = combiner ? ThreeOfAKind() : std::vector<Item>{};
  if (three.empty()) return false;
  RingCombineManager::Show();
  for (int slot = 0; slot < RingCombineManager::kInputs; ++slot) combiner->SelectRing(three[static_cast<size_t>(slot)], slot);
  combiner->ClickButton();
  combiner->HideAcquriedItem();
  combiner->Close();
  player.Did("combine three " + three.front().GetName());
  return true;
}

}  // namespace

// List order is priority: combining comes before PlayHero, so three equal rings are merged before
// one of them can be worn.
BasePlayer::BasePlayer() : moves_{PlayChests, CombineRings, PlayHero} {
  for (Move& m : CampMoves()) moves_.push_back(std::move(m));
  for (Move& m : ResearchMoves()) moves_.push_back(std::move(m));
}

bool BasePlayer::Ready() {
  const Base::DataPersistanceManager* orchestrator = Base::DataPersistanceManager::instance.get();
  const Base::MageTowerManager* tree = Base::MageTowerManager::inst.get();
  return (orchestrator && orchestrator->hasInitialized()) || (tree && tree->HasCarrier());
}

// True means a move acted or is waiting for a screen; false means no move had anything to do.
bool BasePlayer::Step() {
  for (const Move& move : moves_) {
    if (move(*this)) return true;
  }
  return false;
}

}  // namespace RunSimulation
