#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

// The look shared by every ring view ("Items/ItemData"): per tier a list frame, a slot
// frame and a name colour; the frames of empty rows and slots. Frames are sprite names.
class ItemData : public engine::Asset {
 public:
  std::vector<std::string> borders;
  std::vector<std::string> bordersOutline;
  std::string noBorder;
  std::string noBorderOutline;
  std::vector<engine::Color> colors;
  // The glow behind a ring in the combiner's slots, per tier; the name colours when none.
  std::vector<engine::Color> effectColors;

  void Visit(engine::Archive& a) override;
};
