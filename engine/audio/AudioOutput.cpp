/*
 * Holds the one output shared by the whole program, falls back to a silent one when none is set,
 * and provides an output that logs its calls. The shared pointer owns nothing, so an output has to
 * be replaced before it is destroyed; the recording output does that by putting back the one it
 * found.
 */
#include "engine/audio/AudioOutput.h"

#include <algorithm>

namespace engine {

namespace {
// Never destroyed: sources may stop their voices while statics are torn down at exit.
NullAudioOutput& Silent() {
  static auto* silent = new NullAudioOutput();
  return *silent;
}
AudioOutput* g_current = nullptr;
}  // namespace

AudioOutput& AudioOutput::Current() { return g_current ? *g_current : Silent(); }
void AudioOutput::SetCurrent(AudioOutput* output) { g_current = output; }

// Ids still count up from 1, so a caller sees a started voice although nothing is heard; 0 is kept
// for an empty clip.
int NullAudioOutput::Start(const AudioClipPtr& clip, const VoiceSettings&) { return clip ? _nextVoice++ : 0; }

RecordingAudioOutput::RecordingAudioOutput() : _previous(g_current) { AudioOutput::SetCurrent(this); }

RecordingAudioOutput::~RecordingAudioOutput() {
  // If another output has been set since, that one stays current.
  if (g_current == this) AudioOutput::SetCurrent(_previous);
}

int RecordingAudioOutput::Start(const AudioClipPtr& clip, const VoiceSettings& settings) {
  if (!clip) return 0;
  int voice = _nextVoice++;
  _active.emplace_back(voice, clip->name);
  records.push_back({Kind::Start, voice, clip->name, settings});
  return voice;
}

void RecordingAudioOutput::Change(int voice, const VoiceSettings& settings) {
  records.push_back({Kind::Change, voice, ClipOf(voice), settings});
}

void RecordingAudioOutput::Stop(int voice) {
  records.push_back({Kind::Stop, voice, ClipOf(voice), {}});
  std::erase_if(_active, [voice](const auto& v) { return v.first == voice; });
}

int RecordingAudioOutput::ActiveVoices() const { return static_cast<int>(_active.size()); }

int RecordingAudioOutput::Count(Kind kind, const std::string& clip) const {
  return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const Record& r) {
    return r.kind == kind && (clip.empty() || r.clip == clip);
  }));
}

// Searches from the newest record back and skips stops, which carry only default settings. The
// pointer leads into records, so a later call that adds a record may invalidate it.
const VoiceSettings* RecordingAudioOutput::Settings(int voice) const {
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (it->voice == voice && it->kind != Kind::Stop) return &it->settings;
  return nullptr;
}

std::string RecordingAudioOutput::ClipOf(int voice) const {
  for (const Record& r : records)
    if (r.voice == voice && r.kind == Kind::Start) return r.clip;
  return "";
}

}  // namespace engine
