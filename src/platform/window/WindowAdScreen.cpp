#include "platform/window/WindowAdScreen.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/core/ServiceLoop.h"
#include "platform/window/WindowUi.h"

namespace platform {

namespace {

const engine::Color kPanel(0.10f, 0.14f, 0.22f, 1.0f);
const engine::Color kClose(0.28f, 0.32f, 0.42f, 1.0f);

// Counts the ad down on the real-time clock (the game is paused while it shows) and says
// so on its label; `done` runs once when the time is up.
class AdCountdown final : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  double left = 0;
  std::function<void()> done;

  void Update() override {
    if (!done) return;
    left -= engine::Time::unscaledDeltaTime();
    if (left > 0) {
      if (engine::Text* t = label.get()) t->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left)));
      return;
    }
    if (engine::Text* t = label.get()) t->text = "Reward earned: close the ad to go back";
    auto finished = std::move(done);
    done = nullptr;
    finished();
  }
};

}  // namespace

WindowAdScreen::~WindowAdScreen() { engine::Destroy(overlay_); }

void WindowAdScreen::Present(Handlers handlers) {
  CloseScreen();
  handlers_ = std::move(handlers);
  rewarded_ = false;
  namespace ui = windowui;
  engine::GameObject& root = ui::Overlay("Rewarded Ad");
  engine::Image& panel = ui::Panel("Panel", root.transform(), {}, {1500.0f, 860.0f}, kPanel);
  ui::Label("Title", panel.transform(), {0.0f, 330.0f}, {1200.0f, 100.0f}, 48, "Advertisement");
  ui::Label("Body", panel.transform(), {0.0f, 60.0f}, {1300.0f, 300.0f}, 72, "Your reward is on its way")
      .fontStyle = engine::FontStyle::Bold;
  engine::Text& count = ui::Label("Countdown", panel.transform(), {0.0f, -160.0f}, {1200.0f, 80.0f}, 40, "");
  std::weak_ptr<void> alive = life_.watch();
  close_ = &ui::TextButton("Close", panel.transform(), {640.0f, 340.0f}, {120.0f, 120.0f}, kClose, "X",
                           [this, alive] {
                             if (!alive.expired()) Finish();
                           })
                .gameObject();
  close_->SetActive(false);
  auto& countdown = root.AddComponent<AdCountdown>();
  countdown.label = &count;
  countdown.left = watchSeconds_;
  countdown.done = [this, alive] {
    if (alive.expired() || !overlay_) return;
    rewarded_ = true;
    if (engine::GameObject* c = close_.get()) c->SetActive(true);
    // A copy: the handler may drop the ad, and with it this screen's handlers.
    if (auto reward = handlers_.rewardEarned) reward();
  };
  overlay_ = &root;
  // The ad covers the screen from the next frame on, as an ad service's would.
  ServiceLoop::After(0, [this, alive] {
    if (alive.expired() || !overlay_) return;
    if (auto opened = handlers_.opened) opened();
  });
}

void WindowAdScreen::Finish() {
  if (!overlay_ || !rewarded_) return;
  Handlers h = std::move(handlers_);
  CloseScreen();
  engine::Debug::Log("rewarded ad: closed by the player");
  if (h.closed) h.closed();
}

void WindowAdScreen::Abort() { CloseScreen(); }

void WindowAdScreen::CloseScreen() {
  engine::Destroy(overlay_);
  overlay_.reset();
  close_.reset();
  handlers_ = {};
}

}  // namespace platform
