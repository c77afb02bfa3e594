/*
 * Checks hashing, AES and Base64 against fixed texts, then runs archive extraction in a scratch
 * folder named after the process id. The hex helpers turn readable constants into raw bytes for
 * keys and blocks. The archive cases share one folder and run in order, because the last
 * extraction into out4 relies on the refusals before it having left old.json alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Crypto.h"
#include "engine/Platform.h"
#include "engine/Log.h"
#include "engine/Zip.h"

#include "tests/support/TestZip.h"

namespace fs = std::filesystem;
using engine::Crypto;

namespace {

// Takes two digits at a time, so "2b7e" gives the bytes 0x2b and 0x7e. An odd last digit is
// dropped, and a pair that does not start like a number makes std::stoi throw.
std::string FromHex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

Crypto::Key KeyFromHex(const std::string& hex) {
  Crypto::Key key{};
  std::string bytes = FromHex(hex);
  // The copy has no bound of its own, so the text must not hold more bytes than the key. A shorter
  // text leaves the remaining bytes zero.
  std::copy(bytes.begin(), bytes.end(), key.begin());
  return key;
}

}  // namespace

TEST(Crypto, KnownVectors) {
  auto digest = Crypto::Sha256("abc");
  EXPECT_EQ("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
            Crypto::ToHex(std::string(digest.begin(), digest.end())));
  Crypto::Key key = KeyFromHex("2b7e151628aed2a6abf7158809cf4f3c");
  Crypto::Iv iv = KeyFromHex("000102030405060708090a0b0c0d0e0f");
  std::string cipher = Crypto::AesEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), key, iv);
  ASSERT_EQ(32u, cipher.size());  // one block of data, one of padding
  // Only the first block is compared with the known vector, since the second comes from the
  // padding.
  EXPECT_EQ("7649abac8119b246cee98e9b12e9197d", Crypto::ToHex(cipher.substr(0, 16)));
  EXPECT_EQ(FromHex("6bc1bee22e409f96e93d7e117393172a"), Crypto::AesDecrypt(cipher, key, iv).value());
}

TEST(Crypto, BadCipherTextGivesNone) {
  Crypto::Key key{};
  Crypto::Iv iv{};
  std::string cipher = Crypto::AesEncrypt("hello, world", key, iv);
  EXPECT_EQ("hello, world", Crypto::AesDecrypt(cipher, key, iv).value());
  // 15 bytes is not a whole number of 16-byte blocks.
  EXPECT_FALSE(Crypto::AesDecrypt(cipher.substr(0, 15), key, iv).has_value());
  EXPECT_FALSE(Crypto::AesDecrypt("", key, iv).has_value());
  Crypto::Key other{};
  other[0] = 1;
  // Key, IV and text are all fixed, so the wrong key gives the same outcome on each run.
  EXPECT_FALSE(Crypto::AesDecrypt(cipher, other, iv).has_value());
  EXPECT_EQ("aGVsbG8=", Crypto::Base64Encode("hello"));
  EXPECT_EQ("hello", Crypto::Base64Decode("aGVsbG8=").value());
  EXPECT_FALSE(Crypto::Base64Decode("abc").has_value());
}

TEST(Zip, ExtractsSkipsEscapesAndChangesNothingWhenItFails) {
  fs::path dir = fs::temp_directory_path() / ("tollamer-zip-" + std::to_string(::getpid()));
  // A run that stopped at an ASSERT skips the cleanup at the end, so a folder left under the same
  // process id is cleared first.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string good = MakeZip(dir / "good.zip", {{"Levels/Level_1.json", "{\"a\":1}"}, {"list.txt", "x"}});
  auto ok = engine::Zip::ExtractBytes(good, dir / "out");
  ASSERT_TRUE(ok.ok) << ok.error;
  EXPECT_EQ(2, ok.files);
  EXPECT_EQ("{\"a\":1}", engine::Platform::ReadFile(dir / "out" / "Levels" / "Level_1.json").value());

  // An entry that would leave the folder is skipped, and the rest still lands.
  engine::LogCapture log;
  // From out2, "../escaped.txt" would land directly in dir, which is where the check below looks
  // for it.
  MakeZip(dir / "evil.zip", {{"a.json", "1"}, {"../escaped.txt", "bad"}, {"/abs.txt", "bad"}, {"b.json", "2"}});
  auto skipped = engine::Zip::ExtractFile(dir / "evil.zip", dir / "out2");
  EXPECT_TRUE(skipped.ok) << skipped.error;
  EXPECT_EQ(2, skipped.files);
  EXPECT_EQ(log.Count("Skipped the archive entry"), 2);
  EXPECT_FALSE(fs::exists(dir / "escaped.txt"));
  EXPECT_TRUE(fs::exists(dir / "out2" / "b.json"));

  // Past a cap, or broken, the archive leaves the folder as it was.
  ASSERT_TRUE(engine::Platform::WriteFileAtomic(dir / "out4" / "old.json", "old"));
  // The three entries hold 600 + 600 + 3 = 1203 bytes. The first one fits under both caps below,
  // so finding it in out4 would mean that entries were written before the archive was refused.
  MakeZip(dir / "big.zip", {{"first.json", std::string(600, 'a')}, {"second.json", std::string(600, 'b')}, {"old.json", "new"}});
  struct Case {
    engine::ZipLimits limits;
    const char* error;
  };
  // Each case breaks one limit only: 1203 bytes against 1000 with 3 entries of 10 allowed, then 3
  // entries against 2 with room for 1048576 bytes.
  for (const Case& c : {Case{{10, 1000}, "more than 1000 bytes"}, Case{{2, 1u << 20}, "more than 2"}}) {
    auto refused = engine::Zip::ExtractFile(dir / "big.zip", dir / "out4", c.limits);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(std::string::npos, refused.error.find(c.error)) << refused.error;
    EXPECT_FALSE(fs::exists(dir / "out4" / "first.json"));
    EXPECT_EQ("old", engine::Platform::ReadFile(dir / "out4" / "old.json").value());
    EXPECT_FALSE(fs::exists(dir / "out4.partial"));
  }
  // The same archive goes through under the default limits and replaces old.json, so the refusals
  // came from the caps and not from the archive.
  EXPECT_TRUE(engine::Zip::ExtractFile(dir / "big.zip", dir / "out4").ok);
  EXPECT_EQ("new", engine::Platform::ReadFile(dir / "out4" / "old.json").value());

  auto broken = engine::Zip::ExtractBytes("not a zip", dir / "out3");
  EXPECT_FALSE(broken.ok);
  fs::remove_all(dir);
}
