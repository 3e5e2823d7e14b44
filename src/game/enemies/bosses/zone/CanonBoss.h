#pragma once
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"

class EnemyStats;

// The cannon: walks a rectangle of four corners around where it arrived (48 wide, 48 high on
// the first two levels of a zone, else 24), and at each corner fires 14 fans of 9 arrows,
// 0.5 s apart, toward the rectangle's middle. It does not walk while its state holds it, so
// a frozen or stunned cannon neither approaches its corner nor starts a volley. When scenery
// blocks its way (it has come no nearer for a few seconds of walking), it fires its volley where
// it stands and walks on to the next corner: a cannon stuck behind a rock would never shoot again
// and, as the last boss, keep the run from ending.
class CanonBoss final : public engine::Component {
 public:
  static constexpr float kSpeed = 4.0f;
  static constexpr float kHalfWidth = 24.0f;
  static constexpr float kArrive = 2.0f;  // a corner is reached within this distance
  static constexpr int kFans = 14;
  static constexpr float kFanPause = 0.5f;
  static constexpr int kArrowsPerFan = 9;
  static constexpr float kArrowGap = 20.0f;  // degrees
  static constexpr float kTurn = 30.0f;      // a fan's random turn, either way
  static constexpr float kArrowSpeed = 6.0f;
  static constexpr float kBlockedTime = 3.0f;  // in-game seconds without coming nearer
  static constexpr float kProgress = 0.5f;     // what counts as nearer

  engine::Prefab arrow;
  engine::Ref<engine::Transform> shootPoint;
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::Rigidbody2D> rb;
  engine::Ref<EnemyStats> stats;
  float speed = kSpeed;
  engine::Vector3 moveDirection;
  engine::Vector3 startPos;
  bool inShoot = false;
  float startSize = 1.0f;
  std::array<engine::Vector3, 4> position{};
  std::array<engine::Vector3, 4> shootDirection{engine::Vector3{0, 1, 0}, engine::Vector3{0, 1, 0},
                                                 engine::Vector3{0, -1, 0}, engine::Vector3{0, -1, 0}};
  int index = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  // Where it arrived: the middle of its rectangle, once per life.
  void Place();
  engine::Routine Volley();
  bool placed_ = false;
  float nearest_ = 0.0f;    // the nearest it has come to its corner on this leg
  float blockedFor_ = 0.0f;  // in-game seconds of walking since then
};
