/*
 * Builds a fresh camp world for each base test and gives tests short ways to reach its buildings,
 * tiles and page. The lookups throw with the missing name or index instead of returning null, so a
 * test can use the reference directly.
 */
#include "game/base/BaseFixture.h"

#include "engine/core/GameObject.h"
#include "game/base/input/MouseInfo.h"
#include "game/base/page/BuildingPageLayout.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/shell/ui/ShellLayout.h"
#include "game/shell/debug/DEBUGGER.h"

namespace basetest {

void BaseTest::SetUp() {
  SaveTest::SetUp();
  // Clears the shared mouse state, so input from an earlier test does not carry over into the new
  // world.
  MouseInfo::Reset();
  world = Base::BaseCamp::BuildWorld();
}

void BaseTest::TearDown() { SaveTest::TearDown(); }

const Base::B_StaticData& BaseTest::Kind(const std::string& name) {
  const auto* kind = engine::Resources::Load<Base::B_StaticData>("Base/BuildingData/" + name);
  if (!kind) throw std::runtime_error("no building kind " + name);
  return *kind;
}

Base::BaseGrid& BaseTest::Tile(int index) {
  Base::BaseGrid* tile = Base::GridManager::Tile(index);
  if (!tile) throw std::out_of_range("no tile " + std::to_string(index));
  return *tile;
}

Base::BuildingPageManager& BaseTest::WithPage() {
  return Base::BuildingPageLayout::Build(ShellLayout::BuildCanvas("Page Canvas", 0));
}

void BaseTest::WithDebugLog() { engine::GameObject::Create("Debug").AddComponent<DEBUGGER>(); }

}  // namespace basetest
