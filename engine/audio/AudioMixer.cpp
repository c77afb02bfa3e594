/*
 * Works out volumes from a tree of groups and a table of named decibel parameters. Create makes
 * the top group, AddGroup hangs others below it, and Gain climbs from a group to the top, looking
 * up each group's parameter in the mixer as it goes. Nothing is cached, so a SetFloat shows in the
 * next Gain call.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <stdexcept>

namespace engine {

std::string AudioMixerGroup::path() const { return _parent ? _parent->path() + "/" + name : name; }

// Each level's decibels become a linear factor and the factors multiply: -20 dB under -20 dB gives
// 0.1 * 0.1 = 0.01. A parameter that is not exposed leaves db at 0, a factor of 1.
float AudioMixerGroup::Gain() const {
  float gain = 1.f;
  for (const AudioMixerGroup* g = this; g; g = g->_parent) {
    float db = 0.f;
    if (!g->volumeParameter.empty() && g->_mixer) g->_mixer->GetFloat(g->volumeParameter, db);
    gain *= AudioMixer::DbToLinear(db);
  }
  return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(const std::string& name) {
  std::shared_ptr<AudioMixer> mixer(new AudioMixer());
  mixer->name = name;
  mixer->_groups.push_back(std::make_unique<AudioMixerGroup>(mixer.get(), "Master", nullptr, ""));
  return mixer;
}

AudioMixerGroupPtr AudioMixer::AddGroup(const std::string& name, const AudioMixerGroupPtr& parent,
                                        const std::string& volumeParameter) {
  if (name.empty()) throw std::invalid_argument("Mixer group needs a name");
  AudioMixerGroup* parentGroup = parent ? parent.get() : _groups.front().get();
  if (parentGroup->audioMixer() != this) throw std::invalid_argument("Mixer group parent belongs to another mixer");
  _groups.push_back(std::make_unique<AudioMixerGroup>(this, name, parentGroup, volumeParameter));
  return Group(_groups.back().get());
}

std::vector<AudioMixerGroupPtr> AudioMixer::FindMatchingGroups(const std::string& subPath) {
  std::vector<AudioMixerGroupPtr> found;
  for (auto& g : _groups) {
    std::string p = g->path();
    // A partial path must begin right after a '/': "SFX" finds "Master/SFX" but not
    // "Master/UISFX".
    bool match = subPath.empty() || p == subPath ||
                 (p.size() > subPath.size() && p.compare(p.size() - subPath.size(), subPath.size(), subPath) == 0 &&
                  p[p.size() - subPath.size() - 1] == '/');
    if (match) found.push_back(Group(g.get()));
  }
  return found;
}

// Exposing a name again replaces its default and also discards the value set so far.
void AudioMixer::ExposeParameter(const std::string& name, float defaultValue) {
  _parameters[name] = Parameter{defaultValue, defaultValue};
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  auto it = _parameters.find(name);
  if (it == _parameters.end() || !std::isfinite(value)) return false;
  it->second.value = value;
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  auto it = _parameters.find(name);
  if (it == _parameters.end()) return false;
  value = it->second.value;
  return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
  auto it = _parameters.find(name);
  if (it == _parameters.end()) return false;
  it->second.value = it->second.defaultValue;
  return true;
}

float AudioMixer::DbToLinear(float db) {
  // The formula alone would still give 0.0001 at -80 dB; the cut makes it exactly 0.
  if (db <= MIN_DB) return 0.f;
  return std::pow(10.f, db / 20.f);
}

}  // namespace engine
