/*
 * Passes one quest event to the active quests in list order, skipping null entries.
 */
#include "game/run/endscreen/QuestChecker.h"

#include "game/run/startup/RunReset.h"

void QuestChecker::CheckQuest(QuestStatic::QuestType type, const std::vector<QuestDatum>& data) {
  for (const auto& quest : activeQuests) {
    if (quest) quest->ProgressQuest(type, data);
  }
}

EMBER_RUN_RESET([] { QuestChecker::activeQuests.clear(); })
