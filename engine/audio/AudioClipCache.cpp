/*
 * Turns a list of names into clips, either by parsing one cache file or by running the caller's
 * generator and saving what it makes. Get hands the file's bytes to Parse, which accepts the file
 * as a whole or not at all. When there is no usable file, one loop in Get makes each clip and
 * appends its bytes to the new file's contents. That writing order and the reading order in Parse
 * mirror each other, so they must change together.
 */
#include "engine/audio/AudioClipCache.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/audio/AudioSynth.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr char MAGIC[8] = {'T', 'S', 'N', 'D', 'C', 'A', 'C', '1'};
constexpr const char* EXTENSION = ".pcm";

// Letters, digits, '-' and '_' only: the key becomes a file name.
std::string FileName(const std::string& key) {
  std::string name;
  for (char c : key) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    // A key of "v1.2" gives "v1_2.pcm", so no separator or dot from the key reaches the path.
    name += plain ? c : '_';
  }
  return (name.empty() ? std::string("clips") : name) + EXTENSION;
}

template <class T>
bool Read(const std::string& bytes, std::size_t& at, T& out) {
  // The offset never passes the end of the bytes, so this subtraction cannot wrap below zero. The
  // copy goes through memcpy because a value after a name may sit at an unaligned address.
  if (bytes.size() - at < sizeof(T)) return false;
  std::memcpy(&out, bytes.data() + at, sizeof(T));
  at += sizeof(T);
  return true;
}

// Appends the value's raw bytes in the machine's own byte order, which is how Read takes them
// back.
template <class T>
void Write(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Layout: magic, clip count, then per clip its name's length and bytes, sample count, samples.
std::optional<std::vector<AudioClipPtr>> Parse(const std::string& bytes, const std::vector<std::string>& names) {
  std::size_t at = 0;
  if (bytes.size() < sizeof(MAGIC) || std::memcmp(bytes.data(), MAGIC, sizeof(MAGIC)) != 0) return std::nullopt;
  at = sizeof(MAGIC);
  std::uint32_t count = 0;
  if (!Read(bytes, at, count) || count != names.size()) return std::nullopt;
  std::vector<AudioClipPtr> clips;
  clips.reserve(count);
  for (const std::string& expected : names) {
    std::uint32_t length = 0;
    if (!Read(bytes, at, length) || bytes.size() - at < length) return std::nullopt;
    if (bytes.compare(at, length, expected) != 0 || length != expected.size()) return std::nullopt;
    at += length;
    std::uint64_t samples = 0;
    // Dividing the bytes left, instead of multiplying the stored count, keeps a huge count from
    // overflowing: with 10 bytes left, 10 / 4 = 2 samples at most are accepted.
    if (!Read(bytes, at, samples) || samples == 0 || (bytes.size() - at) / sizeof(float) < samples) return std::nullopt;
    std::vector<float> data(static_cast<std::size_t>(samples));
    std::memcpy(data.data(), bytes.data() + at, data.size() * sizeof(float));
    at += data.size() * sizeof(float);
    clips.push_back(AudioClip::Create(expected, std::move(data), 1, AudioSynth::SAMPLE_RATE));
  }
  // Bytes left over after the last clip mean the file is not what the names describe, so it is
  // refused too.
  if (at != bytes.size()) return std::nullopt;
  return clips;
}

}  // namespace

std::vector<AudioClipPtr> AudioClipCache::Get(const std::string& key, const std::vector<std::string>& names,
                                              const std::function<std::vector<float>(std::size_t)>& make) {
  const fs::path folder = fs::path(Platform::PersistentDataPath()) / FOLDER;
  const fs::path file = folder / FileName(key);
  if (std::optional<std::string> bytes = Platform::ReadFile(file)) {
    if (auto clips = Parse(*bytes, names)) return std::move(*clips);
    Log::Warning("Sound cache " + file.filename().string() + " is damaged or out of date; making the sounds again");
  }
  std::vector<AudioClipPtr> clips;
  clips.reserve(names.size());
  std::string bytes(MAGIC, sizeof(MAGIC));
  Write(bytes, static_cast<std::uint32_t>(names.size()));
  for (std::size_t i = 0; i < names.size(); ++i) {
    AudioClipPtr clip = AudioSynth::MakeClip(names[i], make(i));
    Write(bytes, static_cast<std::uint32_t>(names[i].size()));
    bytes += names[i];
    // Size and samples come from the finished clip, not from make's buffer, so the file holds the
    // values MakeClip has already clamped.
    Write(bytes, static_cast<std::uint64_t>(clip->data().size()));
    bytes.append(reinterpret_cast<const char*>(clip->data().data()), clip->data().size() * sizeof(float));
    clips.push_back(std::move(clip));
  }
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() == EXTENSION && entry.path() != file) fs::remove(entry.path(), ec);
  }
  // A failed write is logged there; the clips still play this run.
  Platform::WriteFileAtomic(file, bytes);
  return clips;
}

}  // namespace engine
