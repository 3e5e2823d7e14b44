/*
 * Builds the research screen as two sections over one dark backdrop and stores its widgets in the
 * InGameTempleBonus object, which is to fill them later. BuildTemple makes the root, has
 * BuildTempleCard and BuildSeer hang their sections under it, then adds the start button and hides
 * the whole. Each section is an object of its own with its own reference, so either can be shown
 * or hidden alone.
 */
#include "game/run/screens/TempleScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/hud/RunHud.h"
#include "game/run/research/InGameTempleBonus.h"
#include "game/run/screens/PauseScreens.h"
#include "game/run/screens/RunScreens.h"
#include "game/run/screens/ScreenParts.h"
#include "game/skills/levelup/UIParticleEmitter.h"

namespace RunScreens {

using namespace engine;
using namespace Parts;

namespace {

constexpr Vector2 kCard{540.0f, 720.0f};

// The section is 600 wide around -380, so it ends at -80. The seer's section mirrors it and starts
// at 80.
void BuildTempleCard(Transform& parent, InGameTempleBonus& screen) {
  RectTransform& section = RunHud::Rect("Temple", parent, kMid, kMid, {-380.0f, -30.0f}, {600.0f, 860.0f});
  screen.temple = &section.gameObject();
  Label("Heading", section.transform(), {0.0f, 400.0f}, {600.0f, 70.0f}, 44, "The Temple grants");
  Image& card = RunHud::Block("Card", section.transform(), kMid, kMid, {0.0f, -20.0f}, kCard, Color(0.20f, 0.18f, 0.26f, 1.0f));
  Transform& t = card.transform();
  screen.background = &card;
  screen.particles = &card.gameObject().AddComponent<UIParticleEmitter>();
  screen.frame = &RunHud::Block("Frame", t, kMid, kMid, {}, kCard, Color::white());
  // The face is built after the frame, so its parts are painted over it. The lines below only copy
  // its references into the screen.
  const TalentFace face = BuildTalentFace(t);
  screen.talentTitle = face.title;
  screen.iconBorder = face.iconBorder;
  screen.icon = face.icon;
  screen.iconTierBorder = face.iconTier;
  screen.type = face.type;
  screen.typeText = face.typeText;
  screen.tier = face.tier;
  screen.tierText = face.tierText;
  // The screen's array sets the bound, so the face must hold at least as many shadows.
  for (size_t i = 0; i < screen.shadows.size(); ++i) screen.shadows[i] = face.shadows[i];
  screen.talentDescription = face.description;
}

void BuildSeer(Transform& parent, InGameTempleBonus& screen) {
  RectTransform& section = RunHud::Rect("Seer", parent, kMid, kMid, {380.0f, -30.0f}, {600.0f, 860.0f});
  screen.seer = &section.gameObject();
  Label("Heading", section.transform(), {0.0f, 400.0f}, {600.0f, 70.0f}, 44, "The Seer foresees");
  Image& back = RunHud::Block("Background", section.transform(), kMid, kMid, {0.0f, -20.0f}, kCard, Color(0.20f, 0.18f, 0.26f, 1.0f));
  screen.seerBackground = &back;
  screen.elementEffect = &back.gameObject().AddComponent<UIParticleEmitter>();
  screen.seerBorder = &RunHud::Block("Border", back.transform(), kMid, kMid, {}, kCard, Color::white());
  Image& plate = RunHud::Block("Plate", back.transform(), kMid, kMid, {0.0f, 120.0f}, {250.0f, 250.0f}, Color::white());
  plate.ShowPicture("UI/IconPlate");
  // Made after the plate and at the same spot, so the icon lies on top and leaves a rim of (250 -
  // 210) / 2 = 20 units showing.
  screen.seerIcon = &RunHud::Block("Element", back.transform(), kMid, kMid, {0.0f, 120.0f}, {210.0f, 210.0f}, Color::white());
  screen.seerTitle = &Label("Element", back.transform(), {0.0f, -70.0f}, {480.0f, 90.0f}, 60, "");
  Text& text = Label("Text", back.transform(), {0.0f, -210.0f}, {460.0f, 160.0f}, 34, "");
  // Label makes bold text; the longer passage goes back to normal weight.
  text.fontStyle = FontStyle::Normal;
  screen.seerText = &text;
}

}  // namespace

void BuildTemple(Transform& canvas, InGameTempleBonus& screen) {
  Ref<InGameTempleBonus> ref(&screen);
  GameObject& all = FullScreen("Research Bonus", canvas);
  all.AddComponent<Image>().color = Color(0.04f, 0.03f, 0.06f, 0.9f);
  screen.screen = &all;
  BuildTempleCard(all.transform(), screen);
  BuildSeer(all.transform(), screen);
  // The handler goes through a Ref, so a press does nothing once the screen's component is gone.
  Image& start = ButtonBlock("Start", all.transform(), {0.0f, -470.0f}, {420.0f, 100.0f}, kGreen, "Start", [ref] {
    if (InGameTempleBonus* s = ref.get()) s->Close();
  });
  // ButtonBlock returns the image, so the Button has to be fetched from the same object.
  screen.startButton = start.GetComponent<Button>();
  all.SetActive(false);
}

}  // namespace RunScreens
