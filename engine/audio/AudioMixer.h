#pragma once
// A mixer: a tree of groups and named volume parameters in decibels exposed to code.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer final : public Object, public std::enable_shared_from_this<AudioMixer> {
 public:
  // At or below this, a volume is silence.
  static constexpr float MIN_DB = -80.f;

  // The mixer comes with its top group "Master".
  static std::shared_ptr<AudioMixer> Create(const std::string& name);

  AudioMixerGroupPtr master() { return Group(_groups.front().get()); }
  // Throws on a missing parent or an empty name.
  AudioMixerGroupPtr AddGroup(const std::string& name, const AudioMixerGroupPtr& parent = nullptr,
                              const std::string& volumeParameter = "");
  // Groups whose path ends with subPath ("SFX", "Master/Music"); all groups for an empty one.
  std::vector<AudioMixerGroupPtr> FindMatchingGroups(const std::string& subPath);

  // Declares a parameter that SetFloat may change; its value starts at defaultValue.
  void ExposeParameter(const std::string& name, float defaultValue = 0.f);
  // False, and nothing changes, for a name that is not exposed.
  bool SetFloat(const std::string& name, float value);
  bool GetFloat(const std::string& name, float& value) const;
  // Back to the default value.
  bool ClearFloat(const std::string& name);

  static float DbToLinear(float db);

 private:
  AudioMixer() = default;
  AudioMixerGroupPtr Group(AudioMixerGroup* group) { return AudioMixerGroupPtr(shared_from_this(), group); }

  struct Parameter {
    float value;
    float defaultValue;
  };
  std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
  std::map<std::string, Parameter> _parameters;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

}  // namespace engine
