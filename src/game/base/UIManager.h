#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/BaseFooter.h"
#include "game/run/helpers/Published.h"
#include "game/shell/save/IDataPersistance.h"
#include "game/world/PrestiegeData.h"
#include "game/world/WorldProgressData.h"

class Settings;
class WTG_HeroData;

namespace engine {
class Transform;
}

namespace Base {

// What belongs to the base screen as a whole: the world progress and prestige records while the
// base is open, its notices (no connection, a newer version, research closed), the button that opens the
// settings page, and the way out to the world map.
class UIManager final : public Published<UIManager>, public IDataPersistance {
 public:
  engine::Ref<engine::GameObject> connectionIssues;    // the notice page
  engine::Ref<engine::GameObject> newUpdateAvailable;  // the notice page
  engine::Ref<engine::GameObject> researchUnavailable;  // shown by the research entrance
  engine::Ref<engine::GameObject> heroPageExclamationMark;  // on the footer's heroes button
  BaseFooter::Built footer;
  WorldProgressData progressData{0, 0};
  ::PrestiegeData prestiegeData;
  // The map is loading: further taps on its button are ignored. Never reset; the scene goes.
  bool goingToMap = false;
  // The hero part the last trip to the map was built with.
  std::shared_ptr<WTG_HeroData> heroData;

  // What the next run's hero starts with: the castle's level, the active boosts and the archive.
  struct RunMods {
    float hp = 1.0f, damage = 1.0f, heroPoints = 1.0f, xp = 1.0f;
  };
  static RunMods RunMultipliers();

  // Builds the base screen's own parts on `canvas`: the footer (the world map, the camp's
  // pages, the settings page `settings`) and the notices, hidden.
  static UIManager& Build(engine::Transform& canvas, Settings& settings);

  // The heroes button's mark: shown while an unlocked hero has talent points to spend.
  static void UpdateHeroPageExclamationMark();
  // Opens the hero page.
  void GoToHeroPage();

  // Shows the notice that the game started without a connection (nothing without a manager).
  static void ShowConnectionIssues();
  void ShowNewUpdateAvailable();
  // Builds the run's hero part from the current hero and leaves for the world map; once only.
  // Without a hero, or before the map exists in this build, it stays here and says why.
  void GoToMap();

  // The world progress the castle's gates read; a fresh record without a manager.
  static WorldProgressData& ProgressData();
  static ::PrestiegeData& PrestiegeData();

  // Before the buildings: the castle's gate reads the loaded progress.
  int LoadIndex() const override { return 1; }
  void Awake() override;
  // Heroes level up in runs and spend points on their page: the mark follows every frame.
  void Update() override { UpdateHeroPageExclamationMark(); }
  // An older save without a prestige record starts a fresh one. An outdated version shows
  // the update notice.
  void LoadData(const SaveFile& file) override;
  void SaveData(SaveFile& file) override;
};

}  // namespace Base
