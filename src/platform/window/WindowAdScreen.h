#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/ads/Ads.h"
#include "platform/core/LifeToken.h"

namespace platform {

// The rewarded ad as the window shows it: a full-screen panel that counts down
// `watchSeconds` of real time, then earns the reward and offers its close button; closing
// ends the ad. Main thread.
class WindowAdScreen final : public AdScreen {
 public:
  explicit WindowAdScreen(double watchSeconds) : watchSeconds_(watchSeconds) {}
  ~WindowAdScreen() override;
  void Present(Handlers handlers) override;
  void Abort() override;

  bool showing() const { return static_cast<bool>(overlay_); }
  // The close button while the ad shows (hidden until the reward is earned).
  engine::GameObject* closeButton() const { return close_.get(); }

 private:
  void Finish();
  void CloseScreen();

  double watchSeconds_;
  engine::Ref<engine::GameObject> overlay_, close_;
  Handlers handlers_;
  bool rewarded_ = false;
  LifeToken life_;
};

}  // namespace platform
