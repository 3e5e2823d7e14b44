/*
 * Keeps one queue of timed boosts per kind and spends their time. AddBoost places a new boost by
 * its tier, the lookups read only the front of a queue, and LoadInBoostsFromData swaps in stored
 * queues and has UpdateBoostType take the offline seconds off them. AddBoost and the lookups work
 * on the shared manager, so they have no effect until Create has run, while loading and converting
 * work on the object they are called on.
 */
#include "game/heroes/BoostManager.h"

#include <algorithm>

#include "game/heroes/Boost.h"

BoostManager::BoostManager() {
  for (BoostType t : {BoostType::Power, BoostType::Resource, BoostType::Research, BoostType::Hero}) {
    activeBoosts.Set(t, {});
  }
}

BoostManager::~BoostManager() = default;

BoostManager::Queues BoostManager::ConvertBoostQueueToSaveData() const { return activeBoosts; }

engine::Event<>& BoostManager::OnBoostsUpdate() {
  static engine::Event<> event;
  return event;
}

BoostManager& BoostManager::Create() {
  OnBoostsUpdate().Clear();
  inst = std::make_unique<BoostManager>();
  return *inst;
}

void BoostManager::AddBoost(BoostType type, const Boost& newBoost) {
  if (!inst) return;
  std::vector<Boost>& q = inst->activeBoosts[type];
  auto extend = [&](Boost& b) {
    b.timeLeft += newBoost.timeLeft;
    // The start time becomes the new total, not the time just added: 40 s left plus 60 s gives 100
    // for both.
    b.startTime = b.timeLeft;
  };
  if (q.empty()) {
    q.push_back(newBoost);
  } else if (q[0].powerIndex == newBoost.powerIndex) {
    extend(q[0]);
  } else if (newBoost.powerIndex > q[0].powerIndex) {
    // The boost that was active keeps its remaining time and becomes active again once this one is
    // spent.
    q.insert(q.begin(), newBoost);
  } else if (q.size() == 1) {
    q.push_back(newBoost);
  } else {
    // The waiting boost takes the time whatever its tier: the queue never grows past two
    // through a lower tier.
    extend(q[1]);
  }
  OnBoostsUpdate().Invoke();
}

const Boost* BoostManager::GetCurrentActiveBoost(BoostType type) {
  if (!inst) return nullptr;
  auto it = inst->activeBoosts.find(type);
  if (it == inst->activeBoosts.end() || it->second.empty()) return nullptr;
  return &it->second.front();
}

float BoostManager::GetBoostAmount(BoostType type) {
  const Boost* b = GetCurrentActiveBoost(type);
  return b ? b->amount : 1.0f;
}

std::string BoostManager::GetBoostSprite(const Boost& boost) {
  if (!inst) return {};
  auto it = inst->boostSprites.find(boost.GetBoostType());
  if (it == inst->boostSprites.end() || boost.powerIndex < 0 ||
      boost.powerIndex >= static_cast<int>(it->second.size())) {
    return {};
  }
  return it->second[static_cast<size_t>(boost.powerIndex)];
}

void BoostManager::LoadInBoostsFromData(const Queues& saveData, float secondsOffline) {
  for (const auto& [type, list] : saveData) {
    // Kinds that the stored data does not hold keep the queue they have.
    activeBoosts[type] = list;
    UpdateBoostType(type, secondsOffline);
  }
  OnBoostsUpdate().Invoke();
}

void BoostManager::UpdateBoostType(BoostType type, float secondsOffline) {
  std::vector<Boost>& q = activeBoosts[type];
  float s = secondsOffline;
  // Queue of 100 s and 50 s, 120 s offline: the first boost goes, 20 s remain, and the second ends
  // with 30 s.
  while (s > 0 && !q.empty()) {
    Boost& b = q.front();
    float left = b.timeLeft;
    if (s > left) {
      q.erase(q.begin());
      s -= std::max(left, 0.0f);  // a damaged negative time has nothing to give back
    } else {
      b.timeLeft = left - s;
      if (b.timeLeft <= 0) q.erase(q.begin());
      s = 0;
    }
  }
}
