#pragma once
#include <memory>
#include <vector>

#include "game/base/Quest.h"

// Stand-in for the run's quest reports until the end of a run is built: it keeps the
// active quests and hands every report to each of them.
class QuestChecker {
 public:
  static inline std::vector<std::shared_ptr<Quest>> quests;
  static void SetQuests(std::vector<std::shared_ptr<Quest>> active) { quests = std::move(active); }
  static void CheckQuest(QuestStatic::QuestType type, const std::vector<QuestDatum>& data = {}) {
    for (const auto& q : quests) {
      if (q) q->ProgressQuest(type, data);
    }
  }
};
