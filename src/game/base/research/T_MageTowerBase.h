#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Base {

class MageTowerSO;
class T_Building;

// The research part of a research building: the building stands only while its node of the
// research tree is researched, rises no higher than the levels researched, and gives its
// bonus through its kind's static getter. Each kind names its node.
class T_MageTowerBase : public engine::Component {
 public:
  const MageTowerSO* SO = nullptr;  // the kind's node asset, found by its research name
  std::string infoText;             // extra help behind the page's info button
  engine::Ref<T_Building> building;

  // The research name: the node's and the building kind's asset name.
  virtual const char* ResearchName() const = 0;
  // The effect text at the building's level + extraLevel; only asked for levels 0..2.
  virtual std::string GetAmount(int extraLevel) const = 0;

  // The building's record level; -1 while its first construction runs or without a building.
  int Level() const;
  // Whether the research allows one more level; maxLevel: the kind's highest level is reached.
  bool CanUpgrade(bool& maxLevel) const;
  void SetExtraTier(int tier);
  void OnClick();
  void OnUpgrade();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

// A kind of research building: the one standing building of the kind is `inst` from its
// enabling on; a destroyed one counts as absent.
template <typename Kind>
class ResearchKind : public T_MageTowerBase {
 public:
  static inline engine::Ref<Kind> inst;

  // The standing building's level; -1 without one or before its first level.
  static int StandingLevel() {
    const Kind* k = inst.get();
    return k ? k->Level() : -1;
  }
  static bool Standing() { return StandingLevel() >= 0; }

  void OnEnable() override { inst = static_cast<Kind*>(this); }
};

}  // namespace Base
