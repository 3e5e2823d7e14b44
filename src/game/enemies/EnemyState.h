#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rigidbody2D;
}
class EnemyAnimator;

// The claims on one enemy's behaviour, as a stack of (state, identifier) entries: each
// claimant enters under its own identifier and leaves by it, the newest claim is the
// current state, and a freeze always stays on top. The base entry (Moving, "BaseRun") is
// never left.
class EnemyState {
 public:
  enum class State { Moving = 0, Stunned = 1, Attacking = 2, Snared = 3, InAir = 4, Frozen = 5,
                     Special1 = 6, Special2 = 7, Special3 = 8, Shoot = 9 };

  static constexpr std::string_view kBaseIdentifier = "BaseRun";
  static constexpr std::string_view kFrozenIdentifier = "Frozen";

  std::vector<State> stateList;
  std::vector<std::string> identifierList;
  State currentState = State::Moving;
  EnemyAnimator* ea = nullptr;  // owned by the enemy's component collector

  // The base entry only; tells the animator.
  explicit EnemyState(EnemyAnimator* animator);

  // An identifier already on the stack moves to the top with its new state.
  void EnterState(State state, std::string_view identifier);
  // Nothing for an identifier that is not on the stack, or for the base entry.
  void ExitState(std::string_view identifier);

  // Whether the enemy may walk now. The holding states other than InAir zero the body's
  // velocity; `inAir` tells a thrown enemy apart.
  bool CanMove(engine::Rigidbody2D* rb, bool& inAir) const;
  bool CanAttack() const;

  // Back to the base entry alone (the enemy went back to its pool).
  void Reset();

 private:
  int IndexOf(std::string_view identifier) const;
  void RemoveAt(int index);
  void Refresh();
};
