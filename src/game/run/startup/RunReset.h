#pragma once

// The one run-start reset of the statics that a run fills: talent and set-bonus flags and
// lists, hook lists that talents append to, managers' tallies, stand-ins' records. Run()
// happens once at every run start, when the run scene begins to build: after the scenes of
// an earlier run are gone and before any object of the new run is awake, so no reader sees a
// value of the run before and no talent's hook is wiped after it registered.
//
// A static joins from its owner's .cpp file, at namespace scope:
//
//   void FireTalent::ResetStatics() { flashfire = false; extraBurn = 0; }
//   EMBER_RUN_RESET(FireTalent::ResetStatics)
//
// or, for a hook list, EMBER_RUN_RESET([] { ChillStatus::OnUpdate.Clear(); }).
//
// Contract for a reset: it sets its own statics to the values of a fresh process and reads
// no other static (the order between files is not fixed), and it throws nothing. Refs to
// scene objects (`inst` fields) need no reset: they test false once their object is gone.
// Carriers that hand data into a run (WorldToGameData) and settings must not join.
namespace RunReset {

using Function = void (*)();

// Adds `reset` to the run-start list; `name` (the macro's text) names it in the log should it
// throw. Returns true, so that a namespace-scope constant can hold the result. Safe during
// static initialisation.
bool Register(Function reset, const char* name);

// Every registered reset, in registration order. One that throws is logged as an exception
// and the others still run.
void Run();

}  // namespace RunReset

#ifndef EMBER_CONCAT
#define EMBER_CONCAT_INNER(a, b) a##b
#define EMBER_CONCAT(a, b) EMBER_CONCAT_INNER(a, b)
#endif

// Registers a function (or a captureless lambda) to run at every run start; see above.
#define EMBER_RUN_RESET(...)                                                                   \
  namespace {                                                                                  \
  const bool EMBER_CONCAT(ember_run_reset_, __LINE__) = ::RunReset::Register(__VA_ARGS__, #__VA_ARGS__); \
  }
