/*
 * Fills a building's stored resources with research progress over time and trades a full store for
 * one talent point on a tap. Awake hooks the component to its building's click, update and
 * construction events, which drive everything afterwards. Progress is kept in the building's save
 * record, not in this component, so the button, the page and the collecting all read the same
 * value. The registration at the end attaches the component, its mark and its sound.
 */
#include "game/base/research/T_MageTower.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/building/B_StaticData.h"
#include "game/base/building/BuildingTemplate.h"
#include "game/base/building/T_Building.h"
#include "game/base/building/T_BuildingConstruction.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/popups/PopUpTextManager.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/standins/QuestManager.h"
#include "game/heroes/BoostManager.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

namespace {
constexpr const char* kGained = "RESEARCH POINT GAINED!";
constexpr const char* kMark = "UI/NewMark";
constexpr float kMarkY = 0.95f;
}  // namespace

void T_MageTower::Awake() {
  inst = this;
  building = GetComponent<T_Building>();
  T_Building* b = building.get();
  // Without a building no event is subscribed and the tower stays idle, though inst already points
  // to it.
  if (!b) return;
  b->onClick.Subscribe([this] { OnClick(); });
  b->onUpdate.Subscribe([this](float seconds) { OnUpdate(seconds); });
  if (T_BuildingConstruction* c = b->constructor.get()) c->onConstructionComplete.Subscribe([this] { OnConstructionComplete(); });
}

void T_MageTower::Start() { UpdateExclamationMark(); }

void T_MageTower::OnDestroy() {
  // Clears the shared reference only if it is still this tower; a newer one that has already taken
  // over in Awake stays registered.
  if (inst.get() == this) inst.reset();
}

int T_MageTower::LevelFor(int p) {
  // Tested from the top down with exclusive bounds, so the order matters: 4 picks still give level
  // 1, 5 give level 2 and 22 give level 5.
  if (p > 21) return 5;
  if (p > 14) return 4;
  if (p > 8) return 3;
  if (p > 4) return 2;
  if (p > 1) return 1;
  return 0;
}

void T_MageTower::UpdateExclamationMark() {
  if (engine::GameObject* mark = exclamationMark.get()) mark->SetActive(MageTowerBaseDataHandler::AvailableTalentPoints() > 0);
}

void T_MageTower::OnUpdate(float seconds) {
  // With all points earned the stored progress freezes, and the button is no longer refreshed from
  // here either.
  if (MageTowerBaseDataHandler::HasAllTalentPoints()) return;
  GainProgress(seconds);
}

float T_MageTower::Progress() const {
  const T_Building* b = building.get();
  return b ? b->saveData.storedResources : 0.0f;
}

void T_MageTower::GainProgress(float seconds) {
  T_Building* b = building.get();
  if (!b) return;
  // Converts the rate per minute to seconds: at 10 a minute with both boost factors at 1, 30
  // seconds add 5. One call may cover a long absence, yet the cap below limits it to a single
  // filling.
  const double rate = static_cast<double>(MageTowerBaseDataHandler::GetMinuteAmount()) / 60.0;
  const double gained = static_cast<double>(seconds) * rate * static_cast<double>(MageTowerBaseDataHandler::GetModAmount()) *
                        static_cast<double>(BoostManager::GetBoostAmount(BoostManager::BoostType::Research));
  float& progress = b->saveData.storedResources;
  // A full tower that is not tapped gains nothing more.
  progress = std::clamp(progress + static_cast<float>(gained), 0.0f, MageTowerBaseDataHandler::GetPaperNeeded());
  // The cap stores exactly the needed amount, so the test for a full tower succeeds in the same
  // call that fills it.
  if (CanShowButton()) {
    b->ShowButton(b->staticData ? b->staticData->resourceIcon : std::string());
  } else {
    b->HideButton();
  }
}

bool T_MageTower::CanShowButton() const {
  const T_Building* b = building.get();
  // A full tower that is being built or upgraded keeps its progress, but cannot be collected until
  // the phase is Done.
  return b && b->saveData.constructionPhase == B_SaveData::Done && Progress() >= MageTowerBaseDataHandler::GetPaperNeeded();
}

void T_MageTower::OnClick() {
  T_Building* b = building.get();
  if (!b) return;
  // One tap has two meanings: it opens the page until the tower is full, then it collects without
  // opening anything.
  if (!CanShowButton()) {
    BuildingPageManager::Show(BuildingPageManager::PanelType::MageTower, *b, this);
    return;
  }
  if (auto* s = onCollectTalent.get()) s->Play();
  MageTowerBaseDataHandler::Data().talentPoints += 1;
  const engine::Vector3 at = transform().position();
  PopUpTextManager::PopUpText({at.x, at.y}, kGained, b->staticData ? b->staticData->resourceIcon : std::string());
  b->saveData.storedResources = 0;
  // Hidden here and not left to the next update: if this was the last point to earn, OnUpdate
  // returns early and the button would stay.
  b->HideButton();
  UpdateExclamationMark();
}

void T_MageTower::OnConstructionComplete() {
  T_Building* b = building.get();
  if (!b) return;
  // Replaces the level in the record by the one the picks call for: 9 picks give level 3.
  b->saveData.level = LevelFor(MageTowerBaseDataHandler::GetNumberOfPickedTalents());
  if (auto* sr = b->sr.get()) sr->SetSprite(b->BuildingSprite());
  QuestManager::TryToCompleteQuest(QuestStatic::QuestType::MageTower);
}

float T_MageTower::GetProgressPercent(std::string& current, std::string& max) const {
  const float needed = MageTowerBaseDataHandler::GetPaperNeeded();
  current = UIExtentions::TEMPToResourceText(Progress());
  max = UIExtentions::TEMPToResourceText(needed);
  // Not clamped, so the caller limits it for drawing; 5 of 20 gives 0.25. The requirement must be
  // above zero.
  return Progress() / needed;
}

std::string T_MageTower::GetBoostAmount(bool& active, float& timeLeft) {
  const float f = MageTowerBaseDataHandler::GetModAmount();
  // A factor of 1.5 reads "+50%" and is active; exactly 1 reads "+0%" and is not.
  active = f > 1.0f;
  timeLeft = MageTowerBaseDataHandler::Boost().timeRemaining;
  return "+" + UIExtentions::NoDecimal(f * 100.0f - 100.0f) + "%";
}

namespace {

// The tower's template adds the mark over its roof and the collect sound.
void AddTower(engine::GameObject& go) {
  auto& tower = go.AddComponent<T_MageTower>();
  engine::GameObject& mark = engine::GameObject::Create("ExclamationMark", &go.transform());
  mark.transform().SetLocalPosition({0.32f, kMarkY, 0});
  auto& sr = mark.AddComponent<engine::SpriteRenderer>();
  sr.SetSprite(kMark);
  sr.SetSize({0.32f, 0.32f});
  sr.SetSortingLayerName("över units");
  sr.SetSortingOrder(22);
  // Hidden until Start has checked whether unspent points exist.
  mark.SetActive(false);
  tower.exclamationMark = &mark;
  auto& collect = go.AddComponent<engine::AudioSource>();
  collect.SetPlayOnAwake(false);
  collect.SetClip("Base/GainResource");
  tower.onCollectTalent = &collect;
}

const bool kRegistered = BuildingTemplate::RegisterKind("T_MageTower", AddTower);

}  // namespace

}  // namespace Base
