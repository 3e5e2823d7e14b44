/*
 * Builds the privacy question from the windowui pieces and hands the player's answer back once.
 * Present keeps the callback and lays out title, text and two buttons; a press runs Answer, which
 * takes the form down and then calls the callback. Close takes the form down without calling it. A
 * set overlay_ means the form is up, and Answer relies on that to ignore a repeated press.
 */
#include "platform/window/WindowConsentForm.h"

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/window/WindowUi.h"

namespace platform {

namespace {
const engine::Color kPanel(0.15f, 0.12f, 0.11f, 1.0f);
const engine::Color kAccept(0.30f, 0.66f, 0.34f, 1.0f);
const engine::Color kDecline(0.42f, 0.36f, 0.33f, 1.0f);

constexpr const char* kTitle = "Your privacy";
constexpr const char* kBody =
    "Emberwake would like to show you rewarded ads, only ever when you ask for one in exchange for a reward, "
    "and to learn how the game is played so it can be made better.\n\n"
    "Accept lets the ads service use the data it needs for this. Decline keeps the game playable without ads.\n"
    "You can change your mind later in the settings.";
}  // namespace

WindowConsentForm::~WindowConsentForm() { engine::Destroy(overlay_); }

void WindowConsentForm::Present(std::function<void(const Result<ConsentChoice>&)> answered) {
  // Takes down a form that is still up and drops its callback uncalled. This has to come before
  // the new callback is stored, because Close clears answered_.
  Close();
  answered_ = std::move(answered);
  namespace ui = windowui;
  engine::GameObject& root = ui::Overlay("Consent Form");
  engine::Image& panel = ui::Panel("Panel", root.transform(), {}, {1100.0f, 720.0f}, kPanel);
  ui::Label("Title", panel.transform(), {0.0f, 270.0f}, {1000.0f, 100.0f}, 64, kTitle).fontStyle = engine::FontStyle::Bold;
  ui::Label("Text", panel.transform(), {0.0f, 30.0f}, {980.0f, 360.0f}, 34, kBody);
  // The handlers hold a bare `this`, so each press tests the watch on life_ before it touches the
  // form.
  auto press = [this, alive = life_.watch()](ConsentChoice choice) {
    return [this, alive, choice] {
      if (!alive.expired()) Answer(choice);
    };
  };
  // The buttons are 400 wide and centred at 230 and -230, so they span 30 to 430 and -430 to -30,
  // leaving a gap of 60 units.
  accept_ = &ui::TextButton("Accept", panel.transform(), {230.0f, -250.0f}, {400.0f, 110.0f}, kAccept, "Accept",
                            press(ConsentChoice::Accept))
                 .gameObject();
  decline_ = &ui::TextButton("Decline", panel.transform(), {-230.0f, -250.0f}, {400.0f, 110.0f}, kDecline, "Decline",
                             press(ConsentChoice::Decline))
                  .gameObject();
  overlay_ = &root;
}

void WindowConsentForm::Close() {
  engine::Destroy(overlay_);
  overlay_.reset();
  accept_.reset();
  decline_.reset();
  answered_ = nullptr;
}

void WindowConsentForm::Answer(ConsentChoice choice) {
  if (!overlay_) return;  // a second press in the same frame
  // Moved out first because Close empties the member. The callback then runs last from a local,
  // with no member used after it, so it may present the form again.
  auto answered = std::move(answered_);
  Close();
  engine::Debug::Log(std::string("consent form: the player chose ") +
                     (choice == ConsentChoice::Accept ? "accept" : "decline"));
  if (answered) answered(Result<ConsentChoice>::Success(choice));
}

}  // namespace platform
