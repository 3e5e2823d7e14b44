/*
 * Runs the talent tree of one hero and its detail panel. Show builds the buttons from the hero's
 * talents, then UpdateStates replays the picks from the top tier down, each one enabling buttons
 * in the tier below. A tap goes from the button to ShowTalentInfo, and the panel's pick button
 * activates the talent, whose listener leads back to OnTalentActive. The buttons, the row counts
 * and buttonDict describe the same tree, so ClearTrash must run before CreateTalents builds
 * another.
 */
#include "game/heroes/talentpage/TalentPage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/resources/ResourceManager.h"
#include "game/heroes/Character.h"
#include "game/heroes/CharacterTalent.h"
#include "game/shell/ui/UIAnimator.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

// --- detail panel ---------------------------------------------------------------------------

int TalentInfo::NameFontSize(const std::string& name) {
  // Both limits are exclusive: 15 gives 40, 16 and 30 give 30, 31 gives 22. size() counts bytes,
  // so a multi-byte letter counts more than once.
  if (name.size() > 30) return 22;
  if (name.size() < 16) return 40;
  return 30;
}

void TalentInfo::Show(CharacterTalent& t, TalentButton::State state, bool canClick) {
  talent = &t;
  // Marks this showing, so that the end of an earlier slide-out can tell it is out of date.
  ++shown_;
  gameObject().SetActive(true);
  if (engine::CanvasGroup* g = canvasGroup.get()) UIAnimator::AnimateUIIn(*g, startPos.y);
  if (engine::Image* i = icon.get()) {
    i->sprite = t.icon;
    i->gameObject().SetActive(!t.icon.empty());
  }
  const std::string name = t.Name();
  if (engine::Text* n = talentName.get()) {
    n->text = name;
    n->fontSize = NameFontSize(name);
  }
  if (engine::Text* d = talentDescription.get()) d->text = t.Effect();
  if (engine::GameObject* b = button.get()) b->SetActive(canClick && state == TalentButton::State::Enabled);
}

// The pick comes first because the unspent text counts active talents; the other way round it
// would still show the old number.
void TalentInfo::OnClick() {
  if (talent) talent->SetActive(true, false);
  if (TalentPage* p = page.get(); p && p->currentCharacter) p->UpdateUnspentTalentPointsText(*p->currentCharacter);
  Close();
}

void TalentInfo::Close() {
  engine::CanvasGroup* g = canvasGroup.get();
  // With no canvas group, or with the panel already hidden, there is nothing to animate and it is
  // switched off directly.
  if (!g || !gameObject().activeSelf()) {
    gameObject().SetActive(false);
    return;
  }
  // A talent tapped while the panel slides out keeps it open.
  engine::Ref<TalentInfo> self(this);
  UIAnimator::AnimateUIOut(*g, startPos.y, [self, shown = shown_] {
    if (TalentInfo* i = self.get(); i && i->shown_ == shown) i->gameObject().SetActive(false);
  });
}

void TalentInfo::SetStartPosition() { startPos = engine::RectTransform::Of(gameObject()).anchoredPosition(); }

// --- the tree -------------------------------------------------------------------------------

bool TalentPage::IsOpen() const { return gameObject().activeSelf(); }

TalentButton* TalentPage::ButtonAt(int tier, int index) const {
  if (tier < 0 || tier >= kTiers || index < 0 || index >= kColumns) return nullptr;
  return sortedTalents[static_cast<size_t>(tier)][static_cast<size_t>(index)].get();
}

void TalentPage::Show(std::shared_ptr<Character> hero) {
  if (!hero) return;
  // currentCharacter still holds the previous hero here, which keeps that hero alive while its
  // talents lose their listeners.
  ClearTrash();
  gameObject().SetActive(true);
  if (engine::CanvasGroup* g = canvasGroup.get()) UIAnimator::AnimateFullScreenIn(*g);
  if (TalentInfo* i = info.get()) i->gameObject().SetActive(false);
  CreateTalents(*hero);
  currentCharacter = std::move(hero);
  if (engine::Text* n = heroName.get()) n->text = currentCharacter->name();
  UpdateUnspentTalentPointsText(*currentCharacter);
  UpdateStates();
}

// Picks are shown active only while the hero has points for them, in tree order, so a hero
// that lost a point (the Ryokan torn down) shows its last pick open again.
void TalentPage::UpdateStates() {
  if (!currentCharacter) return;
  const int total = currentCharacter->TotalTalentPoints();
  int spent = 0;
  for (int tier = 0; tier < kTiers; ++tier) {
    for (int col = 0; col < kColumns; ++col) {
      // With 2 points and picks in tiers 0, 1 and 2, the first two calls return 1 each and the
      // third gets hasPoints false: that talent stays enabled, as the tier 1 pick left it, and is
      // not lit.
      if (TalentButton* b = ButtonAt(tier, col)) spent += b->UpdateState(tier, total - spent > 0);
    }
  }
}

// Works in two passes, because GetArrowState looks at the count of the tier below: every row must
// be counted before the first button gets its arrows.
void TalentPage::CreateTalents(Character& hero) {
  sortedTalents = {};
  rowAmounts = {};
  for (int tier = 0; tier < kTiers; ++tier) {
    engine::GameObject& row = MakeRow(tier);
    for (int col = 0; col < kColumns; ++col) {
      if (!hero.GetTalent(tier, col)) continue;
      ++rowAmounts[static_cast<size_t>(tier)];
      TalentButton& b = MakeButton(row, col);
      sortedTalents[static_cast<size_t>(tier)][static_cast<size_t>(col)] = &b;
      buttonDict[hero.GetTalent(tier, col)] = &b;
      trashBin.emplace_back(&b.gameObject());
    }
    // The first tier without talents ends the tree. Its row is not in trashBin yet, so it is
    // destroyed here, and the later counts stay 0.
    if (rowAmounts[static_cast<size_t>(tier)] == 0) {
      engine::Destroy(row);
      break;
    }
    trashBin.emplace_back(&row);
  }
  engine::Ref<TalentPage> self(this);
  for (int tier = 0; tier < kTiers; ++tier) {
    for (int col = 0; col < kColumns; ++col) {
      TalentButton* b = ButtonAt(tier, col);
      if (!b) continue;
      b->Init(
          *hero.GetTalent(tier, col),
          [self](CharacterTalent& t) {
            if (TalentPage* p = self.get()) p->ShowTalentInfo(t);
          },
          [self](CharacterTalent& t) {
            if (TalentPage* p = self.get()) p->OnTalentActive(t);
          },
          GetArrowState(tier, col));
    }
  }
}

// The arrows follow from the sizes of this tier and the next. Two talents above a single one point
// inwards, index 0 to the right and the other to the left; a single talent points at both or all
// three below it; the remaining cases point straight down.
TalentButton::ArrowState TalentPage::GetArrowState(int tier, int index) const {
  using A = TalentButton::ArrowState;
  if (tier < 0 || tier + 1 >= kTiers) return A::None;
  const int c = rowAmounts[static_cast<size_t>(tier)];
  const int n = rowAmounts[static_cast<size_t>(tier + 1)];
  if (n == 0) return A::None;
  if (c == 2) {
    if (n == 1) return index == 0 ? A::Right : A::Left;
    return A::Down;
  }
  if (c == 1) {
    if (n == 2) return A::LeftAndRight;
    if (n == 3) return A::All;
    return A::Down;
  }
  return A::Down;
}

void TalentPage::OnTalentActive(CharacterTalent& talent) {
  const int t = talent.tier;
  if (t < 0 || t + 1 >= kTiers) return;
  const int n = rowAmounts[static_cast<size_t>(t + 1)];
  if (n == 0) return;
  // A lone talent opens the whole next tier. Otherwise a pick opens the talent in its own column,
  // or column 1 when the next tier has just one talent. This must agree with the arrows
  // GetArrowState chooses.
  if (rowAmounts[static_cast<size_t>(t)] == 1) {
    SetAllEnabledNextTier(t);
    return;
  }
  if (TalentButton* b = ButtonAt(t + 1, n == 1 ? 1 : talent.index)) b->SetState(TalentButton::State::Enabled);
}

void TalentPage::SetAllEnabledNextTier(int tier) {
  for (int col = 0; col < kColumns; ++col) {
    if (TalentButton* b = ButtonAt(tier + 1, col)) b->SetState(TalentButton::State::Enabled);
  }
}

void TalentPage::ShowTalentInfo(CharacterTalent& talent) {
  TalentInfo* i = info.get();
  if (!i) return;
  // A talent without a button counts as disabled, so the panel describes it but offers no pick.
  auto it = buttonDict.find(&talent);
  const TalentButton::State state = it != buttonDict.end() && it->second ? it->second->CurrentState()
                                                                           : TalentButton::State::Disabled;
  const bool canClick = currentCharacter && currentCharacter->GetFreeTalentPoints() > 0;
  i->Show(talent, state, canClick);
}

int TalentPage::TotalTalentPointsSpent() const {
  int spent = 0;
  for (const auto& [talent, button] : buttonDict) {
    if (talent && button && talent->IsActive()) ++spent;
  }
  return spent;
}

void TalentPage::UpdateUnspentTalentPointsText(const Character& hero) {
  // The picks come from the tree on the page, so `hero` must be the one it was built for. A hero
  // with 2 points and 3 active talents would give -1, which the clamp turns into 0.
  const int unspent = std::clamp(hero.TotalTalentPoints() - TotalTalentPointsSpent(), 0, 10000);
  if (engine::Text* t = unspentTalentPointText.get()) t->text = "Unspent talent points: " + std::to_string(unspent);
}

void TalentPage::ShowResetConfirmation() {
  engine::CanvasGroup* g = confirmTalentReset.get();
  if (!g) return;
  g->gameObject().SetActive(true);
  UIAnimator::AnimateUIIn(*g, startPos.y);
  if (engine::Text* t = gemAmount.get()) {
    t->text = UIExtentions::TEMPToResourceText(ResourceManager::GetResourceAmount(Resource::Gem));
  }
}

void TalentPage::Yes() {
  // The hero is checked first, so no gems are asked for without one. When the payment is refused,
  // the talents stay and the confirmation remains open.
  if (!currentCharacter || !ResourceManager::TryToUseGems(kResetGems, kResetPurchaseId)) return;
  currentCharacter->ResetTalents();
  if (engine::CanvasGroup* g = confirmTalentReset.get()) g->gameObject().SetActive(false);
  ClearTrash();
  // An active button ignores Enabled, so the tree is built anew instead of stepping the old
  // buttons back; UpdateStates then opens tier 0.
  CreateTalents(*currentCharacter);
  UpdateUnspentTalentPointsText(*currentCharacter);
  UpdateStates();
}

void TalentPage::No() {
  if (engine::CanvasGroup* g = confirmTalentReset.get()) g->gameObject().SetActive(false);
}

void TalentPage::Close() {
  if (TalentInfo* i = info.get()) i->gameObject().SetActive(false);
  // Runs before the page animates out, so an open page still reports IsOpen inside the callback.
  if (onClosed) onClosed();
  engine::CanvasGroup* g = canvasGroup.get();
  engine::Ref<TalentPage> self(this);
  auto done = [self] {
    if (TalentPage* p = self.get()) {
      p->gameObject().SetActive(false);
      p->ClearTrash();
    }
  };
  if (g) {
    UIAnimator::AnimateFullScreenOut(*g, done);
  } else {
    done();
  }
}

void TalentPage::ClearTrash() {
  // The picks' listeners point at buttons about to go; the hero outlives the page.
  for (auto& [talent, button] : buttonDict) {
    if (talent) talent->RemoveListener();
  }
  for (auto& go : trashBin) {
    if (engine::GameObject* g = go.get()) engine::Destroy(*g);
  }
  if (engine::CanvasGroup* g = confirmTalentReset.get()) g->gameObject().SetActive(false);
  trashBin.clear();
  buttonDict.clear();
  sortedTalents = {};
}

// Takes the panels' resting places, which the slide animations use later, so it has to run before
// either panel has been moved.
void TalentPage::SetStartPosition() {
  if (engine::CanvasGroup* g = confirmTalentReset.get()) {
    startPos = engine::RectTransform::Of(g->gameObject()).anchoredPosition();
  }
  if (TalentInfo* i = info.get()) i->SetStartPosition();
}

}  // namespace Base
