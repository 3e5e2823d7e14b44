#pragma once
#include "game/run/helpers/Published.h"
#include "game/shell/save/IDataPersistance.h"

namespace Base {

// Stamps every save with the time it was written, from which the next visit knows how long
// the player was away.
class BaseTimeManager final : public Published<BaseTimeManager>, public IDataPersistance {
 public:
  static constexpr double SECOND2MINUTE = 1.0 / 60.0;

  void LoadData(const SaveFile&) override {}
  void SaveData(SaveFile& file) override;
  int LoadIndex() const override { return 1; }
};

}  // namespace Base
