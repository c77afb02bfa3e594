#pragma once
// AES-128-CBC with PKCS#7 padding and SHA-256, through OpenSSL.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Crypto {
 public:
  using Key = std::array<uint8_t, 16>;
  using Iv = std::array<uint8_t, 16>;

  static std::string AesEncrypt(std::string_view plain, const Key& key, const Iv& iv);
  // None when the data is not a whole number of blocks or the padding is wrong.
  static std::optional<std::string> AesDecrypt(std::string_view cipher, const Key& key, const Iv& iv);

  static std::array<uint8_t, 32> Sha256(std::string_view data);
  static std::string ToHex(std::string_view bytes);
  static std::string Base64Encode(std::string_view bytes);
  static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace engine
