/*
 * Starts a run in two steps. Awake takes the game-mode record, and Start applies the shared hero
 * data and then branches on the record's concrete type. Tutorial and normal levels share
 * NormalLevelSetUp, while the endless mode has its own manager. Normal and endless runs reach
 * StartGame through a callback; the tutorial makes its own first offer instead.
 */
#include "game/run/startup/OnGameLoadIn.h"

#include "engine/assets/AssetError.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/heroes/AllItems.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/handoff/WorldToGameData.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/herokit/CharacterTalentInitializer.h"
#include "game/run/player/PlayerManager.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/run/research/InGameTempleBonus.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/levelup/UpgradeManagerUI.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/shell/analytics/FirebaseEventLogger.h"

void OnGameLoadIn::Awake() {
  Instance = this;
  // A camera assigned beforehand is kept; the main camera only fills an empty slot.
  if (!MainCamera) MainCamera = engine::Camera::main();
  // Objects made during the run belong to the run scene, not to a mode scene that the arena
  // may swap out.
  engine::SceneManager::SetActiveScene(gameObject().scene());
  if (WorldToGameData* carrier = WorldToGameData::inst.get()) {
    gameModeData = carrier->GetData();
  } else {
    engine::Debug::LogError("the run scene started without a game-mode record; no mode is set up");
  }
}

void OnGameLoadIn::OnDestroy() {
  // Only the current instance clears the statics, so an older one destroyed late does not wipe
  // those of its successor.
  if (Instance.get() == this) {
    Instance.reset();
    MainCamera.reset();
  }
}

void OnGameLoadIn::Start() {
  // The run's chests roll rings: the ring types must be known before the first roll.
  try {
    AllItems::Initialize();
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("ring types: ") + e.what() + "; rings found in this run have no type");
  }
  // Without a record or its hero nothing below can be set up; only the ring types are ready by
  // then.
  if (!gameModeData || !gameModeData->heroData) return;
  const std::shared_ptr<WTG_HeroData>& hero = gameModeData->heroData;
  InGameMageTowerManager::SetData(hero->mageTowerData);
  CharacterTalentInitializer::SetData(*hero);
  QuestChecker::SetQuests(hero->activeQuest);
  ExtentionMethods::cam = MainCamera;

  if (auto* tutorial = dynamic_cast<TutorialGameMode*>(gameModeData.get())) {
    if (tutorial->enemyData) NormalLevelSetUp(*tutorial->enemyData, hero, tutorial->levelData);
    // The level-up screen is built when its manager wakes, after the scene was laid out.
    if (upgradeButtons.empty() && UpgradeManager::inst && UpgradeManager::inst->ui) {
      upgradeButtons.assign(UpgradeManager::inst->ui->buttons.begin(), UpgradeManager::inst->ui->buttons.end());
    }
    // The references go in first, because the first tutorial step already uses the spawn manager
    // that this call looks up.
    InGameTutorialManager::GetAllReferences(upgradeButtons, damageText, particle);
    InGameTutorialManager::TriggerTutorial();
  } else if (auto* level = dynamic_cast<BaseGameMode*>(gameModeData.get())) {
    if (level->enemyData) NormalLevelSetUp(*level->enemyData, hero, level->levelData);
    // The callback may be kept until an opening screen closes, so it holds a Ref and does nothing
    // if this component is gone by then.
    engine::Ref<OnGameLoadIn> self(this);
    auto start = [self] {
      if (self) self->StartGame();
    };
    if (templeBonus) {
      // With a temple bonus screen the run waits for it to call start; without one the first
      // choice comes at once.
      templeBonus->Show(start);
    } else {
      start();
    }
  } else if (auto* endless = dynamic_cast<EndlessGameMode*>(gameModeData.get())) {
    engine::Ref<OnGameLoadIn> self(this);
    // The end screen pays the run's hero: the slot is the record's, never left empty.
    EndlessGameModeManager::EndlessGameModeReferenceData data = endlessReferenceData;
    data.heroData = hero;
    EndlessGameModeManager::InitEndless(
        data,
        [self] {
          if (self) self->StartGame();
        },
        endless->difficulty, endless->worldDatas);
    PlayerManager::Initialize(*hero, kEndlessLinearXp);
  }
}

// Sets up a normal or tutorial level: first the scene's managers, then the enemies' modifiers, the
// level data and the player. The level record `l` may be null, in which case the level data and
// the analytics event are left out and the extra difficulty counts as 0.
void OnGameLoadIn::NormalLevelSetUp(const WTG_EnemyData& e, const std::shared_ptr<WTG_HeroData>& h,
                                    const std::shared_ptr<WTG_LevelData>& l) {
  using Stat = EnemyGlobalStatManager::StatType;
  BaseGameModeManager::InitBaseGameMode(l, h, baseGameModeData);
  EnemyGlobalStatManager::SetMod(Stat::Damage, e.damageMod);
  EnemyGlobalStatManager::SetMod(Stat::Health, e.healthMod);
  // Hard mode uses fixed factors for every level. It has none for Health, so the record's
  // healthMod stands.
  if (l && l->isHardMode) {
    EnemyGlobalStatManager::SetMod(Stat::SpawnSpeed, 1.2f);
    EnemyGlobalStatManager::SetMod(Stat::Speed, 1.25f);
    EnemyGlobalStatManager::SetMod(Stat::Damage, 1.25f);
  }
  if (l) InGameLevelData::SetDataBaseGameMode(*l);
  const float extra = l && l->zone ? l->zone->extraDifficultyMod : 0.0f;
  // An extra difficulty of 0.5 gives a linear term of 8 + 11 x 0.5 = 13.5.
  PlayerManager::Initialize(*h, LinearXp(extra));
  if (l) {
    // A hero without save data is reported with threat level 0.
    const int threat = h->hero && h->hero->saveData ? h->hero->saveData->threatLevel : 0;
    FirebaseEventLogger::OnStartInGame(*l, threat);
  }
}

void OnGameLoadIn::StartGame() {
  // Can be called from a screen's callback, so it checks the whole chain down to the hero again.
  if (!gameModeData || !gameModeData->heroData || !gameModeData->heroData->hero) return;
  const Character& hero = *gameModeData->heroData->hero;
  UpgradeManager::OnGameStart(hero.startSpell, hero.startChoices);
}
