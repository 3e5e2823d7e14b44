#pragma once
#include <vector>

#include "game/base/QuestStatic.h"

namespace Base {

// Stand-in for the quest book until issue "Quests and the archive" builds it and deletes this:
// a check completes nothing; the checks asked for are kept, so tests can see them.
class QuestManager {
 public:
  static inline std::vector<QuestStatic::QuestType> checks;
  static void TryToCompleteQuest(QuestStatic::QuestType type) { checks.push_back(type); }
};

}  // namespace Base
