#pragma once
// One bus of an AudioMixer. Its volume is an exposed dB parameter of the mixer (or none),
// combined with the volumes of the groups above it.

#include <memory>
#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
 public:
  AudioMixerGroup(AudioMixer* mixer, std::string groupName, AudioMixerGroup* parentGroup, std::string volumeParam)
      : name(std::move(groupName)), volumeParameter(std::move(volumeParam)), _mixer(mixer), _parent(parentGroup) {}

  std::string name;
  // Name of the exposed parameter that sets this group's volume in dB; empty for 0 dB.
  std::string volumeParameter;

  AudioMixer* audioMixer() const { return _mixer; }
  AudioMixerGroup* parent() const { return _parent; }
  // "Master/SFX" style path from the top group.
  std::string path() const;
  // Linear gain of this group and every group above it.
  float Gain() const;

 private:
  AudioMixer* _mixer;
  AudioMixerGroup* _parent;
};

// A group handle that keeps its mixer alive.
using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

}  // namespace engine
