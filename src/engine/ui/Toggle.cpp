/*
 * Implements toggles and the groups that keep at most one of their members on. State changes go
 * through Toggle::Set, which may refuse to turn off a group's last lit toggle, then updates the
 * group, the check mark and the listeners in that order. The group calls back into Set to turn the
 * other members off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(*this);
  group_ = group ? Ref<ToggleGroup>(group) : Ref<ToggleGroup>();
  if (group) {
    // Joining while on turns the other members off.
    group->Register(*this);
    if (isOn_) group->NotifyOn(*this);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // The last toggle on in a group that may not be empty stays on.
  if (!on && g && !g->allowSwitchOff && isActiveAndEnabled()) {
    bool otherOn = false;
    for (auto& t : g->toggles_) otherOn = otherOn || (t && t.get() != this && t->isOn_);
    if (!otherOn) return;
  }
  // Must precede NotifyOn: the others find this toggle already on, so the check above lets them
  // turn off.
  isOn_ = on;
  if (on && g) g->NotifyOn(*this);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) {
    Color t = g->tint();
    t.a = isOn_ ? 1.0f : 0.0f;
    g->SetTint(t);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
  const bool old = allowSwitchOff;
  // Lifted for the loop, or Set would keep the last lit toggle on.
  allowSwitchOff = true;
  auto copy = toggles_;
  for (auto& t : copy) {
    if (t) t->SetIsOn(false);
  }
  allowSwitchOff = old;
}

void ToggleGroup::Register(Toggle& t) {
  Ref<Toggle> r(&t);
  if (std::find(toggles_.begin(), toggles_.end(), r) == toggles_.end()) toggles_.push_back(r);
}

void ToggleGroup::Unregister(Toggle& t) {
  // Also drops references that have become empty.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::NotifyOn(Toggle& on) {
  // Iterates a copy because listeners run inside the loop and may change the membership.
  auto copy = toggles_;
  for (auto& t : copy) {
    // These toggles notify their listeners even if the new one was set without notifying.
    if (t && t.get() != &on && t->isOn_) t->Set(false, true);
  }
}

}  // namespace engine
