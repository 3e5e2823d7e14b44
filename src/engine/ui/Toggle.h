#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch. In a group, turning one on turns the others off; with the group not
// allowing all off, clicking the one that is on leaves it on.
class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  // The check mark: shown (alpha 1) when on, hidden (alpha 0) when off.
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const;

  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  void NotifyOn(Toggle& on);
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
