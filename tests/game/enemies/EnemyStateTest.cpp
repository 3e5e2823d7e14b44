/*
 * Tests two small classes that decide what an enemy may do and how it looks, both built directly
 * without an enemy behind them. EnemyState keeps a stack of claims, each a state with an
 * identifier, and the top one is the current state. EnemyColor keeps a list of tints and shows the
 * front one, blended by its strength. In both, removing what is on show brings back what lies
 * beneath.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyColor.h"
#include "game/enemies/EnemyState.h"
#include "support/EngineTest.h"

namespace {

using S = EnemyState::State;
using Claim = std::pair<bool, std::pair<S, std::string>>;  // enter (true) or exit, state, identifier

class Enemies_State : public engine::testing::EngineTest {};

Claim Enter(S s, std::string id) { return {true, {s, std::move(id)}}; }
// An exit goes by identifier alone. Moving merely fills the pair and is not read when the claims
// are replayed.
Claim Exit(std::string id) { return {false, {S::Moving, std::move(id)}}; }

struct StackCase {
  const char* name;
  std::vector<Claim> claims;
  S current;
  std::vector<std::string> identifiers;  // bottom to top
};

TEST_F(Enemies_State, NewestClaimRulesAndTheFreezeStaysOnTop) {
  // Each row is replayed on a fresh stack that starts with the BaseRun entry. In the second row
  // Attack is claimed, covered by Stun and claimed again: its old entry goes and a new one lands
  // on top, so one exit would be enough to end it. A stun claimed during a freeze is slotted in
  // below it and shows once the freeze is left.
  const StackCase cases[] = {
      {"a knockback over a swing, then over", {Enter(S::Attacking, "Attack"), Enter(S::InAir, "Knockback"), Exit("Knockback")},
       S::Attacking, {"BaseRun", "Attack"}},
      {"the same identifier twice is held once, at the top",
       {Enter(S::Attacking, "Attack"), Enter(S::Stunned, "Stun"), Enter(S::Attacking, "Attack")},
       S::Attacking, {"BaseRun", "Stun", "Attack"}},
      {"a stun under a freeze", {Enter(S::Frozen, "Frozen"), Enter(S::Stunned, "Stun")}, S::Frozen,
       {"BaseRun", "Stun", "Frozen"}},
      {"the freeze ends, the stun shows", {Enter(S::Frozen, "Frozen"), Enter(S::Stunned, "Stun"), Exit("Frozen")},
       S::Stunned, {"BaseRun", "Stun"}},
      {"an unknown exit changes nothing", {Enter(S::Snared, "Snare"), Exit("Dash")}, S::Snared, {"BaseRun", "Snare"}},
      {"the base entry is never left", {Exit("BaseRun"), Exit("BaseRun")}, S::Moving, {"BaseRun"}},
      {"an identifier keeps its newest state", {Enter(S::Special1, "Charge"), Enter(S::Special2, "Charge")},
       S::Special2, {"BaseRun", "Charge"}},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyState state(nullptr);
    for (const Claim& claim : c.claims) {
      if (claim.first) {
        state.EnterState(claim.second.first, claim.second.second);
      } else {
        state.ExitState(claim.second.second);
      }
    }
    EXPECT_EQ(state.currentState, c.current);
    EXPECT_EQ(state.identifierList, c.identifiers);
    // States and identifiers are two parallel lists, so adding or removing an entry must always
    // change both.
    EXPECT_EQ(state.stateList.size(), state.identifierList.size());
  }
}

TEST_F(Enemies_State, EachStateAllowsMovingAndAttackingAsItShould) {
  struct Case {
    S state;
    bool canMove, inAir, velocityKept, canAttack;
  };
  // Snared is the one state besides Moving that allows attacks. InAir forbids walking but keeps
  // the velocity, so a push can carry on; the other states that forbid moving do not keep it.
  const Case cases[] = {
      {S::Moving, true, false, true, true},       {S::Stunned, false, false, false, false},
      {S::Attacking, false, false, false, false}, {S::Snared, false, false, false, true},
      {S::InAir, false, true, true, false},       {S::Frozen, false, false, false, false},
      {S::Special1, false, false, false, false},  {S::Special2, false, false, false, false},
      {S::Special3, false, false, false, false},  {S::Shoot, false, false, false, false},
  };
  auto& go = engine::GameObject::Create("Enemy");
  auto& rb = go.AddComponent<engine::Rigidbody2D>();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    EnemyState state(nullptr);
    // Moving is what an untouched stack already reports, so that row tests the base entry itself.
    if (c.state != S::Moving) state.EnterState(c.state, "Claim");
    rb.SetVelocity({3.0f, -1.0f});
    // Preset to the opposite of the expected value, so the check passes only if CanMove has
    // written it.
    bool inAir = !c.inAir;
    EXPECT_EQ(state.CanMove(&rb, inAir), c.canMove);
    EXPECT_EQ(inAir, c.inAir);
    EXPECT_EQ(rb.velocity() == engine::Vector2(3.0f, -1.0f), c.velocityKept);
    EXPECT_EQ(state.CanAttack(), c.canAttack);
  }
}

TEST_F(Enemies_State, ResetLeavesTheBaseEntryAlone) {
  EnemyState state(nullptr);
  state.EnterState(S::Frozen, "Frozen");
  state.EnterState(S::Attacking, "Attack");
  state.Reset();
  EXPECT_EQ(state.currentState, S::Moving);
  EXPECT_EQ(state.identifierList, std::vector<std::string>{"BaseRun"});
  // Had the freeze survived the reset, this stun would be placed under it and Frozen would show.
  state.EnterState(S::Stunned, "Stun");
  EXPECT_EQ(state.currentState, S::Stunned);
}

TEST_F(Enemies_State, TheFrontTintShowsBlendedByItsStrength) {
  using E = EnemyColor::StatusEffects;
  const engine::Color burn(1, 0.66f, 0.66f, 1), blessed(1, 1, 0.6f, 1), white = engine::Color::white();
  EnemyColor color(nullptr, false);
  EXPECT_EQ(color.GetColor(), white);
  color.AddColor(E::Burn, false);
  EXPECT_EQ(color.GetColor(), burn);
  // The flag true puts the tint in front of the burn, which stays in the list behind it.
  color.AddColor(E::Blessed, true);
  EXPECT_EQ(color.GetColor(), blessed);
  // At strength 0 the front tint fades to white. The burn behind it does not shine through.
  color.UpdateColor(E::Blessed, 0.0f);
  EXPECT_EQ(color.GetColor(), white);
  color.UpdateColor(E::Blessed, 0.5f);
  // Halfway between white's blue of 1 and the tint's 0.6: 1 - 0.4 * 0.5 = 0.8.
  EXPECT_NEAR(color.GetColor().b, 0.8f, 1e-6f);
  color.RemoveColor(E::Blessed);
  EXPECT_EQ(color.GetColor(), burn);
  color.Reset();
  EXPECT_EQ(color.GetColor(), white);

  // Built with the flag true for a boss, the object stays white even after a tint is added.
  EnemyColor boss(nullptr, true);
  boss.AddColor(E::Burn, false);
  EXPECT_EQ(boss.GetColor(), white);
}

}  // namespace
