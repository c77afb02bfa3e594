// ExtensionMethods: pictures written to files, the clipboard, and shared materials.
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/draw/ImageCodec.h"
#include "engine/draw/Material.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/RenderTexture.h"
#include "frame/ExtensionMethods.h"

namespace {

// Writes the lowest byte first whatever the byte order of the machine: 300 is 0x012C, so with two
// bytes it comes out as 2C 01. Bits above the requested width are dropped without notice, and
// bytes must not exceed 8, the size of the value.
void PutLE(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Uncompressed 24-bit, rows from the bottom as the format's default order wants.
std::string EncodeTga(const engine::Texture& picture) {
  std::string out;
  // The 2 in the third byte marks uncompressed true colour. The zeros around it mean no
  // identification text, no colour map and an origin at 0, 0.
  const char header[] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  out.append(header, sizeof header);
  // The format gives each side 16 bits, so a picture can be at most 65535 pixels wide or high.
  PutLE(out, static_cast<uint64_t>(picture.width), 2);
  PutLE(out, static_cast<uint64_t>(picture.height), 2);
  out.push_back(24);
  // A zero descriptor means no alpha bits and a first stored row at the bottom. The loop below
  // therefore has to start from the last y; changing one without the other turns the picture
  // upside down.
  out.push_back(0);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const engine::Color32 c = picture.GetPixel(x, y);
      // TGA stores each pixel as blue, green, red.
      out.push_back(static_cast<char>(c.b));
      out.push_back(static_cast<char>(c.g));
      out.push_back(static_cast<char>(c.r));
    }
  }
  return out;
}

// Converts a 32-bit float to the 16-bit half format by moving the sign, exponent and mantissa
// bits. For 1.0 the exponent becomes 15 and the mantissa is 0, which gives 0x3C00; 0.5 gives
// 0x3800.
uint16_t ToHalf(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const uint32_t sign = (bits >> 16) & 0x8000u;
  // Takes off the float bias of 127 and adds the half bias of 15.
  const int exponent = static_cast<int>((bits >> 23) & 0xffu) - 127 + 15;
  const uint32_t mantissa = bits & 0x7fffffu;
  // Values too small for a normal half become a signed zero; subnormal halves are not produced.
  // The smallest non-zero input from EncodeExr, 1/255, has exponent 7 here and so keeps its value.
  if (value == 0.f || exponent <= 0) return static_cast<uint16_t>(sign);
  // Values too large for a half become infinity, and so does NaN, because its exponent bits are
  // all set.
  if (exponent >= 31) return static_cast<uint16_t>(sign | 0x7c00u);
  // The mantissa shrinks from 23 bits to 10 by cutting off the low 13, so the result is truncated
  // towards zero, not rounded.
  return static_cast<uint16_t>(sign | (static_cast<uint32_t>(exponent) << 10) | (mantissa >> 13));
}

// Lays out one OpenEXR header attribute: name and type, each ended by a zero byte, then a
// four-byte size and the raw value. The size tells a reader where the value ends, so the value may
// itself contain zero bytes.
void PutAttribute(std::string& out, const std::string& name, const std::string& type, const std::string& value) {
  out += name;
  out.push_back('\0');
  out += type;
  out.push_back('\0');
  PutLE(out, value.size(), 4);
  out += value;
}

// Scanline OpenEXR, no compression, half-float B, G and R channels (alphabetical, as the
// format requires), linear values from the 8-bit picture.
std::string EncodeExr(const engine::Texture& picture) {
  const int w = picture.width;
  const int h = picture.height;
  std::string out;
  PutLE(out, 20000630u, 4);
  // Version 2 with no flag bits set, which means a single-part file made of scanlines.
  PutLE(out, 2u, 4);
  std::string channels;
  for (const char* name : {"B", "G", "R"}) {
    channels += name;
    channels.push_back('\0');
    PutLE(channels, 1u, 4);  // half
    PutLE(channels, 0u, 4);  // linear flag and reserved
    PutLE(channels, 1u, 4);  // x sampling
    PutLE(channels, 1u, 4);  // y sampling
  }
  // An empty name ends the channel list. This byte belongs to the attribute's value, so it has to
  // be added before PutAttribute measures the size.
  channels.push_back('\0');
  PutAttribute(out, "channels", "chlist", channels);
  PutAttribute(out, "compression", "compression", std::string(1, '\0'));
  std::string window;
  PutLE(window, 0u, 4);
  PutLE(window, 0u, 4);
  // The window's upper corner is inclusive: a picture 640 wide ends at 639.
  PutLE(window, static_cast<uint64_t>(static_cast<uint32_t>(w - 1)), 4);
  PutLE(window, static_cast<uint64_t>(static_cast<uint32_t>(h - 1)), 4);
  PutAttribute(out, "dataWindow", "box2i", window);
  PutAttribute(out, "displayWindow", "box2i", window);
  // Zero means increasing y, which the two loops at the end follow.
  PutAttribute(out, "lineOrder", "lineOrder", std::string(1, '\0'));
  std::string one;
  const float unit = 1.f;
  one.append(reinterpret_cast<const char*>(&unit), 4);
  PutAttribute(out, "pixelAspectRatio", "float", one);
  PutAttribute(out, "screenWindowCenter", "v2f", std::string(8, '\0'));
  PutAttribute(out, "screenWindowWidth", "float", one);
  // An empty attribute name ends the header; the line offset table must start right after it.
  out.push_back('\0');

  // A line block is a four-byte y, a four-byte data size and three channels of two-byte samples. A
  // width of 100 gives 8 + 600 = 608 bytes.
  const uint64_t lineBytes = 8 + static_cast<uint64_t>(w) * 3 * 2;
  // Offsets count from the start of the file, so the first line lies past the table itself, which
  // takes eight bytes a line. This has to be worked out before the table is written, since
  // out.size() grows with it.
  uint64_t offset = out.size() + static_cast<uint64_t>(h) * 8;
  for (int y = 0; y < h; ++y, offset += lineBytes) PutLE(out, offset, 8);
  for (int y = 0; y < h; ++y) {
    PutLE(out, static_cast<uint64_t>(static_cast<uint32_t>(y)), 4);
    PutLE(out, static_cast<uint64_t>(w) * 3 * 2, 4);
    // Samples are stored channel by channel within a line: all the blue, then the green, then the
    // red. The order must match the channel list in the header, or the colours change places.
    for (int channel : {2, 1, 0}) {
      for (int x = 0; x < w; ++x) {
        const engine::Color32 c = picture.GetPixel(x, y);
        const uint8_t v = channel == 0 ? c.r : channel == 1 ? c.g : c.b;
        PutLE(out, ToHalf(static_cast<float>(v) / 255.f), 2);
      }
    }
  }
  return out;
}

}  // namespace

// Picks the extension, copies the texture into an opaque picture, encodes it and writes the file.
// The extension is appended to path, so callers pass it without one: "shots/a" with PNG becomes
// "shots/a.png".
void ExtensionMethods::SaveToFile(engine::RenderTexture* renderTexture, const std::string& path, EncodeType encodeType) {
  const char* extension = nullptr;
  switch (encodeType) {
    case EncodeType::PNG:
      extension = ".png";
      break;
    case EncodeType::JPG:
      extension = ".jpg";
      break;
    case EncodeType::EXR:
      extension = ".exr";
      break;
    case EncodeType::TGA:
      extension = ".tga";
      break;
  }
  // Only a number outside the enum leaves extension null. The check comes before the one for a
  // null texture, so a bad type throws even when there is nothing to save.
  if (!extension) throw std::out_of_range("encodeType");
  if (!renderTexture) return;
  engine::RenderTexture::SetActive(renderTexture);
  // The drawn pixels without their alpha.
  engine::Texture picture("SaveToFile", renderTexture->width, renderTexture->height);
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // A texture that holds no pixels is saved as a black picture of its full size, so GetPixel
      // is not called on an empty buffer.
      engine::Color32 c = renderTexture->pixels.empty() ? engine::Color32(0, 0, 0) : renderTexture->GetPixel(x, y);
      c.a = 255;
      picture.SetPixel(x, y, c);
    }
  }
  std::optional<std::string> bytes;
  if (encodeType == EncodeType::PNG) bytes = engine::ImageCodec::Encode(picture, engine::ImageFormat::PNG);
  if (encodeType == EncodeType::JPG) bytes = engine::ImageCodec::Encode(picture, engine::ImageFormat::JPG);
  if (encodeType == EncodeType::TGA) bytes = EncodeTga(picture);
  if (encodeType == EncodeType::EXR) bytes = EncodeExr(picture);
  // Only the PNG and JPG codec can leave bytes empty; the TGA and EXR encoders above return a
  // string in every case.
  if (!bytes) {
    engine::Log::Warning("Could not encode the picture for " + path + extension);
    return;
  }
  engine::Platform::WriteFileAtomic(path + extension, *bytes);
}

void ExtensionMethods::CopyToClipboard(const std::string& text) { engine::Platform::SetClipboard(text); }

// Groups the renderers under object by the material they share. Renderers without a material are
// left out, and a null object gives an empty map. The keys are ordered by pointer, so the order of
// the materials can differ from run to run.
std::map<engine::Material*, std::set<engine::Renderer*>> ExtensionMethods::ResolveSharedMaterials(
    engine::GameObject* object) {
  std::map<engine::Material*, std::set<engine::Renderer*>> found;
  if (!object) return found;
  for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
    if (engine::Material* material = renderer->sharedMaterial()) found[material].insert(renderer);
  }
  return found;
}

// Makes one copy for each distinct material, so renderers that shared a material go on sharing its
// copy: three renderers on one material and one on another give two copies. The map is complete
// before the first renderer is changed, so the new materials do not end up in it. A second call on
// the same object copies the copies.
std::vector<engine::Material*> ExtensionMethods::InstantiateSharedMaterials(engine::GameObject* object) {
  std::vector<engine::Material*> copies;
  for (auto& [material, renderers] : ResolveSharedMaterials(object)) {
    engine::Material* copy = engine::Material::Instantiate(*material);
    for (engine::Renderer* renderer : renderers) renderer->SetSharedMaterial(copy);
    copies.push_back(copy);
  }
  return copies;
}
