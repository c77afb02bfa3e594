/*
 * Builds a clip only after checking its data, so the divisions by channel count and frequency in
 * samples() and length() never meet a zero.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, std::vector<float> samples, int channels,
                                             int frequency) {
  if (channels < 1) throw std::invalid_argument("AudioClip needs at least one channel");
  if (frequency < 1) throw std::invalid_argument("AudioClip frequency must be positive");
  // Five samples on two channels leave 1 over and throw; an empty buffer passes.
  if (samples.size() % static_cast<std::size_t>(channels) != 0)
    throw std::invalid_argument("AudioClip samples are not a whole number of frames");
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name = name;
  clip->_data = std::move(samples);
  clip->_channels = channels;
  clip->_frequency = frequency;
  return clip;
}

}  // namespace engine
