#include "engine/Zip.h"

#include <zip.h>

#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace engine {

namespace {

// An entry name is kept only when it stays inside the target: no absolute path, no "..".
bool SafeEntry(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
  for (const auto& part : fs::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

ZipResult ExtractArchive(zip_t* archive, const fs::path& target) {
  ZipResult result;
  std::error_code ec;
  fs::create_directories(target, ec);
  zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    std::string name = raw ? raw : "";
    if (!SafeEntry(name)) {
      result.error = "unsafe entry name in archive: " + name;
      return result;
    }
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000) {
      result.error = "archive holds a link: " + name;
      return result;
    }
    fs::path out = target / name;
    if (name.back() == '/') {
      fs::create_directories(out, ec);
      continue;
    }
    fs::create_directories(out.parent_path(), ec);
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (!file) {
      result.error = "cannot read " + name + ": " + zip_strerror(archive);
      return result;
    }
    std::ofstream stream(out, std::ios::binary | std::ios::trunc);
    std::vector<char> buffer(1 << 16);
    zip_int64_t n;
    while ((n = zip_fread(file, buffer.data(), buffer.size())) > 0) stream.write(buffer.data(), n);
    zip_fclose(file);
    if (n < 0 || !stream) {
      result.error = "cannot extract " + name;
      return result;
    }
    result.files++;
  }
  result.ok = true;
  return result;
}

}  // namespace

ZipResult Zip::ExtractFile(const fs::path& archivePath, const fs::path& target) {
  int error = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &error);
  if (!archive) {
    zip_error_t z;
    zip_error_init_with_code(&z, error);
    ZipResult result{false, std::string("cannot open archive: ") + zip_error_strerror(&z), 0};
    zip_error_fini(&z);
    return result;
  }
  ZipResult result = ExtractArchive(archive, target);
  zip_discard(archive);
  return result;
}

ZipResult Zip::ExtractBytes(std::string_view bytes, const fs::path& target) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    return {false, "cannot read archive", 0};
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive) {
    ZipResult result{false, std::string("cannot open archive: ") + zip_error_strerror(&error), 0};
    zip_source_free(source);
    zip_error_fini(&error);
    return result;
  }
  zip_error_fini(&error);
  ZipResult result = ExtractArchive(archive, target);
  zip_discard(archive);
  return result;
}

}  // namespace engine
