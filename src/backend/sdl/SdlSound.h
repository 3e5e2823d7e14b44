#pragma once
// Backend-internal: the engine's mix played through SDL_mixer.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace backend::sdl {

// Opens the sound device (44.1 kHz, stereo, 32-bit float) and feeds it from Audio::Render.
// The engine mixes on the main thread once per frame, enough to keep about 70 ms queued;
// SDL_mixer's callback only copies from that queue, so no engine state is touched off the
// main thread. Clip files are decoded with SDL_mixer while the device is open.
class SdlSound final : public engine::AudioOutput {
 public:
  // nullptr with the reason in `error` when there is no sound device.
  static std::unique_ptr<SdlSound> Open(std::string* error);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void Pump(float unscaledDeltaTime) override;

 private:
  SdlSound() = default;
  static void Callback(void* self, unsigned char* stream, int bytes);

  std::mutex mutex_;
  std::vector<float> queue_;  // mono samples waiting for the device
  size_t read_ = 0;           // first unplayed sample in queue_
  std::vector<float> scratch_;
};

}  // namespace backend::sdl
