/*
 * Tracks overlapping behaviour states as a stack of state and identifier pairs, whose top decides
 * the animation and whether the enemy may move or attack. EnterState and ExitState change the
 * stack, and Refresh then copies the top into `currentState`, which the queries read.
 */
#include "game/enemies/EnemyState.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyAnimator.h"

namespace {

// The state's value is the shift, so it must stay below the bit width of unsigned.
constexpr unsigned Bit(EnemyState::State s) { return 1u << static_cast<unsigned>(s); }

using S = EnemyState::State;
// States that hold the enemy in place with its velocity zeroed; InAir holds it and keeps
// the velocity of the throw.
constexpr unsigned kHoldStill = Bit(S::Stunned) | Bit(S::Attacking) | Bit(S::Snared) | Bit(S::Frozen) |
                                Bit(S::Special1) | Bit(S::Special2) | Bit(S::Special3) | Bit(S::Shoot);
// Snared is left out: a snared enemy stands still but can attack.
constexpr unsigned kNoAttack = Bit(S::Stunned) | Bit(S::Attacking) | Bit(S::InAir) | Bit(S::Frozen) |
                               Bit(S::Special1) | Bit(S::Special2) | Bit(S::Special3) | Bit(S::Shoot);

}  // namespace

EnemyState::EnemyState(EnemyAnimator* animator) : ea(animator) {
  // Room for a deep stack of states, made with the enemy: a knock-back or a freeze mid-fight
  // makes none.
  constexpr size_t kDeepStack = 6;
  stateList.reserve(kDeepStack);
  identifierList.reserve(kDeepStack);
  Reset();
}

int EnemyState::IndexOf(std::string_view identifier) const {
  for (size_t i = 0; i < identifierList.size(); ++i) {
    if (identifierList[i] == identifier) return static_cast<int>(i);
  }
  return -1;
}

void EnemyState::RemoveAt(int index) {
  // The two lists run in parallel, so both lose the same index.
  stateList.erase(stateList.begin() + index);
  identifierList.erase(identifierList.begin() + index);
}

void EnemyState::Refresh() {
  currentState = stateList.back();
  if (ea) ea->SetState(currentState);
}

void EnemyState::EnterState(State state, std::string_view identifier) {
  // Entering under a known identifier moves it to the top instead of stacking it twice, so one
  // exit is enough.
  if (int i = IndexOf(identifier); i >= 0) RemoveAt(i);
  stateList.push_back(state);
  identifierList.emplace_back(identifier);
  // Frozen stays on top. With Moving and Frozen stacked, entering Stunned gives Moving, Stunned,
  // Frozen, and the stun shows once the freeze exits.
  if (int f = IndexOf(kFrozenIdentifier); f >= 0) {
    RemoveAt(f);
    stateList.push_back(State::Frozen);
    identifierList.emplace_back(kFrozenIdentifier);
  }
  Refresh();
}

void EnemyState::ExitState(std::string_view identifier) {
  // The base entry cannot be exited, so the list is never empty when Refresh calls back().
  if (identifier == kBaseIdentifier) return;
  const int i = IndexOf(identifier);
  if (i < 0) return;
  RemoveAt(i);
  Refresh();
}

bool EnemyState::CanMove(engine::Rigidbody2D* rb, bool& inAir) const {
  inAir = currentState == State::InAir;
  if (inAir) return false;
  if (kHoldStill & Bit(currentState)) {
    if (rb) rb->SetVelocity(engine::Vector2::zero());
    return false;
  }
  return true;
}

bool EnemyState::CanAttack() const { return !(kNoAttack & Bit(currentState)); }

void EnemyState::Reset() {
  stateList.assign(1, State::Moving);
  identifierList.assign(1, std::string(kBaseIdentifier));
  Refresh();
}
