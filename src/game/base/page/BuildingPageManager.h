#pragma once
#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/base/page/BuildingPageManagerUI.h"
#include "game/run/helpers/Published.h"
#include "game/shell/ui/IClose.h"

class InfoText;

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Base {

class BuildingPageConfirm;
class BuildingPanelUpgrade;
class BuildingPanelUpgradeCastle;
class T_Building;
class T_BuildingEnterOnly;
class T_BuildingOther;
class T_BuildingResource;
class T_Castle;

// The building page: opened by a tap on a building, it slides up with the building's section
// and holds the buttons that upgrade, finish, sell or cancel, and show the tile. While it is
// open the camera stays put and the interface frame is away.
class BuildingPageManager final : public Published<BuildingPageManager>, public IClose {
 public:
  using PanelType = BuildingPageManagerUI::PanelType;
  static constexpr const char* kCastle = "Castle";
  static constexpr const char* kArchives = "Archives";

  engine::Ref<BuildingPageManagerUI> UI;
  engine::Ref<engine::GameObject> all;              // the page root
  engine::Ref<engine::GameObject> basePanel;        // the page's own content, away while a sheet is up
  engine::Ref<engine::GameObject> boostPanel;       // hidden when the page closes
  engine::Ref<engine::GameObject> backgroundPanel;  // the dimming backdrop
  engine::Ref<BuildingPageConfirm> confirmPage;
  engine::Ref<BuildingPanelUpgrade> upgradePanel;
  engine::Ref<BuildingPanelUpgradeCastle> upgradePanelCastle;
  engine::Ref<engine::CanvasGroup> canvasGroup;  // the sliding part
  engine::Ref<engine::GameObject> infoButton;
  engine::Ref<InfoText> infoText;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<T_Building> currrentBuilding;
  engine::Vector2 startPos{};

  static void ShowResource(T_Building& building, T_BuildingResource& producer);
  static void ShowOther(T_Building& building, T_BuildingOther& kind);
  static void ShowConstruction(T_Building& building, int minutesRemaining);
  static void ShowEnterOnly(T_Building& building, T_BuildingEnterOnly& kind);
  static void ShowCaslte(T_Building& building, T_Castle& castle);
  // Opens the page on any section; `data` as the view's Show takes it. The other Show
  // operations come through here.
  static void Show(PanelType type, T_Building& building, std::any data, bool backdrop = true);
  // A non-empty text shows the info button with it.
  static void SetInfoText(const std::string& text);
  static bool IsOpen();

  void FinishConstruction();
  // What finishing the construction shown costs now: nothing under half an hour.
  int GetGemAmount() const;
  void Upgrade();
  void Sell();
  void SellConfirmed();
  void ShowAgain();
  void ShowTile();
  void ShowInfo();
  void OnClickClose();
  void Close() override;
  void SetStartPosition();
  // The page's own content, which a sheet puts away while it is up.
  static void ShowBasePanel(bool shown);

 private:
  void Open(PanelType type, T_Building& building, const std::any& data, bool backdrop);
  int opened_ = 0;  // counts openings, so a slide-out that a new opening overtook closes nothing
};

}  // namespace Base
