#pragma once
#include <string>

namespace engine {
class Archive;
}  // namespace engine


// The stored form of one active quest, an element of the misc part's `activeQuests`.
class QuestSaveData {
 public:
  QuestSaveData() = default;
  // A newly drawn quest; pays hero tokens instead of resources with probability 1/2 (shared
  // random generator).
  QuestSaveData(int index, std::string id);

  int index = 0;  // questIndex of the quest definition
  int progress = 0;
  std::string id;  // the drawn target of a specific quest, else empty
  bool hasBeenSeen = false;
  bool isCoinReward = false;

  void Visit(engine::Archive& a);
  bool operator==(const QuestSaveData&) const = default;
};
