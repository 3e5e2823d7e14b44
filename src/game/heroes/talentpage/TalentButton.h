#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CharacterTalent;

namespace Base {

// One talent of the tree page: its icon in a border that shows the state, and the arrows
// towards the talents of the next tier that picking it can open.
class TalentButton final : public engine::Component {
 public:
  enum class State { Disabled = 0, Enabled = 1, Acitve = 2 };
  enum class ArrowState { None = 0, Down = 1, Left = 2, Right = 3, LeftAndRight = 4, All = 5 };
  using Callback = std::function<void(CharacterTalent&)>;

  engine::Ref<engine::Image> icon, border, arrowLeft, arrowRight, arrowDown;
  engine::Ref<engine::Text> caption;  // the talent's name, for talents drawn without an icon
  // Border looks of the Active, Enabled and Disabled states: a sprite, or without one a colour.
  std::string active, inactive, disabled;
  engine::Color activeColor{0.96f, 0.78f, 0.28f, 1.0f};
  engine::Color inactiveColor{0.80f, 0.76f, 0.72f, 1.0f};
  engine::Color disabledColor{0.30f, 0.28f, 0.27f, 1.0f};

  CharacterTalent* Talent() const { return talent_; }
  State CurrentState() const { return currentState_; }

  // The talent's activation runs OnTalentActivate from now on (replacing any earlier
  // listener); the button starts disabled.
  void Init(CharacterTalent& talent, Callback onClick, Callback onSetActive, ArrowState arrows);
  void SetArrows(ArrowState state);
  // An active button ignores Enabled; only Disabled (a rebuilt tree) takes it back.
  void SetState(State state);
  void SetArrowColor(engine::Color color);
  // 1 when the talent is picked and still paid for (it turns active), else 0; row 0 enables.
  int UpdateState(int row, bool hasPoints);
  void OnTalentActivate();
  void OnClick();

 private:
  CharacterTalent* talent_ = nullptr;
  Callback onClick_, onSetActive_;
  State currentState_ = State::Disabled;
};

}  // namespace Base
