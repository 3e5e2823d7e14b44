#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Base {
class SaveFile;
}
namespace engine {
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace engine

// The controller of the loading scene, the game's first scene. It starts the services, waits
// until each has answered (or the device is known to be offline), then reads the local and
// the cloud save while the base camp loads beside it, asks the player which save to keep
// when the two differ, and hands the record to the base's save orchestrator. A returning
// player then goes on into the base and the loading scene unloads; a brand-new player stays
// here and gets the start button of the tutorial run. Published in `inst` while it lives.
class LoadingScreen final : public engine::Component {
 public:
  static constexpr float kDotSeconds = 0.5f;     // game time per dot of the loading text
  static constexpr float kOfflinePause = 0.75f;  // game seconds before an offline start goes on

  // The record the start-up handed to the base.
  enum class Record { None, Local, Cloud, New };

  static inline engine::Ref<LoadingScreen> inst;

  engine::Ref<engine::RectTransform> background;  // fitted to the screen's height
  engine::Ref<engine::RectTransform> edgeChecker;  // the point of the background put at the screen's centre
  engine::Ref<engine::GameObject> button;          // a new player's start
  engine::Ref<engine::GameObject> analyticsRequest;
  engine::Ref<engine::Toggle> analyticsSwitch;
  engine::Ref<engine::GameObject> chooseConflict;  // the panel asking which save to keep
  engine::Ref<engine::Text> conflictTimeText;
  engine::Ref<engine::Text> loadingText;
  engine::Ref<engine::GameObject> testText, debugButton;  // beta builds only
  bool hasClicked = false;
  bool waitingForSaveFileChoice = false;
  bool chooseOnline = false;

  // What the start-up did, once it has handed the record over.
  bool handedOver = false;
  bool hadConflict = false;
  Record handed = Record::None;
  bool showedButton = false;

  // Builds the loading screen on new root objects of the scene being built.
  static LoadingScreen& Build();

  // The start button: the tutorial run starts on the first press only.
  void OnClick();
  // The conflict panel's two buttons: keep the cloud save (true) or the local one.
  void ChooseConflictOption(bool online);
  // The analytics request's switch.
  void SetAnalyticsConsent(bool consent);

  // The saves differ when both exist and their save versions or last-login texts differ.
  static bool IsConflict(const Base::SaveFile* local, const Base::SaveFile* online);
  static std::string ConflictText(const Base::SaveFile& local, const Base::SaveFile& online);
  // Without a conflict: the local record when it alone exists or its version is strictly
  // newer, else the cloud one (null only when neither exists).
  static const Base::SaveFile* MostRecentSave(const Base::SaveFile* local, const Base::SaveFile* online);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void FitBackground();
  engine::Routine LoadingText();
  engine::Routine Loading();
};
