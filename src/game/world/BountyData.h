#pragma once
#include <array>

namespace engine {
class Archive;
}  // namespace engine


// The three bounty slots of the world map: earlier levels that pay more when replayed.
// A slot whose zone and level are -1 has been played. Stored in the research part.
class BountyData {
 public:
  static constexpr int kSlots = 3;

  // Slots in use (the bounty building's level + 1, 0 without it); set whenever the record
  // is handed to the map, never stored.
  int levelAmount = 0;
  std::array<int, kSlots> zone{};
  std::array<int, kSlots> level{};

  void Visit(engine::Archive& a);
  bool operator==(const BountyData& o) const { return zone == o.zone && level == o.level; }
};
