#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/run/helpers/Published.h"

namespace engine {
class AudioClip;
class AudioLowPassFilter;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

// The run's music: four phases that begin with the first closed level-up and then with each
// boss reward roll, a low-pass filter held down while any keyed screen is open ("upgrade",
// "pause"), the sweep and fanfare that open a boss roll, the arena's music and the stop at the
// end of the run. Its clips come from the asset "Run/Audio/InGameMusic" when it is
// constructed. Sweeps run on real time, so they move while the game is paused. Every
// operation is static and does nothing without a manager.
class InGameMusicManager final : public Published<InGameMusicManager> {
 public:
  using ClipList = std::vector<const engine::AudioClip*>;

  static constexpr float LOWPASS_AMOUNT = 1000.0f;  // Hz, muffled
  static constexpr float kOpenCutoff = 12000.0f;   // Hz, where sweeps start and end
  static constexpr float kSweepRate = 5.0f;        // progress per real second: 0.2 s
  static constexpr float kRollerRate = 3.0f;       // about 0.33 s
  static constexpr float kFanfareAt = 0.8f;
  static constexpr int kPhases = 4;

  engine::Ref<engine::AudioSource> fanfar;
  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::AudioLowPassFilter> lowPass;  // on the music source's object
  ClipList earlyGame, midGame, lateGame, final;
  const engine::AudioClip* colosseumClip = nullptr;
  std::array<ClipList, kPhases> allClips;  // built at creation
  int musicIndex = 0;                      // the next phase, 0 to 4
  std::vector<std::string> lowPassers;     // the open keys

  InGameMusicManager();

  // The level-up screen closed: the first time, the early phase begins.
  static void StartMusic();
  // A boss roll's last card: the next phase begins (the final one 2 dB louder). After the
  // final phase there is none to begin.
  static void Change();
  static void LowpassMusic(bool active, std::string_view key);
  static void StartBossRoller();
  static void Pause(bool pause);
  static void PlayColosseum();
  static void OnGameEnd(bool won);

  void Awake() override;
  void Start() override;

 private:
  void PlayClip(const engine::AudioClip* clip);
  void StartSweep(engine::Routine routine);
  engine::Routine Sweep(float target, bool offAtEnd);
  engine::Routine Roller();
  const engine::AudioClip* fanfareClip_ = nullptr;
  engine::AudioMixerGroup* group_ = nullptr;  // the music's; mixers live for the program
  engine::Coroutine sweep_;
  bool muffling_ = false;  // the last sweep heads down (or holds the filter down)
  bool warnedNoPhase_ = false;
};
