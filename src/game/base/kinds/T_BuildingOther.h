#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace Base {

class T_Building;

// A building with a passive effect: a tap opens its page, and it is upgraded no further than
// one level above the castle.
class T_BuildingOther : public engine::Component {
 public:
  engine::Ref<T_Building> building;

  virtual std::string GetAmountText(int extraLevel) const = 0;
  int Level() const;
  void OnClick();
  void OnUpgrade();

  void Awake() override;
};

// Raises every producer's store cap by 1000 x 4^level.
class T_Storage final : public T_BuildingOther {
 public:
  // What a storage of `level` adds to every producer's store; nothing before its first level.
  static float AmountAt(int level);
  float GetAmount(int extraLevel) const;
  std::string GetAmountText(int extraLevel) const override;

  void OnEnable() override;
  void OnDisable() override;
};

// Multiplies every producer's output by 1.1 + 0.1 x level.
class T_School final : public T_BuildingOther {
 public:
  static inline engine::Ref<T_School> inst;

  float GetAmount(int extraLevel) const;
  std::string GetAmountText(int extraLevel) const override;
  // 1 without a school.
  static float GetSchoolSpeed();

  void Awake() override;
};

}  // namespace Base
