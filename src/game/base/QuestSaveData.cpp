#include "game/base/QuestSaveData.h"

#include "engine/random/Random.h"
#include "engine/serial/Archive.h"

QuestSaveData::QuestSaveData(int index, std::string id)
    : index(index), id(std::move(id)), isCoinReward(engine::Random::Range(0, 2) == 0) {}

void QuestSaveData::Visit(engine::Archive& a) {
  // The index picks a quest definition; the quest manager checks it against the loaded ones.
  a.Member("index", index, engine::rule::IndexFrom(0))
      .Member("progress", progress, engine::rule::AtLeast(0))
      .Member("id", id)
      .Member("hasBeenSeen", hasBeenSeen)
      .Member("isCoinReward", isCoinReward);
}
