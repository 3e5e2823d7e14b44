/*
 * Reads and writes the field's layout, and on reading checks that a whole game can be played on
 * it: rows of the right shape, a terrain kind and a band for each tile, and enough tiles for the
 * castle's allowance. Lookups by tile index go through At, which checks the index but not the
 * rows, so they rely on the shape that Visit has checked.
 */
#include "game/base/grid/BaseField.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(BaseField, "BaseField")

namespace {
// The tile allowance at a castle level (9 + 4 per level) and the band that level opens.
constexpr int Allowance(int castleLevel) { return 9 + 4 * castleLevel; }
// The highest castle level of each band: 3 for band 1, 8 for band 2, 13 for band 3.
constexpr int kLastLevelOfBand[BaseField::kBands + 1] = {0, 3, 8, 13};
}  // namespace

char BaseField::At(const std::vector<std::string>& rows, int tile) const {
  if (tile < 0 || tile >= kTiles) return '\0';
  const std::string& row = rows[static_cast<size_t>(tile / kColumns)];
  return row[static_cast<size_t>(tile % kColumns)];
}

const GridData* BaseField::Kind(int tile) const {
  auto it = kinds.find(std::string(1, At(terrain, tile)));
  return it == kinds.end() ? nullptr : it->second.get();
}

// The bands are stored as digits, so '2' gives 2. A tile off the field gives a negative number,
// which fails the range checks in Visit.
int BaseField::Band(int tile) const { return At(bands, tile) - '0'; }

int BaseField::TilesUpToBand(int band) const {
  int count = 0;
  for (int t = 0; t < kTiles; ++t) count += Band(t) <= band ? 1 : 0;
  return count;
}

void BaseField::Visit(engine::Archive& a) {
  a.Member("tileSize", tileSize).Required("kinds", kinds).Required("terrain", terrain).Required("bands", bands);
  a.Required("startUnlocked", startUnlocked);
  a.Positive("tileSize", tileSize);
  if (a.writing()) return;
  // Hands the result back as well as reporting it, because the loops over tiles below index the
  // rows directly and must be skipped when a row is missing or short.
  auto rowsFit = [&](const std::vector<std::string>& rows, const char* member) {
    bool ok = rows.size() == kRows;
    for (const auto& row : rows) ok = ok && row.size() == kColumns;
    a.Check(ok, member, "must be 9 rows of 9 characters");
    return ok;
  };
  for (const auto& [key, kind] : kinds) a.Check(key.size() == 1 && !kind.empty(), "kinds", "maps one character to a terrain kind");
  if (rowsFit(terrain, "terrain")) {
    for (int t = 0; t < kTiles; ++t) {
      a.Check(kinds.count(std::string(1, At(terrain, t))) == 1, "terrain",
              "tile " + std::to_string(t) + " has no terrain kind");
    }
  }
  if (!rowsFit(bands, "bands")) return;
  for (int t = 0; t < kTiles; ++t) {
    a.Check(Band(t) >= 1 && Band(t) <= kBands, "bands", "tile " + std::to_string(t) + " is in no band 1 to 3");
  }
  a.Check(Band(kCastleTile) == 1, "bands", "the castle's tile must be in band 1");
  // Each band must hold what the castle allows while that band is the open one.
  for (int band = 1; band <= kBands; ++band) {
    // With 9 + 4 per level, band 1 needs 21 tiles (level 3), bands 1 and 2 together 41 (level 8)
    // and all three 61 (level 13), out of the field's 81.
    const int needed = Allowance(kLastLevelOfBand[band]);
    a.Check(TilesUpToBand(band) >= needed, "bands",
            "bands 1 to " + std::to_string(band) + " hold " + std::to_string(TilesUpToBand(band)) +
                " tiles, fewer than the " + std::to_string(needed) + " the castle allows");
  }
  const bool castleStarts = std::find(startUnlocked.begin(), startUnlocked.end(), kCastleTile) != startUnlocked.end();
  a.Check(castleStarts, "startUnlocked", "must hold the castle's tile");
  // A new castle counts as level 0 here, so at most 9 tiles may start unlocked, the castle's own
  // included.
  a.Check(static_cast<int>(startUnlocked.size()) <= Allowance(0), "startUnlocked", "holds more tiles than a new castle allows");
  for (int t : startUnlocked) {
    a.Check(t >= 0 && t < kTiles && Band(t) == 1, "startUnlocked", "tile " + std::to_string(t) + " is not in band 1");
  }
}
