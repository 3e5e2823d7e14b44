#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "game/base/BaseCamp.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/grid/BaseGrid.h"
#include "game/base/grid/GridManager.h"
#include "game/shell/save/SaveFixture.h"

namespace Base {
class BuildingPageManager;
}

namespace basetest {

// The base camp's world as the scene builds it (wallet, field, registry, pop-ups), with a
// private save folder and the clock fixed at SaveTest::kNow.
class BaseTest : public savetest::SaveTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static const Base::B_StaticData& Kind(const std::string& name);
  static Base::BaseGrid& Tile(int index);
  // The building page on a canvas of its own, as the base screen has it.
  static Base::BuildingPageManager& WithPage();
  // Creates the debug overlay, so that debug lines reach the log.
  static void WithDebugLog();

  Base::BaseCamp::World world;
};

}  // namespace basetest
