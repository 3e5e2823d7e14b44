#pragma once
#include <string>

namespace engine {
class Archive;
}  // namespace engine


namespace Base {

// The stored record of one placed building, an element of the building part's list.
class B_SaveData {
 public:
  B_SaveData() = default;
  // A fresh building: first construction under way, no completed level yet.
  B_SaveData(std::string staticDataName, int positionIndex, int extraTier)
      : staticDataName(std::move(staticDataName)), positionIndex(positionIndex), extraTier(extraTier) {}

  enum Phase { UnderConstruction = 0, WaitingForTap = 1, Done = 2 };

  std::string staticDataName;  // asset name of the building kind
  int level = -1;              // 0-based; -1 until the first construction completes
  int startLevel = -1;
  int positionIndex = 0;       // tile index in the grid
  int extraTier = 0;
  float constructionTime = 0;  // seconds of the current construction already done
  int constructionPhase = UnderConstruction;
  bool hasUsedAdReduction = false;
  float storedResources = 0;   // producers: produced and not yet collected

  int Level() const { return level; }
  int LevelWithExtraTier() const { return level + extraTier; }
  int LevelWithExtraTier(int& outExtraTier) const {
    outExtraTier = extraTier;
    return level + extraTier;
  }

  void Visit(engine::Archive& a);
  bool operator==(const B_SaveData&) const = default;
};

}  // namespace Base
