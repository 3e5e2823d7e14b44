/*
 * Builds the base screen's footer and notices, holds the world progress and prestige records
 * between load and save, and prepares the hero data for a run. LoadData copies both records out of
 * the save file and SaveData copies them back, so changes made through ProgressData and
 * PrestiegeData reach the file only at a save. GoToMap joins the current hero with the factors
 * from RunMultipliers, the research bonuses and a copy of the prestige record, then loads the map
 * scene. Static methods that need the live screen check inst first.
 */
#include "game/base/UIManager.h"

#include "engine/app/Application.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/kinds/T_Castle.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/heroes/Character.h"
#include "game/heroes/heropage/HeroPageManager.h"
#include "game/heroes/BoostManager.h"
#include "game/heroes/HeroDataManager.h"
#include "game/run/handoff/GameModeData.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/audio/BaseMusicManager.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/services/FirebaseManager.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/ui/ShellLayout.h"

namespace Base {

namespace {
using namespace ShellLayout;
const engine::Vector2 kTop{0.5f, 1.0f};

// A notice page near the top of the screen, hidden until shown; its OK hides it again.
engine::GameObject& Notice(engine::Transform& root, const std::string& name, engine::Vector2 at,
                           const std::string& title, const std::string& text) {
  engine::Image& note = Block(name, root, kTop, at, {980.0f, 250.0f}, engine::Color::white(), "UI/Panel");
  Label("Title", note.transform(), kMiddle, {0.0f, 70.0f}, {900.0f, 60.0f}, 44, title).color = kGold;
  Label("Text", note.transform(), kMiddle, {-70.0f, -30.0f}, {720.0f, 120.0f}, 30, text);
  // The button's handler keeps a Ref rather than a plain reference to the page and tests it on
  // each tap, so a page that is gone is skipped.
  engine::Ref<engine::GameObject> noteRef(&note.gameObject());
  PushButton("OK", note.transform(), kMiddle, {380.0f, -30.0f}, {160.0f, 88.0f}, kGreen, "OK", [noteRef] {
    BaseAudioManager::PlayCloseSound();
    if (engine::GameObject* n = noteRef.get()) n->SetActive(false);
  });
  // Hidden only after its label and button children are in place; showing the notice later takes a
  // single SetActive on the page.
  note.gameObject().SetActive(false);
  return note.gameObject();
}
}  // namespace

UIManager& UIManager::Build(engine::Transform& canvas, Settings& settings) {
  engine::RectTransform& root = Rect("Base Screen", canvas, kMiddle, {}, {kWidth, kHeight});
  UIManager& ui = root.gameObject().AddComponent<UIManager>();
  ui.footer = BaseFooter::Build(root.transform(), ui, settings);
  ui.heroPageExclamationMark = ui.footer.heroMark;

  ui.connectionIssues = &Notice(root.transform(), "Connection Issues", {0.0f, -190.0f}, "No connection",
                                "You are playing from this device's save. It is copied online the next time the "
                                "game starts with a connection.");
  ui.newUpdateAvailable = &Notice(root.transform(), "New Update Available", {0.0f, -190.0f}, "A new version is out",
                                  "Update the game from the store to keep playing with everyone else. Your save "
                                  "stays as it is.");
  // The research tree cannot be entered while saving is stopped: what it changed would be lost.
  ui.researchUnavailable = &Notice(root.transform(), "Research Unavailable", {0.0f, -190.0f}, "Research is closed",
                                   "Something went wrong and this visit is no longer being saved. Restart the "
                                   "game to research again.");
  return ui;
}

void UIManager::Awake() {
  Published<UIManager>::Awake();
  progressData = WorldProgressData{0, 0};
  engine::Application::SetTargetFrameRate(60);
}

void UIManager::ShowNewUpdateAvailable() {
  if (engine::GameObject* page = newUpdateAvailable.get()) page->SetActive(true);
}

UIManager::RunMods UIManager::RunMultipliers() {
  RunMods m;
  // The castle's values go in first and the boosts multiply them: a castle damage of 1.2 with a
  // Power factor of 1.5 gives 1.8. Power scales damage and health, while the Hero boost scales
  // hero points alone.
  T_Castle::GetAmount(m.damage, m.hp, m.heroPoints, 0);
  const float power = BoostManager::GetBoostAmount(BoostManager::BoostType::Power);
  m.damage *= power;
  m.hp *= power;
  m.heroPoints *= BoostManager::GetBoostAmount(BoostManager::BoostType::Hero);
  // The archive building's factor joins here once the archive stands in the camp.
  m.xp = 1.0f;
  return m;
}

void UIManager::GoToMap() {
  if (goingToMap) return;
  std::shared_ptr<Character> hero = HeroDataManager::CurrentCharacter();
  if (!hero) {
    DEBUGGER::Log("no current hero: the map stays closed", false);
    return;
  }
  const RunMods m = RunMultipliers();
  // The hero is shared with the run, but the prestige record is copied into a new object, so
  // changes to that copy do not reach this screen's record. The run starts with an empty quest
  // list here.
  heroData = std::make_shared<WTG_HeroData>(hero, m.hp, m.damage, m.heroPoints, m.xp,
                                            std::vector<std::shared_ptr<Quest>>{},
                                            std::make_shared<MageTowerInGameData>(MageTowerBaseDataHandler::GetMageTowerData()),
                                            std::make_shared<::PrestiegeData>(prestiegeData));
  const std::string map(engine::EnumName(SceneLoader::Scenes::LevelSelect));
  // Tested before the music switches and the flag is set, so a missing map leaves the button
  // usable; heroData has been replaced by then.
  if (!engine::SceneManager::IsRegistered(map)) {
    DEBUGGER::Log("the world map is not part of this build yet", false);
    return;
  }
  BaseMusicManager::SwitchScene();
  // Set only once every early return is passed, since nothing clears it: setting it sooner would
  // block the button after a failed attempt.
  goingToMap = true;
  SceneLoader::LoadScene(SceneLoader::Scenes::LevelSelect);
}

void UIManager::UpdateHeroPageExclamationMark() {
  UIManager* ui = inst.get();
  engine::GameObject* mark = ui ? ui->heroPageExclamationMark.get() : nullptr;
  if (!mark) return;
  // One unlocked hero with a free talent point is enough, and null entries are skipped. With no
  // heroes the mark is hidden.
  bool pointsLeft = false;
  for (const auto& hero : HeroDataManager::GetUnlockedCharacters()) pointsLeft = pointsLeft || (hero && hero->GetFreeTalentPoints() > 0);
  // This runs every frame, so the mark is switched only when its state differs.
  if (mark->activeSelf() != pointsLeft) mark->SetActive(pointsLeft);
}

void UIManager::GoToHeroPage() { HeroPageManager::Show(); }

void UIManager::ShowConnectionIssues() {
  UIManager* ui = inst.get();
  if (engine::GameObject* note = ui ? ui->connectionIssues.get() : nullptr) note->SetActive(true);
}

WorldProgressData& UIManager::ProgressData() {
  // Static, so the returned reference stays valid without a screen. Every such call shares this
  // one record, and SaveData does not store it.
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
  // Assigning the default replaces whatever record was held before, so nothing from an earlier
  // load remains.
  prestiegeData = file.archiveSaveFile.prestiegeData.value_or(::PrestiegeData{});
  if (!FirebaseManager::IsRightVersionOrNotInitialized()) ShowNewUpdateAvailable();
}

void UIManager::SaveData(SaveFile& file) {
  file.characterSaveFile.progressData = progressData;
  // This gives the file a prestige record even if the loaded one had none.
  file.archiveSaveFile.prestiegeData = prestiegeData;
}

}  // namespace Base
