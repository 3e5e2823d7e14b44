#include "game/base/UIManager.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/ui/ShellLayout.h"

namespace Base {

namespace {
using namespace ShellLayout;
const engine::Vector2 kTopRight{1.0f, 1.0f};
const engine::Vector2 kTop{0.5f, 1.0f};
}  // namespace

UIManager& UIManager::Build(engine::Transform& canvas, Settings& settings) {
  engine::RectTransform& root = Rect("Base Screen", canvas, kMiddle, {}, {kWidth, kHeight});
  UIManager& ui = root.gameObject().AddComponent<UIManager>();
  engine::Ref<Settings> page(&settings);
  PushButton("Settings Button", root.transform(), kTopRight, {-150.0f, -70.0f}, {240.0f, 96.0f}, kStone, "Settings",
             [page] {
               if (Settings* s = page.get()) s->Show();
             });

  engine::Image& note = Block("Connection Issues", root.transform(), kTop, {0.0f, -190.0f}, {980.0f, 250.0f},
                              engine::Color::white(), "UI/Panel");
  Label("Title", note.transform(), kMiddle, {0.0f, 70.0f}, {900.0f, 60.0f}, 44, "No connection").color = kGold;
  Label("Text", note.transform(), kMiddle, {-70.0f, -30.0f}, {720.0f, 120.0f}, 30,
        "You are playing from this device's save. It is copied online the next time the game starts with a "
        "connection.");
  engine::Ref<engine::GameObject> noteRef(&note.gameObject());
  PushButton("OK", note.transform(), kMiddle, {380.0f, -30.0f}, {160.0f, 88.0f}, kGreen, "OK", [noteRef] {
    BaseAudioManager::PlayCloseSound();
    if (engine::GameObject* n = noteRef.get()) n->SetActive(false);
  });
  note.gameObject().SetActive(false);
  ui.connectionIssues = &note.gameObject();
  return ui;
}

void UIManager::ShowConnectionIssues() {
  UIManager* ui = inst.get();
  if (engine::GameObject* note = ui ? ui->connectionIssues.get() : nullptr) note->SetActive(true);
}

WorldProgressData& UIManager::ProgressData() {
  static WorldProgressData fresh;
  UIManager* ui = inst.get();
  return ui ? ui->progressData : fresh;
}

::PrestiegeData& UIManager::PrestiegeData() {
  static ::PrestiegeData fresh;
  UIManager* ui = inst.get();
  return ui ? ui->prestiegeData : fresh;
}

void UIManager::LoadData(const SaveFile& file) {
  progressData = file.characterSaveFile.progressData;
  prestiegeData = file.archiveSaveFile.prestiegeData.value_or(::PrestiegeData{});
}

void UIManager::SaveData(SaveFile& file) {
  file.characterSaveFile.progressData = progressData;
  file.archiveSaveFile.prestiegeData = prestiegeData;
}

}  // namespace Base
