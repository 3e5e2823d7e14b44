/*
 * Builds the combiner's widgets in code and stores references to them in RingCombineManager, which
 * drives them afterwards. Build creates the manager first, since the helpers write into its
 * fields, then the main panel with its slots, then the picker and the pop-up. Later siblings are
 * drawn over earlier ones, so the order of creation is also the stacking order. ResetUI runs once
 * the references are filled, and the screen is hidden last.
 */
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/combine/CombineInventory.h"
#include "game/heroes/combine/RingCombineManager.h"
#include "game/heroes/inventory/HeroPageInventoryFilter.h"
#include "game/heroes/ui/Bound.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/heroes/ui/RingList.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/ui/ShellLayout.h"

// The combiner's screen as the player sees it: three input slots in a row, the result below
// them, the combine button; the picker and the result pop-up above it.
namespace {

using namespace ShellLayout;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using HeroesUi::Bound;

// Sizes and offsets are measured from the panel's centre. A slot's glow is 190 * 1.7 = 323 wide,
// just under the 330 between slot centres, so neighbouring glows do not overlap; keep that in mind
// when changing either number.
constexpr float kSlot = 190.0f;
constexpr float kInputY = 120.0f;
constexpr float kResultY = -150.0f;
constexpr float kSlotGap = 330.0f;
const Color kWell(0.08f, 0.07f, 0.07f, 1.0f);
const Color kHint(0.62f, 0.58f, 0.52f, 1.0f);

// A slot: its glow behind, the frame, the dark well with a hint, the icon.
void BuildSlot(RingCombineManager& m, engine::Transform& parent, int slot, Vector2 at, const char* hint) {
  // The slot number indexes effects, borders, hints and icons alike, so those arrays need one
  // entry more than kInputs for the result slot.
  const size_t s = static_cast<size_t>(slot);
  // The glow is a sibling made before the frame, which keeps it behind; as a child of the frame it
  // would be drawn on top.
  Image& glow = Block("Effect", parent, kMiddle, at, {kSlot * 1.7f, kSlot * 1.7f}, Color::white(), "Rings/Glow");
  glow.ShowPicture("Rings/Glow", true);
  glow.raycastTarget = false;
  m.effects[s] = &glow.gameObject();
  Image& frame = Block("Slot " + std::to_string(slot), parent, kMiddle, at, {kSlot, kSlot}, Color::white());
  m.borders[s] = &frame;
  Image& well = Block("Well", frame.transform(), kMiddle, {}, {kSlot - 16.0f, kSlot - 16.0f}, kWell);
  // The well, hint and icon ignore raycasts so that a tap anywhere on the slot reaches the button
  // on the frame.
  well.raycastTarget = false;
  engine::Text& mark = Label("Hint", well.transform(), kMiddle, {}, {kSlot - 24.0f, kSlot - 24.0f}, 84, hint);
  mark.color = kHint;
  mark.raycastTarget = false;
  m.hints[s] = &mark.gameObject();
  // Added after the well, so a ring's icon covers the hint. At 154 wide it also stays inside the
  // well's 174.
  Image& icon = Block("Icon", frame.transform(), kMiddle, {}, {kSlot - 36.0f, kSlot - 36.0f}, Color::white());
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  m.icons[s] = &icon;
  // Only input slots react to a tap; the result slot, numbered kInputs, gets no button. The slot
  // number is captured by value because the handler runs long after this function has returned.
  if (slot < RingCombineManager::kInputs) {
    frame.gameObject().AddComponent<engine::Button>().onClick.AddListener(
        Bound(m, [slot](RingCombineManager& r) { r.ClickIcon(slot); }));
  }
}

// Builds the ring picker as a full-screen shade with a panel on it. CombineInventory sits on the
// shade itself, so activating or closing the picker takes the whole overlay with it.
void BuildPicker(RingCombineManager& m, engine::Transform& root) {
  Image& shade = Block("Ring Picker", root, kMiddle, {}, {kWidth, kHeight}, kShade);
  CombineInventory& picker = shade.gameObject().AddComponent<CombineInventory>();
  picker.combineManager = &m;
  m.inventory = &picker;
  Image& panel = Block("Panel", shade.transform(), kMiddle, {0.0f, -10.0f}, {1240.0f, 1000.0f}, Color::white(), "UI/Panel");
  Label("Title", panel.transform(), kMiddle, {0.0f, 440.0f}, {900.0f, 70.0f}, 48, "Choose a ring").color = kGold;
  // The list spans from 260 down to -380, which leaves room for the filter bar above and the Back
  // button, whose top edge is at -398, below.
  picker.slotparent = &RingList::Build(panel.transform(), {0.0f, -60.0f}, {1080.0f, 640.0f});
  // The handlers below hold this reference and test it on use, so a call after the picker is
  // destroyed does nothing.
  engine::Ref<CombineInventory> self(&picker);
  PushButton("Back", panel.transform(), kMiddle, {0.0f, -440.0f}, {300.0f, 84.0f}, kStone, "Back", [self] {
    BaseAudioManager::PlayCloseSound();
    if (CombineInventory* p = self.get()) p->Close();
  });
  // Built last, so its lists open over the rows.
  HeroPageInventoryFilter& filter = HeroPageInventoryFilter::Build(panel.transform(), {0.0f, 325.0f});
  picker.filter = &filter;
  // The picker needs the button itself to lock the rarity choice once another slot has fixed the
  // tier.
  picker.raritySortButton = filter.rarityButton.get();
  filter.onClick = [self](const std::array<ItemStatTypes, 2>& f) {
    if (CombineInventory* p = self.get()) p->UpdateFilers(f);
  };
  // The number goes on unchecked, as UpdateRarityFilter rejects values outside its range.
  filter.onClickRarity = [self](int r) {
    if (CombineInventory* p = self.get()) p->UpdateRarityFilter(r);
  };
  shade.gameObject().SetActive(false);
}

// Builds the pop-up for a newly made ring. The background and the icon get separate canvas groups,
// so the manager can fade one without the other.
void BuildPopup(RingCombineManager& m, engine::Transform& root) {
  Image& shade = Block("New Ring", root, kMiddle, {}, {kWidth, kHeight}, kShade);
  m.acquiredItem = &shade.gameObject();
  engine::RectTransform& back = Rect("Background", shade.transform(), kMiddle, {}, {900.0f, 620.0f});
  m.backgroundGroup = &back.gameObject().AddComponent<engine::CanvasGroup>();
  Image& panel = Block("Panel", back.transform(), kMiddle, {}, {900.0f, 620.0f}, Color::white(), "UI/Panel");
  Label("Heading", panel.transform(), kMiddle, {0.0f, 240.0f}, {800.0f, 60.0f}, 40, "New ring").color = kInk;
  m.titel = &Label("Name", panel.transform(), kMiddle, {0.0f, -60.0f}, {840.0f, 60.0f}, 44, "");
  m.titel->fontStyle = engine::FontStyle::Bold;
  // Rows are 48 apart and 44 high: the first stands at -125, the second at -173.
  for (size_t i = 0; i < m.stats.size(); ++i) {
    m.stats[i] = &Label("Stat", panel.transform(), kMiddle, {0.0f, -125.0f - 48.0f * static_cast<float>(i)},
                        {800.0f, 44.0f}, 34, "");
  }
  PushButton("OK", panel.transform(), kMiddle, {0.0f, -255.0f}, {240.0f, 80.0f}, kGreen, "OK",
             Bound(m, [](RingCombineManager& r) { r.HideAcquriedItem(); }));
  // A sibling of the background and created after it, so the icon lies over the panel. It spans
  // 200 down to -20, between the heading's lower edge at 210 and the name's upper edge at -30.
  engine::RectTransform& iconRoot = Rect("Icon Group", shade.transform(), kMiddle, {0.0f, 90.0f}, {220.0f, 220.0f});
  m.iconGroup = &iconRoot.gameObject().AddComponent<engine::CanvasGroup>();
  Image& frame = Block("Border", iconRoot.transform(), kMiddle, {}, {220.0f, 220.0f}, Color::white());
  m.border = &frame;
  Block("Well", frame.transform(), kMiddle, {}, {204.0f, 204.0f}, kWell).raycastTarget = false;
  Image& icon = Block("Icon", frame.transform(), kMiddle, {}, {180.0f, 180.0f}, Color::white());
  icon.preserveAspect = true;
  m.icon = &icon;
  shade.gameObject().SetActive(false);
}

}  // namespace

// Uses two nested objects: the outer one carries the manager and the audio source and is left
// active, while the inner "Screen" is what `all` refers to and what gets hidden.
RingCombineManager& RingCombineManager::Build(engine::Transform& canvas) {
  // The manager stays awake while its screen is hidden: the hero page plays its equip sound.
  GameObject& go = Rect("Ring Combiner", canvas, kMiddle, {}, {kWidth, kHeight}).gameObject();
  Image& root = Block("Screen", go.transform(), kMiddle, {}, {kWidth, kHeight}, kShade);
  engine::AudioSource& source = go.AddComponent<engine::AudioSource>();
  // If no mixer named "Main" is found, the source simply keeps its default output.
  if (engine::AudioMixer* mixer = engine::AudioMixer::Find("Main")) source.SetOutputAudioMixerGroup(mixer->FindGroup("UI"));
  source.SetPlayOnAwake(false);
  RingCombineManager& m = go.AddComponent<RingCombineManager>();
  m.audioSource = &source;
  m.all = &root.gameObject();

  Image& panel = Block("Panel", root.transform(), kMiddle, {}, {1300.0f, 880.0f}, Color::white(), "UI/Panel");
  Label("Title", panel.transform(), kMiddle, {0.0f, 370.0f}, {900.0f, 70.0f}, 52, "Jewelcrafter").color = kGold;
  Label("Hint", panel.transform(), kMiddle, {0.0f, 305.0f}, {1100.0f, 44.0f}, 30,
        "Three rings of one tier make one ring of the next")
      .color = kInk;
  for (int s = 0; s < kInputs; ++s) {
    // Slots 0, 1 and 2 land at x = -330, 0 and 330. The s - 1 centres a row of exactly three, so
    // another number of inputs needs a new offset.
    BuildSlot(m, panel.transform(), s, {kSlotGap * static_cast<float>(s - 1), kInputY}, "+");
  }
  // The result takes the index right after the inputs.
  BuildSlot(m, panel.transform(), kInputs, {0.0f, kResultY}, "?");
  m.rewardText = &Label("Result", panel.transform(), kMiddle, {0.0f, kResultY - 130.0f}, {900.0f, 56.0f}, 40, "");
  m.rewardText->fontStyle = engine::FontStyle::Bold;
  engine::Button& combine = PushButton("Combine", panel.transform(), kMiddle, {0.0f, -370.0f}, {340.0f, 92.0f}, kGreen,
                                       "Combine", Bound(m, [](RingCombineManager& r) { r.ClickButton(); }));
  m.combineButton = &combine.gameObject();
  PushButton("Close", panel.transform(), kMiddle, {520.0f, 370.0f}, {200.0f, 80.0f}, kStone, "Close",
             Bound(m, [](RingCombineManager& r) {
               BaseAudioManager::PlayCloseSound();
               r.Close();
             }));

  // Both overlays are children of the screen made after its panel, so they cover the panel and
  // disappear together with the screen.
  BuildPicker(m, root.transform());
  BuildPopup(m, root.transform());
  // Has to follow the builders above, which fill in the widgets the manager works on.
  m.ResetUI();
  root.gameObject().SetActive(false);
  return m;
}
