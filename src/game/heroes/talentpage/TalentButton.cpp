/*
 * Draws one talent's state and passes its two events on to the owner through callbacks. A tap only
 * reports the talent; the look turns active when the talent's own listener fires or when
 * UpdateState finds it already picked. Both ways go through OnTalentActivate, which then tells the
 * owner, so the owner can open the talents below.
 */
#include "game/heroes/talentpage/TalentButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/heroes/CharacterTalent.h"

namespace Base {

namespace {
void Show(engine::Image* image, bool on) {
  if (image) image->gameObject().SetActive(on);
}
}  // namespace

void TalentButton::Init(CharacterTalent& talent, Callback onClick, Callback onSetActive, ArrowState arrows) {
  talent_ = &talent;
  onClick_ = std::move(onClick);
  onSetActive_ = std::move(onSetActive);
  if (engine::Image* i = icon.get()) {
    i->sprite = talent.icon;
    i->gameObject().SetActive(!talent.icon.empty());
  }
  if (engine::Text* c = caption.get()) c->text = talent.Name();
  SetArrows(arrows);
  // The talent can outlive this button, so the listener holds a Ref and does nothing once the
  // button is gone.
  engine::Ref<TalentButton> self(this);
  talent.AddListener([self] {
    if (TalentButton* b = self.get()) b->OnTalentActivate();
  });
  SetState(State::Disabled);
}

void TalentButton::SetArrows(ArrowState state) {
  const bool left = state == ArrowState::Left || state == ArrowState::LeftAndRight || state == ArrowState::All;
  const bool right = state == ArrowState::Right || state == ArrowState::LeftAndRight || state == ArrowState::All;
  const bool down = state == ArrowState::Down || state == ArrowState::All;
  Show(arrowLeft.get(), left);
  Show(arrowRight.get(), right);
  Show(arrowDown.get(), down);
}

void TalentButton::SetState(State state) {
  // The owner may enable a tier after one of its talents was already shown as picked; this keeps
  // that pick lit.
  if (state == State::Enabled && currentState_ == State::Acitve) return;
  currentState_ = state;
  const float shade = state == State::Acitve ? 1.0f : state == State::Enabled ? 0.9f : 0.5f;
  if (engine::Image* i = icon.get()) i->color = engine::Color(shade, shade, shade, 1.0f);
  if (engine::Text* c = caption.get()) c->color = engine::Color(shade, shade, shade * 0.92f, 1.0f);
  SetArrowColor(state == State::Acitve ? engine::Color::white() : engine::Color(0.75f, 0.75f, 0.75f, 1.0f));
  if (engine::Image* b = border.get()) {
    const std::string& sprite = state == State::Acitve ? active : state == State::Enabled ? inactive : disabled;
    const engine::Color tint = state == State::Acitve ? activeColor : state == State::Enabled ? inactiveColor : disabledColor;
    b->sprite = sprite;
    b->color = sprite.empty() ? tint : engine::Color::white();
  }
}

void TalentButton::SetArrowColor(engine::Color color) {
  for (engine::Image* a : {arrowLeft.get(), arrowRight.get(), arrowDown.get()}) {
    if (a) a->color = color;
  }
}

// Activating here runs onSetActive_ at once, so a caller that goes tier by tier finds the next
// tier already enabled. A button below row 0 that is not activated keeps the state it has.
int TalentButton::UpdateState(int row, bool hasPoints) {
  if (talent_ && talent_->IsActive() && hasPoints) {
    OnTalentActivate();
    return 1;
  }
  if (row == 0) SetState(State::Enabled);
  return 0;
}

void TalentButton::OnTalentActivate() {
  SetState(State::Acitve);
  if (onSetActive_ && talent_) onSetActive_(*talent_);
}

void TalentButton::OnClick() {
  if (onClick_ && talent_) onClick_(*talent_);
}

}  // namespace Base
