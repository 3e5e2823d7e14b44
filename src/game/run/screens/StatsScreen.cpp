/*
 * Assembles the statistics page once, hidden, and stores in the Stats object the widgets that are
 * to be filled later. Damage goes on a parchment panel on the left, talents and set bonuses on the
 * right. Damage rows and talent cards are not made here: BuildStats hands over BuildDpsRow and
 * BuildTalentCard as functions, each of which takes a parent grid and returns a component with its
 * widget references already set.
 */
#include "game/run/screens/StatsScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/endscreen/EndscreenStats.h"
#include "game/run/hud/RunHud.h"
#include "game/run/screens/RunScreens.h"
#include "game/run/screens/ScreenParts.h"

namespace RunScreens {

namespace {

using namespace engine;
using namespace Parts;
using EndscreenComponents::DpsObject;
using EndscreenComponents::Stats;
using EndscreenComponents::SynergyItem;

const Color kTrack(0.16f, 0.12f, 0.10f, 1.0f);
const Color kBarFill(0.95f, 0.55f, 0.20f, 1.0f);
constexpr float kRowWidth = 820.0f;
constexpr float kBarWidth = 360.0f;

// Label gives light, centred text; the brown and the alignment set here suit it to the parchment
// panel.
Text& Ink(const char* name, Transform& parent, Vector2 at, Vector2 size, int fontSize, const char* text, TextAnchor align) {
  Text& t = Label(name, parent, at, size, fontSize, text);
  t.color = kBrown;
  t.alignment = align;
  return t;
}

// Anchor and pivot both sit at the top middle, so `at` runs from the parent's top edge to the
// list's top edge and the rows stack downwards from there.
RectTransform& List(const char* name, Transform& parent, Vector2 at, Vector2 size, float spacing) {
  RectTransform& rt = RunHud::Rect(name, parent, {0.5f, 1.0f}, {0.5f, 1.0f}, at, size);
  auto& list = rt.gameObject().AddComponent<VerticalLayoutGroup>();
  list.spacing = spacing;
  list.childAlignment = TextAnchor::UpperCenter;
  // The layout only places its children and leaves their sizes alone, so a damage row stays 820 by
  // 64 instead of being stretched to share out the space.
  list.childControlWidth = list.childControlHeight = false;
  list.childForceExpandWidth = list.childForceExpandHeight = false;
  return rt;
}

// Positions count from the row's middle, so the row spans -410 to 410. From left to right the icon
// plate takes -405 to -345, the name -335 to -95, the bar -85 to 275 and the figure 285 to 405.
// Widening one part means moving its neighbours.
DpsObject& BuildDpsRow(Transform& grid) {
  RectTransform& rt = RunHud::Rect("Damage Row", grid, kMid, kMid, {}, {kRowWidth, 64.0f});
  rt.gameObject().AddComponent<Image>().color = Color(0.27f, 0.20f, 0.16f, 0.12f);
  auto& row = rt.gameObject().AddComponent<DpsObject>();
  Image& plate = RunHud::Block("Icon Plate", rt.transform(), kMid, kMid, {-375.0f, 0.0f}, {60.0f, 60.0f}, Color::white());
  plate.ShowPicture("UI/IconPlate");
  row.icon = &RunHud::Block("Icon", rt.transform(), kMid, kMid, {-375.0f, 0.0f}, {52.0f, 52.0f}, Color::white());
  row.title = &Ink("Name", rt.transform(), {-215.0f, 0.0f}, {240.0f, 64.0f}, 28, "", TextAnchor::MiddleLeft);
  // The pivot is the left edge, unlike that of the other parts, so the track starts at -85 and
  // ends at -85 + 360 = 275.
  Image& track = RunHud::Block("Track", rt.transform(), {0.5f, 0.5f}, {0.0f, 0.5f}, {-85.0f, 0.0f}, {kBarWidth, 30.0f}, kTrack);
  track.ShowPicture("UI/Bar", true);
  // Anchored and pivoted on the track's left edge, so a change of width moves only the right end:
  // at 180 the fill covers the left half of the track.
  Image& fill = RunHud::Block("Bar", track.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {}, {kBarWidth, 30.0f}, kBarFill);
  fill.ShowPicture("UI/BarFill", true);
  row.bar = &RectTransform::Of(fill.gameObject());
  row.damage = &Ink("Damage", rt.transform(), {345.0f, 0.0f}, {120.0f, 64.0f}, 28, "", TextAnchor::MiddleRight);
  return row;
}

SynergyItem& BuildTalentCard(Transform& grid) {
  Image& card = RunHud::Block("Talent", grid, kMid, kMid, {}, {170.0f, 230.0f}, Color(0.20f, 0.18f, 0.26f, 1.0f));
  auto& item = card.gameObject().AddComponent<SynergyItem>();
  item.background = &card;
  item.talentBorder = &RunHud::Block("Border", card.transform(), kMid, kMid, {}, {170.0f, 230.0f}, Color::white());
  // The name twice: a dark copy a little lower is its shadow.
  RectTransform& title = RunHud::Rect("Title", card.transform(), kMid, kMid, {0.0f, 82.0f}, {156.0f, 56.0f});
  // Made before the name so that it is painted beneath it, as later siblings are drawn over
  // earlier ones.
  Text& shade = Label("Shadow", title.transform(), {2.0f, -2.0f}, {156.0f, 56.0f}, 22, "");
  shade.color = Color(0.0f, 0.0f, 0.0f, 0.6f);
  Label("Name", title.transform(), {}, {156.0f, 56.0f}, 22, "");
  // The reference is to the parent of both copies. A new name has to reach both texts, or the
  // shadow would show something else.
  item.titel = &title.gameObject();
  item.secondShadow = &RunHud::Block("Second Shadow", card.transform(), kMid, kMid, {0.0f, 82.0f}, {160.0f, 60.0f},
                                     Color(0.0f, 0.0f, 0.0f, 0.25f)).gameObject();
  item.secondShadow->transform().SetSiblingIndex(2);
  item.iconBorder = &RunHud::Block("Icon Border", card.transform(), kMid, kMid, {0.0f, 5.0f}, {90.0f, 90.0f}, Color::white());
  item.icon = &RunHud::Block("Icon", card.transform(), kMid, kMid, {0.0f, 5.0f}, {80.0f, 80.0f}, Color::white());
  item.tierBorder = &RunHud::Block("Icon Tier", card.transform(), kMid, kMid, {0.0f, -45.0f}, {70.0f, 6.0f}, kInk);
  item.type = &RunHud::Block("Type", card.transform(), kMid, kMid, {0.0f, -70.0f}, {140.0f, 30.0f}, Color::white());
  // The caption is a child of its plate, so it moves and hides with it.
  item.typeText = &Label("Type Text", item.type->transform(), {}, {140.0f, 30.0f}, 18, "");
  item.tier = &RunHud::Block("Tier", card.transform(), kMid, kMid, {0.0f, -100.0f}, {140.0f, 26.0f}, kBrown);
  item.tier->ShowPicture("UI/Button", true);
  item.tierText = &Label("Tier Text", item.tier->transform(), {}, {140.0f, 26.0f}, 18, "");
  return item;
}

}  // namespace

void BuildStats(Transform& canvas, Stats& stats, GameObject& soundOn) {
  Ref<Stats> ref(&stats);
  // The click goes on the caller's object and not on the page, which is switched off at the end of
  // this function: an audio source on an inactive object makes no sound.
  stats.statsAudio = &Sound(soundOn, "Run/UI/Click");
  GameObject& screen = FullScreen("Statistics", canvas);
  screen.AddComponent<Image>().color = Color(0.05f, 0.04f, 0.06f, 0.92f);
  stats.statScreen = &screen;
  Label("Title", screen.transform(), {0.0f, 470.0f}, {800.0f, 90.0f}, 64, "Statistics");

  Image& damage = RunHud::Block("Damage", screen.transform(), kMid, kMid, {-440.0f, -20.0f}, {900.0f, 860.0f}, kParchment);
  damage.ShowPicture("UI/Card", true);
  Ink("Heading", damage.transform(), {0.0f, 380.0f}, {800.0f, 60.0f}, 40, "Damage", TextAnchor::MiddleCenter);
  // The list runs from 340 down to -300 around the panel's middle. Nine rows fill it exactly, as 9
  // x 64 plus 8 gaps of 8 is 640. A tenth would reach from -308 to -372, across the rule at -345
  // and into the total line.
  stats.dpsGrid = &List("Rows", damage.transform(), {0.0f, -90.0f}, {kRowWidth, 640.0f}, 8.0f).transform();
  RunHud::Block("Rule", damage.transform(), kMid, kMid, {0.0f, -345.0f}, {kRowWidth, 4.0f}, kBrown);
  Ink("Total Label", damage.transform(), {-200.0f, -385.0f}, {400.0f, 60.0f}, 34, "Total", TextAnchor::MiddleLeft);
  stats.totalDamageText = &Ink("Total", damage.transform(), {200.0f, -385.0f}, {400.0f, 60.0f}, 34, "", TextAnchor::MiddleRight);

  RectTransform& right = RunHud::Rect("Run", screen.transform(), kMid, kMid, {480.0f, -20.0f}, {860.0f, 860.0f});
  stats.syneryTitle = &Label("Talents", right.transform(), {0.0f, 385.0f}, {800.0f, 60.0f}, 40, "Talents").gameObject();
  RectTransform& cards = RunHud::Rect("Cards", right.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -80.0f}, {860.0f, 480.0f});
  auto& grid = cards.gameObject().AddComponent<GridLayoutGroup>();
  // The cell has the talent card's own size, so the two must change together. Four cards fit in a
  // row, as 4 x 170 plus 3 gaps of 12 is 716 and a fifth would need 898 of the 860 units. Two rows
  // take 472 of the 480.
  grid.cellSize = {170.0f, 230.0f};
  grid.spacing = {12.0f, 12.0f};
  grid.childAlignment = TextAnchor::UpperCenter;
  stats.synergyGrid = &cards.transform();
  stats.synergyPrefab = BuildTalentCard;
  stats.setBonusTitle = &Label("Set Bonuses", right.transform(), {0.0f, -170.0f}, {800.0f, 60.0f}, 40, "Set Bonuses").gameObject();
  RectTransform& bonuses = RunHud::Rect("Set Bonus Cards", right.transform(), kMid, kMid, {0.0f, -320.0f}, {860.0f, 220.0f});
  stats.setBonusGrid = &bonuses.gameObject();
  for (size_t i = 0; i < Stats::kSetBonuses; ++i) {
    // Indices 0, 1 and 2 give -190, 0 and 190, which leaves 25 between cards 165 wide; the row is
    // centred only for three cards. The cast comes before the subtraction because an unsigned 0 -
    // 1 would wrap round to a huge number.
    const float x = (static_cast<float>(i) - 1.0f) * 190.0f;
    stats.setBonues[i] = &RunHud::Block("Card", bonuses.transform(), kMid, kMid, {x, 0.0f}, {165.0f, 220.0f}, Color::white());
  }
  stats.dpsPrefab = BuildDpsRow;

  // The button holds a Ref instead of the plain address of `stats`, so a press after that object
  // is gone does nothing.
  ButtonBlock("Close", screen.transform(), {860.0f, 470.0f}, {100.0f, 100.0f}, kRed, "X", [ref] {
    if (Stats* s = ref.get()) s->CloseDetails();
  });
  screen.SetActive(false);
}

}  // namespace RunScreens
