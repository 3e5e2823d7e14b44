#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class DPSDataText;
class SkillData;

// The damage meter: every point of damage dealt to enemies, one row per skill in the order
// the skills first hit. The pause menu shows it; the end screen's statistics read it.
class DPSManager final : public Published<DPSManager> {
 public:
  using Rows = std::vector<std::pair<const SkillData*, engine::Ref<DPSDataText>>>;

  engine::Ref<engine::Transform> parent;
  // Builds a row's look under the parent; rows are bare objects without it (their numbers
  // still count).
  std::function<DPSDataText&(engine::Transform&)> rowTemplate;
  engine::Ref<engine::Text> totalDps;
  engine::Ref<engine::Text> totalDamage;
  float updateTimer = 0.0f;

  static void UpdateDps(const SkillData* id, float amount);
  static void ShowData();
  // The rows in the meter's order (empty without a meter).
  static const Rows& DPSData();
  // Every hit and all damage recorded in the run, over all rows.
  static int HitCount();
  static float TotalDamage();

  void Update() override;

 private:
  DPSDataText& AddRow(const SkillData* id);

  Rows datas_;
};
