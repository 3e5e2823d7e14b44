/*
 * Builds the research scene in code: camera, canvas, background, scrolling tree, header, detail
 * sheet and reset sheet. Build creates the manager before the rows and sets its references as the
 * parts come into being; the manager's Start reads them a frame later. Buttons are made inactive,
 * wired to their node, line and icon, linked through unlocks, and only then woken. Those links are
 * the tree's structure: both a row's starting states and the manager's lookup come from walking
 * them.
 */
#include "game/base/research/tree/MageTowerLayout.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/base/MageTowerTalentData.h"
#include "game/base/research/MageTowerSO.h"
#include "game/base/research/tree/MageTowerButton.h"
#include "game/base/research/tree/MageTowerManager.h"
#include "game/base/research/tree/MageTowerParralax.h"
#include "game/base/research/tree/MageTowerTalentInfo.h"
#include "game/heroes/ui/Bound.h"
#include "game/shell/ui/ShellLayout.h"

namespace Base::MageTowerLayout {

namespace {

using namespace ShellLayout;
using engine::Color;
using engine::Image;
using engine::Vector2;
using HeroesUi::Bound;

constexpr float kButton = 96.0f;
constexpr float kStep = 150.0f;         // between the levels of a line
constexpr float kRowGap = 250.0f;
constexpr float kTopRowY = 500.0f;
constexpr float kLineGap = 52.0f;       // each line above or below its row's middle
constexpr float kLeft = -700.0f;        // the first node's first level
// Five rows reach from 500 + 52 + 48 = 600 down to -600, so 1300 leaves 50 free above and below.
constexpr float kContentHeight = 1300.0f;
constexpr const char* kLineLit = "Research/LineLit";
constexpr const char* kLineGray = "Research/LineGray";
constexpr const char* kFrame = "UI/IconPlate";
const Color kSky(0.07f, 0.05f, 0.14f, 1.0f);

// Where a level of a node sits in its row: the first node's levels on the top line, the
// second's one step further right on the lower line, the third node after them.
Vector2 NodePosition(int row, int col, int level) {
  // Rows run downwards: row 0 is centred on 500, row 2 on 0 and row 4 on -500.
  const float y = kTopRowY - kRowGap * static_cast<float>(row);
  if (col == 0) return {kLeft + kStep * static_cast<float>(level), y + kLineGap};
  // The second node starts one step in, below the first node's second level: its levels stand at x
  // -550, -400 and -250.
  if (col == 1) return {kLeft + kStep * static_cast<float>(level + 1), y - kLineGap};
  // Fixed at x -100, one step after the second node's last level, whatever the level passed in.
  return {kLeft + kStep * 4.0f, y - kLineGap};
}

// The line from a button back to the one that opens it, from frame to frame, so it never
// crosses an icon.
void LineTo(MageTowerButton& b, engine::Transform& root, Vector2 offset) {
  // The offset points from this button to its opener. Each end stops 0.425 of a button, 40.8, from
  // a button's centre, just inside the frame's half-width of 48. Between two levels of one node
  // the offset is (-150, 0), which gives a length of 150 - 81.6 = 68.4.
  const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y) - kButton * 0.85f;
  // Centred halfway along the offset in the button's own space; as the button's child, the line is
  // hidden together with it.
  Image& line = Block("Line", root, kMiddle, offset * 0.5f, {length, 12.0f}, Color::white(), kLineLit);
  line.raycastTarget = false;
  // The rotation is set in degrees, hence the conversion; the line from the second node up to the
  // first has offset (-150, 104) and is turned by about 145.
  line.transform().SetLocalRotation(std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>);
  b.line = &line;
  // Set here, not at wake-up: in a scene being built the buttons wake after they were greyed.
  b.lineSprite = kLineLit;
}

// A null opener marks a row's root, which gets no line. The button is returned inactive, and the
// caller must activate it once its links are set.
MageTowerButton& MakeButton(engine::Transform& parent, int row, int col, int level, const MageTowerButton* from) {
  const MageTowerSO* node = engine::Resources::Load<MageTowerSO>(std::string(MageTowerSO::kFolder) + "/" +
                                                                 MageTowerTalentData::kBuildingNames[row][col]);
  const Vector2 at = NodePosition(row, col, level);
  engine::RectTransform& root = Rect(std::string(MageTowerTalentData::kBuildingNames[row][col]) + " " +
                                         std::to_string(level + 1),
                                     parent, kMiddle, at, {kButton, kButton});
  // Inactive while it is wired, so it wakes with its parts in place.
  root.gameObject().SetActive(false);
  MageTowerButton& b = root.gameObject().AddComponent<MageTowerButton>();
  b.SO = node;
  b.level = level;
  b.gray = kLineGray;
  if (from) {
    // The opener's position is recomputed from its node's row and index, not read from its
    // transform; subtracting this button's own position gives the way back to it. If the opener
    // has no node, this button's row and column are used.
    const Vector2 back = NodePosition(from->SO ? from->SO->row : row, from->SO ? from->SO->index : col, from->level) - at;
    LineTo(b, root.transform(), back);
  }
  Image& frame = Block("Frame", root.transform(), kMiddle, {}, {kButton, kButton}, Color::white(), kFrame);
  frame.gameObject().AddComponent<engine::Button>().onClick.AddListener(Bound(b, [](MageTowerButton& m) { m.OnClick(); }));
  Image& icon = Block("Icon", frame.transform(), kMiddle, {0.0f, 4.0f}, {kButton - 22.0f, kButton - 22.0f}, Color::white());
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  b.icon = &icon;
  if (node && node->Levels() > 1) {
    Label("Level", frame.transform(), kMiddle, {30.0f, -32.0f}, {50.0f, 30.0f}, 22, std::string(static_cast<size_t>(level + 1), 'I'))
        .color = kGold;
  }
  return b;
}

// Fills the list that Activate opens and GetBranchButtons walks. Linking a button twice would make
// the walk return it twice.
void Link(MageTowerButton& from, MageTowerButton& to) { from.unlocks.emplace_back(&to); }

// One row: its root (column 0, level 0) under `branches`; every other button placed under
// the tree's content but linked from its predecessor.
void BuildRow(engine::Transform& branches, engine::Transform& content, int row) {
  // The manager finds each row by looking for buttons directly under the branches, so only the
  // root goes there; the rest are reached through unlocks.
  MageTowerButton& root = MakeButton(branches, row, 0, 0, nullptr);
  MageTowerButton* prev = &root;
  for (int level = 1; level < 3; ++level) {
    MageTowerButton& next = MakeButton(content, row, 0, level, prev);
    Link(*prev, next);
    prev = &next;
  }
  // Back to the root: the first node's first level opens both its own second level and the second
  // node's first level.
  prev = &root;
  for (int level = 0; level < 3; ++level) {
    MageTowerButton& next = MakeButton(content, row, 1, level, prev);
    Link(*prev, next);
    prev = &next;
  }
  MageTowerButton& last = MakeButton(content, row, 2, 0, prev);
  Link(*prev, last);
  // The names read at the end of their lines.
  const float y = kTopRowY - kRowGap * static_cast<float>(row);
  const char* const* names = MageTowerTalentData::kBuildingNames[row].data();
  // The label's left edge is at -170 - 170 = -340, 12 past the right edge of the line's last
  // button, which ends at -400 + 48 = -352.
  Label("Row Name", content, kMiddle, {kLeft + kStep * 2.0f + 230.0f, y + kLineGap}, {340.0f, 40.0f}, 28, names[0],
        engine::TextAnchor::MiddleLeft)
      .color = kInk;
  Label("Row Names", content, kMiddle, {kLeft + kStep * 4.0f + 240.0f, y - kLineGap}, {360.0f, 40.0f}, 28,
        std::string(names[1]) + " · " + names[2], engine::TextAnchor::MiddleLeft)
      .color = kInk;
  // Woken only now that the row is fully linked. The walk below follows unlocks and so reaches
  // buttons that are still inactive.
  root.gameObject().SetActive(true);
  for (MageTowerButton* b : root.GetBranchButtons()) {
    if (b == &root) {
      b->Unlock();
    } else {
      b->gameObject().SetActive(true);  // wakes it with its parts, then hides it
      b->Deactivate();
    }
  }
}

void BuildBackground(engine::Transform& canvas, std::vector<engine::Ref<engine::Transform>>& layers) {
  Block("Sky", canvas, kMiddle, {}, {kWidth, kHeight}, kSky).raycastTarget = false;
  Image& stars = Block("Stars", canvas, kMiddle, {0.0f, 60.0f}, {kWidth + 200.0f, kHeight + 300.0f}, Color::white(), "Research/Stars");
  stars.raycastTarget = false;
  Image& spires = Block("Spires", canvas, kMiddle, {0.0f, -330.0f}, {kWidth + 200.0f, 520.0f}, Color::white(), "Research/Spires");
  spires.raycastTarget = false;
  // The order must match the strengths given in Build: stars first, spires second. The sky is left
  // out and stays still.
  layers = {&stars.transform(), &spires.transform()};
}

void BuildInfo(engine::Transform& canvas) {
  Image& panel = Block("Research Info", canvas, kMiddle, {620.0f, -40.0f}, {560.0f, 680.0f}, Color::white(), "UI/Panel");
  auto& info = panel.gameObject().AddComponent<MageTowerTalentInfo>();
  info.all = &panel.gameObject();
  Image& icon = Block("Icon", panel.transform(), kMiddle, {0.0f, 210.0f}, {150.0f, 150.0f}, Color::white());
  icon.preserveAspect = true;
  info.icon = &icon;
  info.nameText = &Label("Name", panel.transform(), kMiddle, {0.0f, 100.0f}, {520.0f, 60.0f}, 42, "");
  info.nameText->color = kGold;
  info.nameText->fontStyle = engine::FontStyle::Bold;
  info.descriptionText = &Label("Description", panel.transform(), kMiddle, {0.0f, -50.0f}, {480.0f, 220.0f}, 30, "",
                                engine::TextAnchor::UpperCenter);
  info.descriptionText->color = kInk;
  engine::Button& pick = PushButton("Research", panel.transform(), kMiddle, {-120.0f, -260.0f}, {220.0f, 84.0f}, kGreen,
                                    "Research", Bound(info, [](MageTowerTalentInfo& i) { i.PickTalent(); }), 34);
  // This and actualButton refer to the same button: its object is shown only for an available
  // level, while its component stops taking presses when no points are left.
  info.button = &pick.gameObject();
  info.actualButton = &pick;
  info.actualButtonText = pick.gameObject().GetComponentInChildren<engine::Text>();
  PushButton("Close", panel.transform(), kMiddle, {120.0f, -260.0f}, {220.0f, 84.0f}, kStone, "Close",
             Bound(info, [](MageTowerTalentInfo& i) { i.Close(); }), 34);
  auto& sound = panel.gameObject().AddComponent<engine::AudioSource>();
  // The sheet is switched on for each node tapped; playing on wake would sound then, and not just
  // after a successful pick.
  sound.SetPlayOnAwake(false);
  sound.SetClip("Base/GainResource");
  info.source = &sound;
  // Left open while the scene is built, so that the sheet wakes; it hides at its start.
}

// Both reset panels are children of the shade, so switching the shade off hides everything at
// once. ShowInfo opens the first panel, its Reset button leads to the confirmation, and only Yes
// there calls MageTowerManager::Reset.
void BuildReset(engine::Transform& canvas, MageTowerManager& m) {
  Image& shade = Block("Reset", canvas, kMiddle, {}, {kWidth, kHeight}, kShade);
  m.all = &shade.gameObject();
  Image& info = Block("Reset Info", shade.transform(), kMiddle, {}, {780.0f, 440.0f}, Color::white(), "UI/Panel");
  m.resetInfo = &info.gameObject();
  Label("About", info.transform(), kMiddle, {0.0f, 110.0f}, {700.0f, 150.0f}, 32,
        "A reset clears every research level and keeps your research points, so you can pick again. Research "
        "buildings of reset nodes leave the camp.")
      .color = kInk;
  Label("Gems Caption", info.transform(), kMiddle, {-70.0f, 0.0f}, {300.0f, 50.0f}, 30, "Your gems:").color = kInk;
  m.gemAmount = &Label("Gems", info.transform(), kMiddle, {120.0f, 0.0f}, {200.0f, 50.0f}, 34, "0");
  m.gemAmount->color = kGold;
  PushButton("Reset", info.transform(), kMiddle, {-150.0f, -130.0f}, {260.0f, 84.0f}, kGreen,
             "Reset: " + std::to_string(MageTowerManager::kResetGems), Bound(m, [](MageTowerManager& t) { t.ShowResetConfirmation(); }), 32);
  PushButton("Cancel", info.transform(), kMiddle, {150.0f, -130.0f}, {260.0f, 84.0f}, kStone, "Keep",
             Bound(m, [](MageTowerManager& t) { t.CancelReset(); }), 32);
  Image& confirm = Block("Reset Confirmation", shade.transform(), kMiddle, {}, {700.0f, 340.0f}, Color::white(), "UI/Panel");
  m.resetConfirmation = &confirm.gameObject();
  Label("Question", confirm.transform(), kMiddle, {0.0f, 70.0f}, {620.0f, 110.0f}, 34,
        "Spend " + std::to_string(MageTowerManager::kResetGems) + " gems to reset the whole tree?")
      .color = kInk;
  PushButton("Yes", confirm.transform(), kMiddle, {-140.0f, -90.0f}, {240.0f, 84.0f}, kGreen, "Reset",
             Bound(m, [](MageTowerManager& t) { t.Reset(); }), 32);
  PushButton("No", confirm.transform(), kMiddle, {140.0f, -90.0f}, {240.0f, 84.0f}, kStone, "Keep",
             Bound(m, [](MageTowerManager& t) { t.CancelReset(); }), 32);
  confirm.gameObject().SetActive(false);
  shade.gameObject().SetActive(false);
}

}  // namespace

MageTowerManager& Build() {
  engine::GameObject& cam = engine::GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.SetBackgroundColor(kSky);
  camera.SetOrthographicSize(6.0f);

  engine::Transform& canvas = BuildCanvas("Mage Tower Canvas", 0);
  std::vector<engine::Ref<engine::Transform>> layers;
  BuildBackground(canvas, layers);
  engine::RectTransform& viewport = Rect("Viewport", canvas, kMiddle, {0.0f, -60.0f}, {kWidth, kHeight - 120.0f});
  // Puts the content's top edge level with the viewport's, so the first row shows at the start.
  // With a viewport 960 high the centre would move to -(1300 - 960) / 2 = -170 and the top edge to
  // 650 - 170 = 480, half of 960.
  engine::RectTransform& content = Rect("Tree", viewport.transform(), kMiddle, {0.0f, -(kContentHeight - (kHeight - 120.0f)) * 0.5f},
                                        {kWidth, kContentHeight});
  auto& parallax = content.gameObject().AddComponent<MageTowerParralax>();
  parallax.paralaxChildren = layers;
  parallax.strengths = {0.15f, 0.4f};
  auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
  scroll.content = &content;
  scroll.viewport = &viewport;
  scroll.horizontal = false;
  scroll.movementType = engine::ScrollRect::MovementType::Clamped;

  engine::GameObject& managerObject = engine::GameObject::Create("MageTowerManager", &canvas);
  MageTowerManager& m = managerObject.AddComponent<MageTowerManager>();
  // Same size and centre as the content, so NodePosition gives the same spot under either parent.
  engine::RectTransform& branches = Rect("Branches", content.transform(), kMiddle, {}, {kWidth, kContentHeight});
  m.branchParent = &branches.transform();
  // The rows must exist before the manager's Start, which collects the buttons from branchParent.
  for (int row = 0; row < MageTowerTalentData::kRows; ++row) BuildRow(branches.transform(), content.transform(), row);

  Block("Header", canvas, {0.5f, 1.0f}, {0.0f, -60.0f}, {kWidth, 120.0f}, Color(0.0f, 0.0f, 0.0f, 0.45f));
  Label("Title", canvas, {0.5f, 1.0f}, {-560.0f, -60.0f}, {600.0f, 70.0f}, 50, "Research").color = kGold;
  m.currentTalentPoints = &Label("Points", canvas, {0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 60.0f}, 38, "");
  m.currentTalentPoints->color = kInk;
  PushButton("Reset Tree", canvas, {0.5f, 1.0f}, {540.0f, -60.0f}, {220.0f, 84.0f}, kStone, "Reset",
             Bound(m, [](MageTowerManager& t) { t.ShowInfo(); }), 34);
  PushButton("Back", canvas, {0.5f, 1.0f}, {800.0f, -60.0f}, {220.0f, 84.0f}, kStone, "Back",
             Bound(m, [](MageTowerManager& t) { t.GoBackToBase(); }), 34);
  BuildInfo(canvas);
  BuildReset(canvas, m);
  return m;
}

}  // namespace Base::MageTowerLayout
