/*
 * Keeps one skill's damage figures: a running total, plus two parallel lists in which the same
 * index holds a recent hit's remaining life and its amount. AddAmount appends to both, UpdateTimer
 * ages and removes from both, and GetDps sums what is left.
 */
#include "game/run/meter/DPSDataText.h"

#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/UIExtentions.h"
#include "game/skills/SkillData.h"

void DPSDataText::Init(const SkillData* skill) {
  skillData = skill;
  // Room for the recent hits of a fast spell, so that a running fight allocates nothing.
  timers.reserve(kReservedHits);
  amounts.reserve(kReservedHits);
  time = engine::Time::time();
  if (titel) titel->text = skill ? skill->name() : std::string();
}

void DPSDataText::AddAmount(float amount) {
  timers.push_back(kHitLife);
  amounts.push_back(amount);
  totalAmount += amount;
  ++hitCount;
}

void DPSDataText::UpdateTimer() {
  // Walks backwards so that erasing an entry does not shift those still to be visited. A hit lasts
  // 5 / 0.5 = 10 steps.
  for (size_t i = timers.size(); i-- > 0;) {
    timers[i] -= kAgeStep;
    if (timers[i] > 0.0f) continue;
    timers.erase(timers.begin() + static_cast<std::ptrdiff_t>(i));
    amounts.erase(amounts.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

float DPSDataText::GetDps() const {
  float sum = 0.0f;
  for (float a : amounts) sum += a;
  // Hits of 100 and 50 give 150 / 5 = 30, even if the skill has just started.
  return sum * (1.0f / kHitLife);
}

void DPSDataText::UpdateData(float& dpsOut) {
  dpsOut = GetDps();
  if (total) total->text = "Damage: " + UIExtentions::TEMPToResourceText(totalAmount);
  if (dps) dps->text = "DPS: " + UIExtentions::TEMPToResourceText(dpsOut);
  if (timeActive) timeActive->text = "Time: " + UIExtentions::OneDecimal(engine::Time::time() - time) + "s";
}
