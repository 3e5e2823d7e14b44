/*
 * Gives the hero tests a Character with a record attached and a way to register ring types without
 * content files. RingType builds a type, keeps it in the fixture and hands the registry plain
 * pointers, which TearDown takes back before the types are destroyed.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/heroes/AllItems.h"
#include "game/heroes/Character.h"
#include "game/heroes/StaticItem.h"
#include "support/EngineTest.h"

namespace heroes_testing {

// A hero built in code with a fresh level-1 record, and ring types registered by hand.
class HeroTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    hero.maxLevel = 10;
    hero.TalentDataName = "BobTalentData";
    hero.SetCharacterSaveData(std::make_shared<CharacterSaveData>("Hero"), true);
  }
  void TearDown() override {
    AllItems::Set({});
    EngineTest::TearDown();
  }

  // Registers the whole list again on each call, because Set is given the full set of types. The
  // returned pointer stays valid until the fixture dies.
  const StaticItem* RingType(const std::string& id, ItemStatTypes first, ItemStatTypes second) {
    auto type = std::make_unique<StaticItem>();
    type->Id = id;
    type->stats = {first, second};
    type->icon = {id + "_0", id + "_1", id + "_2", id + "_3"};
    types_.push_back(std::move(type));
    std::vector<const StaticItem*> all;
    for (const auto& t : types_) all.push_back(t.get());
    AllItems::Set(all);
    return types_.back().get();
  }

  Character hero;

 private:
  // Held by unique_ptr so that a growing vector moves the owners and not the types the registry
  // points to.
  std::vector<std::unique_ptr<StaticItem>> types_;
};

}  // namespace heroes_testing
