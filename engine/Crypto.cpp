/*
 * Wraps OpenSSL's EVP calls behind static functions that keep no state between calls. Encryption
 * and decryption share Run, which differs only by a flag and reports a failed cipher step as an
 * empty result; AesEncrypt turns that into an exception, while AesDecrypt hands it to the caller.
 * The text encodings work on raw bytes and trim their buffers to the length really produced.
 */
#include "engine/Crypto.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> Run(bool encrypt, std::string_view input, const Crypto::Key& key, const Crypto::Iv& iv) {
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx) throw std::runtime_error("cipher context could not be created");
  if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return std::nullopt;
  }
  // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32. The spare block covers that.
  std::string out(input.size() + 16, '\0');
  int written = 0, last = 0;
  if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                       reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  // Writes the last block behind what the update produced. When decrypting, the padding is checked
  // here, so bad padding surfaces only at this step.
  if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

std::string Crypto::AesEncrypt(std::string_view plain, const Key& key, const Iv& iv) {
  auto out = Run(true, plain, key, iv);
  if (!out) throw std::runtime_error("encryption failed");
  return *out;
}

std::optional<std::string> Crypto::AesDecrypt(std::string_view cipher, const Key& key, const Iv& iv) {
  // Padding makes even an empty plain text one full block, so empty input cannot be a valid cipher
  // text.
  if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
  return Run(false, cipher, key, iv);
}

std::array<uint8_t, 32> Crypto::Sha256(std::string_view data) {
  std::array<uint8_t, 32> digest{};
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr);
  return digest;
}

std::string Crypto::ToHex(std::string_view bytes) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Unsigned, because a negative char would index before the digit table.
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

std::string Crypto::Base64Encode(std::string_view bytes) {
  // Four characters per started group of three bytes, plus the terminator EVP_EncodeBlock writes:
  // 4 bytes need 9, trimmed to 8.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
  std::string clean;
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  std::string out(clean.size() / 4 * 3 + 1, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(clean.data()),
                          static_cast<int>(clean.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as decoded zero bytes: "TQ==" returns 3, and dropping 2 leaves
  // the single byte "M".
  size_t padding = 0;
  if (!clean.empty() && clean.back() == '=') padding++;
  if (clean.size() > 1 && clean[clean.size() - 2] == '=') padding++;
  out.resize(static_cast<size_t>(n) - padding);
  return out;
}

}  // namespace engine
