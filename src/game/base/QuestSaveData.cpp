#include "game/base/QuestSaveData.h"

#include "engine/random/Random.h"

QuestSaveData::QuestSaveData(int index, std::string id)
    : index(index), id(std::move(id)), isCoinReward(engine::Random::Range(0, 2) == 0) {}

void QuestSaveData::Read(savejson::Reader& r) {
  r.Read("index", index).Read("progress", progress).Read("id", id).Read("hasBeenSeen", hasBeenSeen).Read(
      "isCoinReward", isCoinReward);
  // The index picks a quest definition; the quest manager checks it against the loaded ones.
  r.Min("index", index, 0);
}

void QuestSaveData::Write(savejson::Writer& w) const {
  w.Write("index", index).Write("progress", progress).Write("id", id).Write("hasBeenSeen", hasBeenSeen).Write(
      "isCoinReward", isCoinReward);
}
