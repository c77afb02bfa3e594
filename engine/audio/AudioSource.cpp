/*
 * Runs one main voice and a list of one-shots on the current output while keeping their positions
 * itself. Play, UnPause and a SetTime during playback go through StartMain, which ends the old
 * voice and starts a new one at the stored position. Update advances positions, ends finished
 * voices and passes on changed settings. An id of 0 marks a voice that is not running.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {

AudioSource::~AudioSource() { Stop(); }

VoiceSettings AudioSource::Settings(float scale, bool looping) const {
  VoiceSettings s;
  // Only volume is limited to 1; the scale may exceed it, so volume 0.5 with scale 2 gives 1.
  float gain = mute ? 0.f : std::clamp(volume, 0.f, 1.f) * scale;
  if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->Gain();
  s.gain = gain;
  s.pitch = std::max(0.f, pitch);
  s.loop = looping;
  return s;
}

void AudioSource::End(Voice& voice) {
  if (voice.id) AudioOutput::Current().Stop(voice.id);
  voice.id = 0;
}

void AudioSource::Play() {
  // A playing or paused source starts over; a stopped one starts where SetTime put it.
  if (_main.id || _paused) _main.position = 0.f;
  _paused = false;
  StartMain();
}

void AudioSource::StartMain() {
  End(_main);
  if (!clip) return;
  _main.clip = clip;
  _main.scale = 1.f;
  // The position may lie past the end, as after SetTime to the full length or a change to a
  // shorter clip.
  if (_main.position >= clip->length()) _main.position = 0.f;
  VoiceSettings s = Settings(1.f, loop);
  s.startTime = _main.position;
  _main.id = AudioOutput::Current().Start(clip, s);
  _main.sent = s;
  if (_main.id) WakeCallback(UPDATE);
}

void AudioSource::Stop() {
  End(_main);
  _main.position = 0.f;
  _paused = false;
  for (Voice& v : _oneShots) End(v);
  _oneShots.clear();
}

void AudioSource::Pause() {
  if (!_main.id) return;
  // Ending the voice leaves its position alone, which is where UnPause starts the new one.
  End(_main);
  _paused = true;
}

void AudioSource::UnPause() {
  if (!_paused) return;
  _paused = false;
  StartMain();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  Voice v;
  v.clip = oneShot;
  v.scale = std::max(0.f, volumeScale);
  v.sent = Settings(v.scale, false);
  v.id = AudioOutput::Current().Start(oneShot, v.sent);
  if (v.id) {
    _oneShots.push_back(v);
    WakeCallback(UPDATE);
  }
}

bool AudioSource::isPlaying() const { return _main.id != 0 || !_oneShots.empty(); }

void AudioSource::SetTime(float seconds) {
  float length = clip ? clip->length() : 0.f;
  _main.position = std::clamp(seconds, 0.f, length);
  if (_main.id) StartMain();
}

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Push(Voice& voice, bool looping) {
  VoiceSettings s = Settings(voice.scale, looping);
  // Comparing with what was last sent keeps a steady source from calling Change every frame.
  if (s.gain != voice.sent.gain || s.pitch != voice.sent.pitch || s.loop != voice.sent.loop) {
    AudioOutput::Current().Change(voice.id, s);
    voice.sent = s;
  }
}

void AudioSource::Update() {
  if (!_main.id && _oneShots.empty()) {
    // A silent source has nothing to advance: the frame loop leaves it until a voice starts.
    IdleCallback(UPDATE);
    return;
  }
  const float dt = Time::unscaledDeltaTime() * std::max(0.f, pitch);
  if (_main.id) {
    // Uses the clip the voice was started with, since the public clip field may have been
    // reassigned during playback.
    float length = _main.clip->length();
    _main.position += dt;
    if (_main.position >= length) {
      if (loop && length > 0.f) {
        // Keeps the overshoot so the loop stays in time: 2.3 s into a 2 s clip becomes 0.3 s.
        _main.position = std::fmod(_main.position, length);
      } else {
        End(_main);
        _main.position = 0.f;
      }
    }
    if (_main.id) Push(_main, loop);
  }
  for (Voice& v : _oneShots) {
    v.position += dt;
    if (v.position >= v.clip->length()) End(v);
    else Push(v, false);
  }
  // Finished one-shots are removed only after the loop, because erasing inside it would invalidate
  // its iterators.
  std::erase_if(_oneShots, [](const Voice& v) { return v.id == 0; });
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
