/*
 * Brings one boss per SpawnBoss call, for four slots: it picks the data, marks the run screen,
 * places the boss and records its arrival and, through a kill subscription, its death.
 * SetStartData supplies the draw lists, the markers and the level layout beforehand. bossIndex
 * counts the slots used up and decides the kind of boss, the marker and the final blast.
 */
#include "game/run/bosses/BossSpawner.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/spawner/SpawnPositionGetter.h"
#include "game/run/startup/RunReset.h"

namespace {
constexpr int kSmallBosses = 3;
}  // namespace

void BossSpawner::SetStartData(std::vector<const BossStatsData*> small, std::vector<const BossStatsData*> big,
                               int levelIndex, int middleY, std::vector<engine::Ref<engine::GameObject>> icons) {
  bossIcons = std::move(icons);
  smallBosses = std::move(small);
  bigBosses = std::move(big);
  LevelIndex = levelIndex;
  MiddleY = middleY;
}

const BossStatsData* BossSpawner::ChooseBoss(int index) {
  // A null entry in forced leaves that slot to the draw.
  if (index < static_cast<int>(forced.size()) && forced[static_cast<size_t>(index)]) {
    return forced[static_cast<size_t>(index)];
  }
  std::vector<const BossStatsData*>& list = index < kSmallBosses ? smallBosses : bigBosses;
  if (list.empty()) {
    engine::Debug::LogError("no boss left to spawn: the list holds " + std::to_string(list.size()));
    return nullptr;
  }
  const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
  const BossStatsData* data = list[pick];
  // Slots 0 to 2 take the drawn boss out of the list so it cannot be drawn again; slot 3 is the
  // last and leaves bigBosses whole.
  if (index < kSmallBosses) list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
  return data;
}

void BossSpawner::ShowIcon(int index) {
  // A missing marker costs the run screen a picture, never the boss.
  if (index >= static_cast<int>(bossIcons.size())) {
    engine::Debug::LogError("Bossicon");
    return;
  }
  if (engine::GameObject* marker = bossIcons[static_cast<size_t>(index)].get()) {
    if (auto* image = marker->GetComponent<engine::Image>()) image->sprite = bossIcon;
  }
}

void BossSpawner::SpawnBoss() {
  if (bossIndex >= kBosses) return;
  // The slot passes even when the boss cannot come, so a failure is logged once, not every
  // frame, and the next boss keeps its time.
  const int index = bossIndex++;
  if (engine::AudioSource* source = audioSource.get()) source->Play();
  const BossStatsData* data = ChooseBoss(index);
  if (!data) return;
  ShowIcon(index);
  const engine::Vector3 p = GetSpawnPoint();
  const engine::Vector3 at{p.x, p.y, 0.0f};
  engine::GameObject& go = engine::Instantiate(data->Template(), at);
  BossStats* boss = go.GetComponent<BossStats>();
  currentBoss = boss;
  // The kill handler keeps the record's index, not a pointer, because a later push_back can move
  // the vector's storage. Its Ref covers the case that the spawner is gone when the boss dies.
  const size_t record = bosses.size();
  bosses.push_back({index, go.name(), TimeManager::GetPlayTime()});
  if (boss) {
    engine::Ref<BossSpawner> self(this);
    boss->OnKilled.Subscribe([self, record] {
      if (self && record < self->bosses.size()) self->bosses[record].killedAt = TimeManager::GetPlayTime();
    });
    boss->OnSetActive(index, false);
  }
  if (index == kBosses - 1 && explosion) engine::Instantiate(*explosion, at);
}

engine::Vector3 BossSpawner::GetSpawnPoint() const {
  bool free = false;
  const engine::Vector3 p = SpawnPositionGetter::GetSpawnPoint(false, free);
  const auto middle = static_cast<float>(MiddleY);
  // With the middle at 3, level 1 lowers a point at y = 5 to 3 but keeps one at y = -2; levels 2
  // and 3 put the boss on y = 3, and level 4 also centres it at x = 0. Level 0 keeps the point as
  // found.
  switch (LevelIndex) {
    case 1: return {p.x, std::min(p.y, middle), p.z};
    case 2:
    case 3: return {p.x, middle, p.z};
    case 4: return {0.0f, middle, p.z};
    default: return p;
  }
}

int BossSpawner::BossesKilled() const {
  return static_cast<int>(std::count_if(bosses.begin(), bosses.end(), [](const BossRecord& b) { return b.killedAt >= 0.0f; }));
}

// Statics outlive the spawner object, so without this reset the last level's layout would remain
// until SetStartData.
EMBER_RUN_RESET([] {
  BossSpawner::LevelIndex = 0;
  BossSpawner::MiddleY = 0;
})
