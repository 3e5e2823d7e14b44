#pragma once
#include <memory>
#include <vector>

#include "game/base/Quest.h"
#include "game/run/helpers/Published.h"

// Forwards the run's quest events to the hero record's active quests. The quests are the
// record's own objects (they leave with the run's result); every run starts without any
// until its start-up sets them.
class QuestChecker final : public Published<QuestChecker> {
 public:
  static inline std::vector<std::shared_ptr<Quest>> activeQuests;

  static void SetQuests(std::vector<std::shared_ptr<Quest>> quests) { activeQuests = std::move(quests); }
  // Each active quest in order makes progress with the same event.
  static void CheckQuest(QuestStatic::QuestType type, const std::vector<QuestDatum>& data = {});
  static const std::vector<std::shared_ptr<Quest>>& ActiveQuest() { return activeQuests; }
};
