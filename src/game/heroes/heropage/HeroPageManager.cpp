/*
 * Steers the hero page: which hero is in the centre, how the cards slide and what opens over them.
 * Show loads the heroes and finds the current one; arrows and swipes both end in Slide, which
 * picks the new hero, moves the holder and leaves UpdateUI to refill the cards. currentIndex and
 * currentCharacter must change together, because the side cards are counted from the index.
 * Changes to rings, talents and locks come back here to refresh the centre card.
 */
#include "game/heroes/heropage/HeroPageManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/base/input/MouseInfo.h"
#include "game/heroes/Character.h"
#include "game/heroes/HeroDataManager.h"
#include "game/heroes/heropage/HeroPageInventory.h"
#include "game/heroes/heropage/HeroPanel.h"
#include "game/heroes/heropage/PurchaseNewHero.h"
#include "game/heroes/talentpage/TalentPage.h"
#include "game/shell/audio/BaseAmbient.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/audio/BaseMusicManager.h"
#include "game/shell/ui/UIAnimator.h"

namespace Base {

// Tests the page object, not the manager's own, which stays active while the page is hidden.
bool HeroPageManager::IsOpen() const {
  const engine::CanvasGroup* g = page.get();
  return g && g->gameObject().activeSelf();
}

void HeroPageManager::Show() {
  HeroPageManager* m = inst.get();
  if (!m) return;
  if (engine::CanvasGroup* g = m->page.get()) UIAnimator::AnimateFullScreenIn(*g);
  BaseMusicManager::SwitchCastleOrArchive();
  BaseAmbient::SetAmbient(1);
  m->allCharacters = HeroDataManager::GetAllCharacters();
  m->currentCharacter = HeroDataManager::CurrentCharacter();
  auto at = std::find(m->allCharacters.begin(), m->allCharacters.end(), m->currentCharacter);
  // A current hero who is not in the list is replaced by the first one; with an empty list the
  // index is 0 and the hero is kept.
  m->currentIndex = at == m->allCharacters.end() ? 0 : static_cast<int>(at - m->allCharacters.begin());
  if (at == m->allCharacters.end() && !m->allCharacters.empty()) m->currentCharacter = m->allCharacters.front();
  // Dragging stays off until the page has closed; the callback in Close turns it on again.
  MouseInfo::canDragg = false;
  m->lastWasActive = false;
  if (engine::CanvasGroup* g = m->page.get()) g->gameObject().SetActive(true);
  m->UpdateUI();
}

void HeroPageManager::Close() {
  BaseAudioManager::PlayCloseSound();
  engine::Ref<HeroPageManager> self(this);
  // Runs once the page has faded out. Only the last step needs the manager, so music, ambience and
  // dragging are restored even if it is gone.
  auto done = [self] {
    BaseMusicManager::SwitchCastleOrArchive();
    BaseAmbient::SetAmbient(0);
    MouseInfo::canDragg = true;
    if (HeroPageManager* m = self.get(); m && m->page) m->page->gameObject().SetActive(false);
  };
  if (engine::CanvasGroup* g = page.get()) {
    UIAnimator::AnimateFullScreenOut(*g, done);
  } else {
    done();
  }
}

std::shared_ptr<Character> HeroPageManager::GetCharacter(int dif) const {
  if (allCharacters.empty()) return nullptr;
  const int n = static_cast<int>(allCharacters.size());
  // The remainder can be negative in C++. With 4 heroes, index 0 and dif -1: -1 % 4 is -1, adding
  // 4 gives 3, the last hero.
  return allCharacters[static_cast<size_t>(((currentIndex + dif) % n + n) % n)];
}

// The next hero waits on the right, so the cards have to move left, towards negative x.
void HeroPageManager::GoRight() { Slide(1, -kSlideDistance); }
void HeroPageManager::GoLeft() { Slide(-1, kSlideDistance); }

void HeroPageManager::Slide(int step, float toX) {
  // One slide at a time: the flag stays down until UpdateUI, so fast clicks can't skip cards in
  // mid-move.
  if (!canClick || allCharacters.empty()) return;
  canClick = false;
  // Adding the size first keeps a step of -1 from index 0 out of the negatives.
  currentIndex = static_cast<int>((currentIndex + step + static_cast<int>(allCharacters.size())) %
                                  static_cast<int>(allCharacters.size()));
  ChangeHero(allCharacters[static_cast<size_t>(currentIndex)]);
  engine::RectTransform* holder = panelParent.get();
  if (!holder) {
    UpdateUI();
    return;
  }
  engine::Ref<HeroPageManager> self(this);
  engine::Tweens::AnchorPosX(*holder, toX, kSlideSeconds).SetEase(engine::Ease::InOutSine).OnComplete([self] {
    if (HeroPageManager* m = self.get()) m->UpdateUI();
  });
}

void HeroPageManager::UpdateUI() {
  canClick = true;
  // The holder jumps back to the middle in the same call that refills the cards. The hero who slid
  // in is now on the centre card, so the jump doesn't show.
  if (engine::RectTransform* holder = panelParent.get()) holder->SetAnchoredPosition({0.0f, 0.0f});
  if (HeroPanel* p = panel.get()) p->SetData(currentCharacter);
  if (HeroPanel* p = right.get()) p->SetData(GetCharacter(1));
  if (HeroPanel* p = left.get()) p->SetData(GetCharacter(-1));
}

void HeroPageManager::ChangeHero(std::shared_ptr<Character> hero) {
  HeroPageManager* m = inst.get();
  if (!m || !hero) return;
  m->currentCharacter = hero;
  // A locked hero is only looked at; the last unlocked one keeps running.
  if (hero->saveData && hero->saveData->isUnlocked) HeroDataManager::SetCurrentCharacter(hero);
}

// Only the centre hero's rings can be changed from this page, so the side cards need no refresh.
void HeroPageManager::UpdateData() {
  if (HeroPanel* p = panel.get()) p->UpdateItems();
}

void HeroPageManager::UpdateExclamationMark() {
  HeroPageManager* m = inst.get();
  if (!m || !m->currentCharacter) return;
  if (HeroPanel* p = m->panel.get()) p->UpdateExclamationMark(*m->currentCharacter);
}

void HeroPageManager::ClickItemSlot(int index) {
  if (!currentCharacter || !currentCharacter->saveData || !currentCharacter->saveData->isUnlocked) return;
  if (HeroPageInventory* picker = heroPageInventory.get()) picker->Show(index, currentCharacter);
}

void HeroPageManager::ShowTalent() {
  if (!currentCharacter || !currentCharacter->saveData || !currentCharacter->saveData->isUnlocked) return;
  if (TalentPage* t = talentPage.get()) t->Show(currentCharacter);
}

void HeroPageManager::ClickPurchaseHero(std::shared_ptr<Character> hero) {
  HeroPageManager* m = inst.get();
  if (!m || !hero) return;
  PurchaseNewHero* dialog = m->purchaseNewHeroPage.get();
  if (!dialog) return;
  engine::Ref<HeroPageManager> self(m);
  dialog->Show(std::move(hero), [self] {
    if (HeroPageManager* p = self.get()) p->UnlockHeroAnimation();
  });
}

void HeroPageManager::UnlockHeroAnimation() {
  HeroPanel* p = panel.get();
  if (!p) return;
  engine::Ref<HeroPageManager> self(this);
  p->ShowUnlockAnimation([self] {
    if (HeroPageManager* m = self.get()) {
      // The unlocked hero runs next, as a swipe to it would have made it.
      ChangeHero(m->currentCharacter);
      m->UpdateUI();
    }
  });
}

// The picker, the talent tree and the unlock dialog cover the page; a swipe under the
// dialog would move the card the unlock is about to play on.
bool HeroPageManager::Covered() const {
  const TalentPage* t = talentPage.get();
  const HeroPageInventory* picker = heroPageInventory.get();
  const PurchaseNewHero* dialog = purchaseNewHeroPage.get();
  return (t && t->IsOpen()) || (picker && picker->IsOpen()) || (dialog && dialog->IsOpen());
}

void HeroPageManager::Update() {
  if (!IsOpen() || Covered()) {
    lastWasActive = false;
    return;
  }
  // The first uncovered frame is skipped, so a touch from opening the page or closing something
  // over it is not taken up in that frame.
  if (!lastWasActive) {
    lastWasActive = true;
    return;
  }
  if (engine::Input::touchCount() == 0) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    swipeStartPos = touch.position;
    return;
  }
  if (touch.phase != engine::TouchPhase::Ended) return;
  swipeEndPos = touch.position;
  const float dx = swipeEndPos.x - swipeStartPos.x, dy = swipeEndPos.y - swipeStartPos.y;
  // Compares squares, which saves the root. The whole length counts, but only dx picks the
  // direction: a move of (-30, 40) is 50 long and goes right. A purely vertical move does nothing.
  if (dx * dx + dy * dy < kSwipePixels * kSwipePixels) return;
  if (dx < 0.0f) {
    GoRight();
  } else if (dx > 0.0f) {
    GoLeft();
  }
}

}  // namespace Base
