#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/shell/services/ProcessManager.h"

namespace engine {
class AudioLowPassFilter;
class AudioSource;
}  // namespace engine

// The music of the base camp and the world map: both tracks play together, in step, from
// the first base or map scene until a run starts, and only one of them is heard. Kept across
// scene loads; the copy a later scene load brings destroys itself, so the music never
// restarts between the base and the map. All static forms act on the published player.
class BaseMusicManager final : public ProcessManager<BaseMusicManager> {
 public:
  static constexpr const char* kObjectName = "BaseMusicManager";
  static constexpr float kLateStartOffset = 20.25f;  // s past the base track's middle
  static constexpr float kMuffledVolume = 0.5f;

  engine::Ref<engine::AudioSource> bas;       // the base camp's track
  engine::Ref<engine::AudioSource> worldmap;  // the world map's track
  engine::Ref<engine::AudioLowPassFilter> lowPass;
  bool inBase = true;
  bool inCastleOrArchives = false;  // on the hero page or in the archive: muffled

  // Base and map swap which track is heard.
  static void SwitchScene();
  // Muffles the music (filter on, the base track at half volume) or clears it again. Throws
  // std::runtime_error naming the flag, the filter and the source when either is missing;
  // the flag stays flipped.
  static void SwitchCastleOrArchive();
  // True pauses both tracks; false plays them on from where they stood.
  static void EnterMageTower(bool enter);
  // Ends the music (a run is starting).
  static void DestroyOnPlay();

  // Where both tracks start on a late start: the base track's middle plus the offset, within
  // the track `clipLength` long (seconds; 0 for a track that did not load).
  static float LateStartPosition(float baseLength, float clipLength);

  // The first player starts the music once its tracks have loaded; half the time both start
  // at the late position instead of the beginning.
  void Start() override;

 private:
  engine::Routine StartMusic();
};
