/*
 * Holds the talent assets of six elements against a table of expected keys. For each element it
 * loads the talents from one folder, lower-cases their names and collects them in a set, checking
 * the name and the script as it goes. The set is then compared with the table, so an asset with an
 * unlisted name fails, and so does a listed key that has no asset.
 */
#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "game/skills/TalentSkill.h"
#include "support/EngineTest.h"

namespace {

class Skills_ElementTalentContent : public engine::testing::EngineTest {};

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char can hold, hence the unsigned
  // char parameter.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// A talent's name is the key its component compares: a name outside its element's table is a
// pick that silently does nothing.
TEST_F(Skills_ElementTalentContent, EveryTalentAssetNamesAKeyItsComponentKnows) {
  struct Element {
    const char* folder;
    const char* script;
    std::set<std::string> keys;
  };
  const Element elements[] = {
      {"Skills/Talents/Fire", "FireTalent", {"blaze", "cauterize", "flashfire", "watch the world burn", "living bomb"}},
      {"Skills/Talents/Frost", "FrostTalent", {"frigid winds", "cold-blooded", "hypothermia", "permafrost", "shatter"}},
      {"Skills/Talents/Arcane", "ArcaneTalent", {"amplify", "temporal warp", "siphon power", "glass canon", "overcharge"}},
      {"Skills/Talents/Physical",
       "PhysicalTalent",
       {"sharpen", "living on the edge", "mithril plating", "suppresive fire", "improved armaments"}},
      {"Skills/Talents/Storm", "StormTalent", {"moonsoon", "hurricane", "voltage", "supercharge", "heart failure"}},
      {"Skills/Talents/Holy", "HolyTalent", {"blessed", "atonement", "sins of the fallen", "inquisition", "indulgence"}},
  };
  for (const Element& el : elements) {
    std::set<std::string> seen;
    for (const TalentSkill* t : engine::Resources::LoadAll<TalentSkill>(el.folder)) {
      const std::string key = Lower(t->skillName);
      EXPECT_TRUE(el.keys.contains(key)) << el.folder << ": \"" << t->skillName << "\"";
      EXPECT_EQ(t->script, el.script) << t->skillName;
      // A set swallows duplicates, so the comparison after the loop could not notice two assets
      // with one name; the failed insert does.
      EXPECT_TRUE(seen.insert(key).second) << "twice: " << t->skillName;
    }
    // A folder that loads nothing never enters the loop above and fails here, with an empty set
    // against five keys.
    EXPECT_EQ(seen, el.keys) << el.folder;
  }
}

}  // namespace
