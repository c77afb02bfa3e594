#pragma once
// A sound held in memory as float PCM, interleaved by channel.

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {

class AudioClip final : public Object {
 public:
  // Throws on bad data: frequency or channels below 1, or samples not a whole number of frames.
  static std::shared_ptr<AudioClip> Create(const std::string& name, std::vector<float> samples, int channels,
                                           int frequency);

  int frequency() const { return _frequency; }
  int channels() const { return _channels; }
  // Sample frames (one value per channel each).
  int samples() const { return static_cast<int>(_data.size()) / _channels; }
  // Seconds at pitch 1.
  float length() const { return static_cast<float>(samples()) / static_cast<float>(_frequency); }
  const std::vector<float>& data() const { return _data; }

 private:
  AudioClip() = default;
  std::vector<float> _data;
  int _channels = 1;
  int _frequency = 44100;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
