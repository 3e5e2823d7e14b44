/*
 * Runs the pick-one-card screen shared by augments and curses. Awake loads the list, Open draws
 * the offers, pauses the run and arms the cards, a card's Click applies its asset and calls
 * OnChosen, and Close lifts the pause and runs the kept callback. `open_` holds only from Open to
 * the choice, while the pause lasts until the fade-out ends. Cards and tweens reach the panel
 * through a Ref, checked before use.
 */
#include "game/run/endless/EndlessChoice.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/pickups/Experience.h"
#include "game/shell/ui/UIExtentions.h"

namespace {

void SetTexts(const engine::Ref<engine::GameObject>& parent, const std::string& text) {
  if (engine::GameObject* go = parent.get()) UIExtentions::SetTextAll(*go, text, 0);
}

}  // namespace

// --- cards -----------------------------------------------------------------------------------

void AugmentButton::Init(const Augment& offer, std::function<void(const Augment&)> chosen) {
  augment = &offer;
  onAugmentChosen = std::move(chosen);
  SetTexts(title, offer.name());
  SetTexts(description, offer.description);
}

void AugmentButton::Disarm() {
  augment = nullptr;
  onAugmentChosen = nullptr;
}

void AugmentButton::Click() {
  if (!augment || !onAugmentChosen) return;
  // Asset and callback are copied out first, because telling the panel disarms this card, which
  // clears both members while the callback is still running.
  const Augment& chosen = *augment;
  auto tell = onAugmentChosen;
  chosen.Pick();
  tell(chosen);
}

void CurseButton::Init(const Curse& offer, std::function<void(const Curse&)> chosen) {
  curse = &offer;
  onCurseChosen = std::move(chosen);
  SetTexts(title, offer.name());
  SetTexts(description, offer.description);
  if (engine::Image* i = icon.get()) i->sprite = offer.icon;
}

void CurseButton::Disarm() {
  curse = nullptr;
  onCurseChosen = nullptr;
}

void CurseButton::Click() {
  if (!curse || !onCurseChosen) return;
  const Curse& chosen = *curse;
  // Copied for the same reason as on the augment card: OnChosen disarms this card during the call.
  auto tell = onCurseChosen;
  chosen.Pick();
  tell(chosen);
}

// --- the panel -------------------------------------------------------------------------------

template <typename T, typename ButtonT>
void EndlessChoicePanel<T, ButtonT>::Awake() {
  try {
    onOffer = engine::Resources::LoadAll<T>(T::kFolder);
  } catch (const engine::AssetError& e) {
    // The list is left empty, so a later Open goes straight to its callback and the run is not
    // held up by bad content.
    onOffer.clear();
    engine::Debug::LogError(std::string("the endless choice has nothing to offer: ") + e.what());
  }
}

template <typename T, typename ButtonT>
void EndlessChoicePanel<T, ButtonT>::Open(std::function<void()> callback, const char* pause) {
  if (open_) {
    engine::Debug::LogWarning(std::string("the choice under \"") + pause + "\" is open already");
    return;
  }
  // Three distinct offers: each is taken out of a copy of the list.
  std::vector<const T*> left = onOffer;
  offers.clear();
  while (static_cast<int>(offers.size()) < kOffers && !left.empty()) {
    const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
    offers.push_back(left[i]);
    // Removing the drawn entry keeps the offers distinct. With two assets left the loop ends after
    // two draws, and the third card is switched off below.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (offers.empty()) {
    // Nothing has been paused or shown at this point, so the callback can run directly without
    // Close.
    if (callback) callback();
    return;
  }
  open_ = true;
  // Kept because Close must lift the pause under the same name it was set with.
  pause_ = pause;
  callback_ = std::move(callback);
  TimeScaleManager::SetTimeScale(0.0f, pause_);
  engine::Ref<EndlessChoicePanel> self(this);
  for (size_t k = 0; k < buttons.size(); ++k) {
    ButtonT* button = buttons[k].get();
    if (!button) continue;
    const bool offered = k < offers.size();
    button->gameObject().SetActive(offered);
    if (!offered) {
      button->Disarm();
      continue;
    }
    button->Init(*offers[k], [self](const T& chosen) {
      if (EndlessChoicePanel* p = self.get()) p->OnChosen(chosen);
    });
  }
  if (engine::GameObject* root = all.get()) root->SetActive(true);
  if (engine::CanvasGroup* g = group.get()) {
    engine::RectTransform& rt = engine::RectTransform::Of(g->gameObject());
    rt.SetAnchoredPosition({rt.anchoredPosition().x, -kDrop});
    g->SetAlpha(0.0f);
    // Unscaled, as the time scale was just set to 0 and a scaled tween would stand still.
    engine::Tweens::Fade(*g, 1.0f, kFade).SetUnscaled(true);
    engine::Tweens::AnchorPosY(rt, 0.0f, kFade).SetEase(engine::Ease::OutCubic).SetUnscaled(true);
  }
}

template <typename T, typename ButtonT>
void EndlessChoicePanel<T, ButtonT>::OnChosen(const T& chosen) {
  // One choice per opening: a second click while the panel fades out finds every card disarmed.
  if (!open_) return;
  open_ = false;
  this->chosen = &chosen;
  for (auto& b : buttons) {
    if (ButtonT* button = b.get()) button->Disarm();
  }
  // Compares pointers, so exactly this asset leaves the list. It stays out until Awake loads the
  // folder again.
  std::erase(onOffer, &chosen);
  engine::CanvasGroup* g = group.get();
  // Without a group there is no fade whose end could call Close, so the panel closes at once;
  // otherwise the run would stay paused.
  if (!g) {
    Close();
    return;
  }
  engine::Ref<EndlessChoicePanel> self(this);
  engine::RectTransform& rt = engine::RectTransform::Of(g->gameObject());
  engine::Tweens::AnchorPosY(rt, -kDrop, kFade).SetEase(engine::Ease::InCubic).SetUnscaled(true);
  engine::Tweens::Fade(*g, 0.0f, kFade).SetUnscaled(true).OnComplete([self] {
    if (EndlessChoicePanel* p = self.get()) p->Close();
  });
}

template <typename T, typename ButtonT>
void EndlessChoicePanel<T, ButtonT>::Close() {
  TimeScaleManager::SetTimeScale(1.0f, pause_);
  if (engine::GameObject* root = all.get()) root->SetActive(false);
  // Moved out and cleared before the call, so a callback that opens this panel again can store a
  // new one without overwriting the function being run.
  std::function<void()> callback = std::move(callback_);
  callback_ = nullptr;
  if (callback) callback();
}

// The template's bodies live in this source file, so both uses must be instantiated here for other
// files to link against them.
template class EndlessChoicePanel<Augment, AugmentButton>;
template class EndlessChoicePanel<Curse, CurseButton>;

void EndlessAugmentChoose::Awake() {
  EndlessChoicePanel::Awake();
  Experience::Vacuum = false;
}

void EndlessAugmentChoose::Show(std::function<void()> startGame) { Open(std::move(startGame), kPause); }

void CurseChooser::Show(std::function<void()> onComplete) { Open(std::move(onComplete), kPause); }
