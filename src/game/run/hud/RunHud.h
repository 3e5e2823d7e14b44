#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The run's heads-up display on a screen canvas: the run clock's progress bar with its boss
// markers, the experience bar with the level, and the kill counter. The health and shield
// bars hang over the player in the world; the vignette is the camera's.
namespace RunHud {

// Interface units of the layout (scaled to the screen's height).
inline constexpr float kReferenceWidth = 960.0f;
inline constexpr float kReferenceHeight = 540.0f;
inline constexpr float kXpBarWidth = 330.0f;
inline constexpr int kBossMarkers = 4;

struct Parts {
  engine::Ref<engine::Transform> canvas;
  engine::Ref<engine::GameObject> clock;  // the run timer, hidden while a boss lives
  engine::Ref<engine::RectTransform> progressFill;  // for TimeManager
  std::vector<engine::Ref<engine::GameObject>> bossMarkers;
  engine::Ref<engine::RectTransform> experienceFill;  // for PlayerExperience
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> killText;
};

// Builds the canvas as a root object of the scene being built.
Parts Build();

// Layout pieces shared by the run screen's parts: a rectangle under `parent` anchored at
// `anchor`, and one filled with a plain colour block.
engine::RectTransform& Rect(const char* name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 pivot,
                            engine::Vector2 at, engine::Vector2 size);
// The pointer at the screen's edge towards what lies out of view; starts hidden.
engine::RectTransform& BuildArrow(engine::Transform& canvas);

engine::Image& Block(const char* name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 pivot,
                     engine::Vector2 at, engine::Vector2 size, engine::Color color);

}  // namespace RunHud

// Shows the player's kills.
class HudKillCounter final : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  void Update() override;

 private:
  int shown_ = -1;
};
