#include "backend/sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace backend::sdl {

namespace {
constexpr int kChunk = 1024;             // samples per device callback
constexpr size_t kQueued = 3 * kChunk;   // what the main thread keeps ready

// A clip file as mono samples, in the device's format (opened as float stereo 44.1 kHz).
std::optional<std::vector<float>> Decode(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return std::nullopt;
  const auto* s = reinterpret_cast<const float*>(chunk->abuf);
  size_t frames = chunk->alen / (2 * sizeof(float));
  std::vector<float> mono(frames);
  for (size_t i = 0; i < frames; ++i) mono[i] = 0.5f * (s[2 * i] + s[2 * i + 1]);
  Mix_FreeChunk(chunk);
  return mono;
}
}  // namespace

std::unique_ptr<SdlSound> SdlSound::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no sound: ") + SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts to whatever the hardware wants.
  if (Mix_OpenAudioDevice(engine::Audio::kSampleRate, AUDIO_F32SYS, 2, kChunk, nullptr, 0) != 0) {
    if (error) *error = std::string("no sound: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlSound> sound(new SdlSound());
  Mix_HookMusic(&SdlSound::Callback, sound.get());
  engine::AudioClip::SetDecoder(&Decode);
  return sound;
}

SdlSound::~SdlSound() {
  engine::AudioClip::SetDecoder(nullptr);
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Pump(float) {
  size_t queued;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queued = queue_.size() - read_;
  }
  if (queued >= kQueued) return;
  // The device's pace sets the sound clock: only what it will play is mixed.
  int frames = static_cast<int>(kQueued - queued);
  scratch_.resize(static_cast<size_t>(frames));
  engine::Audio::Render(scratch_.data(), frames);
  std::lock_guard<std::mutex> lock(mutex_);
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(read_));
  read_ = 0;
  queue_.insert(queue_.end(), scratch_.begin(), scratch_.end());
}

void SdlSound::Callback(void* self, unsigned char* stream, int bytes) {
  auto* me = static_cast<SdlSound*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  const size_t frames = static_cast<size_t>(bytes) / (2 * sizeof(float));
  std::lock_guard<std::mutex> lock(me->mutex_);
  size_t have = std::min(frames, me->queue_.size() - me->read_);
  for (size_t i = 0; i < have; ++i) {
    float s = me->queue_[me->read_ + i];
    out[2 * i] = s;
    out[2 * i + 1] = s;
  }
  me->read_ += have;
  // Running dry (a long frame) plays silence rather than stale sound.
  std::memset(out + 2 * have, 0, (frames - have) * 2 * sizeof(float));
}

}  // namespace backend::sdl
