/*
 * Builds the row of buttons at the bottom of the base screen from one loop over the slots. Each
 * slot picks its width, colour and click action, and a slot without an action or without its scene
 * is disabled. The caller gets references to the root, the buttons and the mark on the heroes
 * button, which starts hidden.
 */
#include "game/base/BaseFooter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/research/MageTowerBaseDataHandler.h"
#include "game/base/UIManager.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/ui/ShellLayout.h"

namespace Base::BaseFooter {

namespace {

using namespace ShellLayout;

constexpr float kHeight = 96.0f;
constexpr float kY = 58.0f;       // the buttons' middle, above the bottom edge
constexpr float kLeft = 350.0f;   // right of the building shop's tabs
constexpr float kGap = 16.0f;
constexpr float kWide = 250.0f;   // the world map's button
constexpr float kNarrow = 190.0f;
const engine::Color kMark(0.86f, 0.18f, 0.16f, 1.0f);
const engine::Color kPlate(0.08f, 0.09f, 0.07f, 0.85f);

// Read by slot number, so the order must match the Slot enum.
constexpr std::array<const char*, kSlots> kLabels{"World Map", "Heroes", "Shop", "Quests", "Settings", "Archive", "Research"};

}  // namespace

Built Build(engine::Transform& screen, UIManager& ui, ::Settings& settings) {
  Built out;
  // The footer spans the screen, so it rests at (0, 0) and slides down as one piece.
  engine::RectTransform& root = Rect("Footer", screen, kMiddle, {}, {kWidth, ShellLayout::kHeight});
  out.root = &root;
  // One wide button and six narrow ones with their gaps: 250 + 6 * 206 = 1486. The plate adds 14
  // on both sides and so runs from 336 to 1850.
  float width = kWide + (kSlots - 1) * (kNarrow + kGap);
  engine::Image& plate =
      Block("Plate", root.transform(), {0.0f, 0.0f}, {kLeft - 14.0f + (width + 28.0f) / 2, kY}, {width + 28.0f, kHeight + 20.0f}, kPlate,
            "UI/Panel");
  plate.raycastTarget = false;
  // The click actions hold Refs and test them when tapped, so a button that outlives its target
  // does nothing.
  engine::Ref<UIManager> owner(&ui);
  engine::Ref<::Settings> page(&settings);
  float x = kLeft;
  for (int s = 0; s < kSlots; ++s) {
    const float w = s == Map ? kWide : kNarrow;
    // Stays empty for the slots that fall to the default case, which is what disables them below.
    std::function<void()> click;
    switch (s) {
      case Map: click = [owner] { if (UIManager* u = owner.get()) u->GoToMap(); }; break;
      case Heroes: click = [owner] { if (UIManager* u = owner.get()) u->GoToHeroPage(); }; break;
      case Settings: click = [page] { if (::Settings* p = page.get()) p->Show(); }; break;
      case Research:
        // The handler is looked up at the tap, not captured when the footer is built.
        click = [] {
          if (MageTowerBaseDataHandler* h = MageTowerBaseDataHandler::inst.get()) h->EnterMageTower();
        };
        break;
      default: break;
    }
    const engine::Color colour = s == Map ? kGold : s == Heroes ? kGreen : kStone;
    engine::Button& button = PushButton(std::string(kLabels[static_cast<size_t>(s)]) + " Button", root.transform(), {0.0f, 0.0f},
                                        {x + w / 2, kY}, {w, kHeight}, colour, kLabels[static_cast<size_t>(s)], click,
                                        s == Map ? 34 : 32);
    // The shop, quests and archive pages come later; the map and the research tree once their
    // scenes exist.
    const bool missingScene =
        (s == Map && !engine::SceneManager::IsRegistered(engine::EnumName(SceneLoader::Scenes::LevelSelect))) ||
        (s == Research && !engine::SceneManager::IsRegistered(engine::EnumName(SceneLoader::Scenes::MageTower)));
    if (!click || missingScene) {
      button.SetInteractable(false);
    }
    out.buttons[static_cast<size_t>(s)] = &button;
    // x is the left edge of the next button: 350 for the map, then 616 for the heroes, then 822.
    x += w + kGap;
  }
  engine::Image& mark = Block("Mark", out.buttons[Heroes]->transform(), kMiddle, {kNarrow / 2 - 12.0f, kHeight / 2 - 8.0f},
                              {44.0f, 44.0f}, kMark, "UI/Button");
  // The mark lies over the button's upper right corner and must not catch the taps meant for the
  // button.
  mark.raycastTarget = false;
  Label("!", mark.transform(), kMiddle, {}, {44.0f, 44.0f}, 32, "!");
  mark.gameObject().SetActive(false);
  out.heroMark = &mark.gameObject();
  return out;
}

}  // namespace Base::BaseFooter
