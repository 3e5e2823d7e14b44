#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

class Settings;
class WorldProgressData;

namespace engine {
class Transform;
}

namespace Base {

// What belongs to the base screen as a whole. For now: its notice of a start without a
// connection, and the button that opens the settings page.
class UIManager final : public Published<UIManager> {
 public:
  engine::Ref<engine::GameObject> connectionIssues;  // the notice page

  // Builds the base screen's own parts on `canvas`: the settings button (opening `settings`)
  // and the connection notice, hidden.
  static UIManager& Build(engine::Transform& canvas, Settings& settings);

  // Shows the notice that the game started without a connection (nothing without a manager).
  static void ShowConnectionIssues();

  // The world progress the castle's gates read.
  static WorldProgressData& ProgressData();
};

}  // namespace Base
