#include "game/run/endscreen/QuestChecker.h"

void QuestChecker::CheckQuest(QuestStatic::QuestType type, const std::vector<QuestDatum>& data) {
  for (const auto& quest : activeQuests) {
    if (quest) quest->ProgressQuest(type, data);
  }
}

void QuestChecker::Awake() {
  Published::Awake();
  activeQuests.clear();
}
