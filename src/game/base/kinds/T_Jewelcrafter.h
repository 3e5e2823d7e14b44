#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Base {

class T_Building;

// A building that is only entered: its page shows the description and runs the enter action.
class T_BuildingEnterOnly : public engine::Component {
 public:
  engine::Ref<T_Building> building;
  std::function<void()> enterAction;

  virtual void SetEnterAction() = 0;
  virtual std::string GetDescription() const = 0;
  void OnClick();

  void Awake() override;
};

// The entry to ring combining; its level follows the castle's.
class T_Jewelcrafter final : public T_BuildingEnterOnly {
 public:
  // (castle level - 2) / 3, truncated toward zero.
  static int LevelForCastle(int castleLevel) { return (castleLevel - 2) / 3; }

  void SetEnterAction() override;
  std::string GetDescription() const override { return "Combine and consume rings to create new ones"; }
  void OnConstructionComplete();

  void Awake() override;
};

}  // namespace Base
