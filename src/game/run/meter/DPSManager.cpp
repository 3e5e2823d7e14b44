/*
 * Routes each hit to its skill's row and sums the rows for display. The static calls work through
 * the one published manager and do nothing, or return empty or zero results, when there is none.
 */
#include "game/run/meter/DPSManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/run/meter/DPSDataText.h"
#include "game/shell/ui/UIExtentions.h"

void DPSManager::UpdateDps(const SkillData* id, float amount) {
  DPSManager* m = inst.get();
  if (!m) return;
  DPSDataText* row = nullptr;
  for (auto& [skill, text] : m->datas_) {
    if (skill == id) row = text.get();
  }
  // Rows are made on a skill's first hit, so a skill that has dealt no damage has none.
  if (!row) row = &m->AddRow(id);
  row->AddAmount(amount);
}

DPSDataText& DPSManager::AddRow(const SkillData* id) {
  engine::Transform* under = parent ? parent.get() : &transform();
  DPSDataText& row = rowTemplate ? rowTemplate(*under) : engine::GameObject::Create("Row", under).AddComponent<DPSDataText>();
  row.Init(id);
  datas_.emplace_back(id, engine::Ref<DPSDataText>(&row));
  return row;
}

const DPSManager::Rows& DPSManager::DPSData() {
  // A static empty list lets the function return a reference even without a meter.
  static const Rows none;
  DPSManager* m = inst.get();
  return m ? m->datas_ : none;
}

int DPSManager::HitCount() {
  int n = 0;
  for (const auto& [skill, row] : DPSData()) n += row ? row->hitCount : 0;
  return n;
}

float DPSManager::TotalDamage() {
  float sum = 0.0f;
  for (const auto& [skill, row] : DPSData()) sum += row ? row->totalAmount : 0.0f;
  return sum;
}

void DPSManager::Update() {
  // Scaled time: a paused run freezes the meter.
  updateTimer -= engine::Time::deltaTime();
  if (updateTimer > 0.0f) return;
  // Adding the step instead of resetting keeps the overshoot: a timer at -0.1 restarts at 0.4, so
  // the average pace holds. A long frame is caught up one step per frame.
  updateTimer += DPSDataText::kAgeStep;
  for (auto& [skill, row] : datas_) {
    if (DPSDataText* r = row.get()) r->UpdateTimer();
  }
}

void DPSManager::ShowData() {
  DPSManager* m = inst.get();
  if (!m) return;
  float damage = 0.0f, dps = 0.0f;
  for (auto& [skill, row] : m->datas_) {
    // Rows whose object is gone are skipped and add nothing to the sums.
    DPSDataText* r = row.get();
    if (!r) continue;
    float rowDps = 0.0f;
    r->UpdateData(rowDps);
    damage += r->totalAmount;
    dps += rowDps;
  }
  if (m->totalDamage) m->totalDamage->text = "Damage: " + UIExtentions::TEMPToResourceText(damage);
  if (m->totalDps) m->totalDps->text = "DPS: " + UIExtentions::TEMPToResourceText(dps);
}
