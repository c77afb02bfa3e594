/*
 * Mixes the playing voices into one stereo stream through SDL2_mixer's music hook. Open prepares
 * the device, hooks MixCallback and makes this object the current output; Close undoes that and
 * also runs from the destructor, because the hook holds a raw pointer to this object. Start,
 * Change and Stop edit the voice list while Mix reads it on the audio thread, so _mutex guards the
 * list.
 */
#include "engine/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

void MixCallback(void* user, Uint8* stream, int bytes) {
  // A stereo float frame takes eight bytes, so a buffer of 8192 bytes asks for 1024 frames.
  static_cast<SdlAudioOutput*>(user)->Mix(reinterpret_cast<float*>(stream),
                                          bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open() {
  if (_open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("SoundManager - no audio device: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(FREQUENCY, AUDIO_F32SYS, 2, 1024) != 0) {
    Log::Warning(std::string("SoundManager - no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may open with another format than the one asked for, and Mix can only write this
  // one.
  Mix_QuerySpec(&frequency, &format, &channels);
  if (frequency != FREQUENCY || format != AUDIO_F32SYS || channels != 2) {
    Log::Warning("SoundManager - the audio device does not take 48 kHz float stereo; staying silent");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_HookMusic(&MixCallback, this);
  _open = true;
  SetCurrent(this);
  return true;
}

void SdlAudioOutput::Close() {
  if (!_open) return;
  if (&Current() == this) SetCurrent(nullptr);
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  _open = false;
}

// Ids count up from 1, which leaves 0 to mean that nothing was started.
int SdlAudioOutput::Start(const AudioClipPtr& clip, const VoiceSettings& settings) {
  if (!clip || clip->samples() == 0) return 0;
  std::lock_guard lock(_mutex);
  int id = _nextVoice++;
  double start = std::clamp(static_cast<double>(settings.startTime) * clip->frequency(), 0.0,
                            static_cast<double>(clip->samples()));
  _voices.push_back(Voice{id, clip, settings, start});
  return id;
}

void SdlAudioOutput::Change(int voice, const VoiceSettings& settings) {
  std::lock_guard lock(_mutex);
  for (Voice& v : _voices) {
    if (v.id == voice) v.settings = settings;
  }
}

void SdlAudioOutput::Stop(int voice) {
  std::lock_guard lock(_mutex);
  std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

int SdlAudioOutput::ActiveVoices() const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(_voices.size());
}

void SdlAudioOutput::Mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.f);
  std::lock_guard lock(_mutex);
  for (Voice& v : _voices) {
    const AudioClip& clip = *v.clip;
    const std::vector<float>& data = clip.data();
    const int channels = clip.channels();
    const int length = clip.samples();
    // Clip frames per output frame: a 24000 Hz clip at pitch 1 advances by 0.5. A negative pitch
    // counts as zero.
    const double step = std::max(0.0f, v.settings.pitch) * clip.frequency() / static_cast<double>(FREQUENCY);
    const float gain = v.settings.gain;
    for (int f = 0; f < frames; ++f) {
      if (v.position >= length) {
        if (!v.settings.loop || step <= 0) break;
        // The remainder keeps the overshoot, so a loop of 100 frames goes on from 100.5 at 0.5
        // without a jump.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      // Linear interpolation between neighbouring frames; looping voices wrap to the start.
      int i0 = static_cast<int>(v.position);
      int i1 = i0 + 1 < length ? i0 + 1 : (v.settings.loop ? 0 : i0);
      float t = static_cast<float>(v.position - i0);
      for (int c = 0; c < 2; ++c) {
        // A mono clip feeds its one channel to both sides.
        int source = std::min(c, channels - 1);
        float a = data[static_cast<size_t>(i0) * channels + source];
        float b = data[static_cast<size_t>(i1) * channels + source];
        out[2 * f + c] += (a + (b - a) * t) * gain;
      }
      v.position += step;
    }
  }
  std::erase_if(_voices, [](const Voice& v) { return !v.settings.loop && v.position >= v.clip->samples(); });
  // Clamped only after every voice is added: two voices at 0.8 sum to 1.6 and leave as 1.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

}  // namespace engine::sdl
