#include "game/heroes/BoostManager.h"

#include "game/heroes/Boost.h"

BoostManager::BoostManager() {
  for (BoostType t : {BoostType::Power, BoostType::Resource, BoostType::Research, BoostType::Hero}) {
    activeBoosts.Set(t, {});
  }
}

BoostManager::~BoostManager() = default;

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
    b.startTime = b.timeLeft;
  };
  if (q.empty()) {
    q.push_back(newBoost);
  } else if (q[0].powerIndex == newBoost.powerIndex) {
    extend(q[0]);
  } else if (newBoost.powerIndex > q[0].powerIndex) {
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
