#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Lets the world map change two members of the stored record directly, without the base
// camp's orchestrator: the base wrote the save files when it ended, so the map edits those.
class WorldDataHandler : public engine::Component {
 public:
  static inline engine::Ref<WorldDataHandler> inst;

  // At level entry: returns the stored win streak and stores 0 in its place, with the current
  // hard-mode setting; a run that is quit so loses the streak. 0 and nothing written when the
  // device holds no save.
  void SaveWinStreakAndHardMode(int& currentWinstreak);
  // When the world map tutorial ends.
  void SetTutorialToComplete();

  void Awake() override;
  void OnDestroy() override;
};
