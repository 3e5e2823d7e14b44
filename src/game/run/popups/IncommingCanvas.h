#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/run/helpers/Published.h"

// The boss-incoming banner: shown for 4 seconds of scaled engine time when a boss is
// placed; a boss announced while it shows does not restart it.
class IncommingCanvas final : public Published<IncommingCanvas> {
 public:
  static constexpr float kShowSeconds = 4.0f;
  engine::Ref<engine::GameObject> boss;  // the banner
  bool isShowing = false;
  int shows = 0;  // banners shown in this run

  static void IncommingBoss();

 private:
  engine::Routine ShowBanner();
};
