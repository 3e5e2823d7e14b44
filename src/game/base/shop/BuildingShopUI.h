#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace Base {

class B_StaticData;
class BuildingShopButton;

// The building shop's two folders (index = the kinds' type: 0 Progress, 1 Production), which
// slide in from the side one at a time, their kind buttons and the "new" marks on the tabs.
class BuildingShopUI final : public engine::Component {
 public:
  static constexpr int kFolders = 2;
  using ButtonFactory = std::function<BuildingShopButton&(engine::Transform& folder)>;

  std::array<engine::Ref<engine::CanvasGroup>, kFolders> folders;
  std::array<engine::Ref<engine::Transform>, kFolders> contents;  // where a folder's buttons go
  std::array<std::vector<engine::Ref<BuildingShopButton>>, kFolders> buttons;
  ButtonFactory btnPrefab;
  // The tab marks: 0 on the Production tab, 1 on the Progress tab.
  std::array<engine::Ref<engine::GameObject>, kFolders> exclamationMarks;
  int currentFolder = -1;
  bool inTween = false;
  std::array<engine::Vector2, kFolders> startPos{};

  void ShowFolder(int index);
  bool HasButtons(int index) const;
  bool IsOpen(int index) const;
  void CloseCurrent();
  void OpenCurrent();
  void CloseAll();
  BuildingShopButton& CreateNewButton(const B_StaticData& kind);
  void SetButton(BuildingShopButton& button, bool add);
  void ClearButtons();
  void UpdateExclamationMark(const std::vector<const B_StaticData*>& offered);
  void UpdateButtonExclamations(int folder);
  // Every kind of the folder counts as seen.
  void SetSeen(int folder);
  void SetStartPosition();

 private:
  void SlideOut(int index, bool sound);
  void SlideIn(int index);
  static int FolderOf(const B_StaticData& kind);
};

}  // namespace Base
