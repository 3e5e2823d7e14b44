#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"
#include "game/shell/save/IDataPersistance.h"
#include "game/world/PrestiegeData.h"
#include "game/world/WorldProgressData.h"

class Settings;

namespace engine {
class Transform;
}

namespace Base {

// What belongs to the base screen as a whole: the world progress and prestige records while the
// base is open, its notice of a start without a connection, and the button that opens the
// settings page.
class UIManager final : public Published<UIManager>, public IDataPersistance {
 public:
  engine::Ref<engine::GameObject> connectionIssues;  // the notice page
  WorldProgressData progressData{0, 0};
  ::PrestiegeData prestiegeData;

  // Builds the base screen's own parts on `canvas`: the settings button (opening `settings`)
  // and the connection notice, hidden.
  static UIManager& Build(engine::Transform& canvas, Settings& settings);

  // Shows the notice that the game started without a connection (nothing without a manager).
  static void ShowConnectionIssues();

  // The world progress the castle's gates read; a fresh record without a manager.
  static WorldProgressData& ProgressData();
  static ::PrestiegeData& PrestiegeData();

  // Before the buildings: the castle's gate reads the loaded progress.
  int LoadIndex() const override { return 1; }
  // An older save without a prestige record starts a fresh one.
  void LoadData(const SaveFile& file) override;
  void SaveData(SaveFile& file) override;
};

}  // namespace Base
