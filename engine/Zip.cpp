/*
 * Unpacks a zip archive, from disk or from memory, into a target folder through libzip. Both
 * public functions open an archive handle, pass it to ExtractArchive and discard it afterwards.
 * ExtractArchive lets ExtractTo fill a staging folder and calls MoveInto only when that succeeded.
 * Failures travel back as text in ZipResult::error.
 */
#include "engine/Zip.h"

#include "engine/Log.h"

#include <zip.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace engine {

namespace {

// An entry name is kept only when it stays inside the target: no absolute path, no "..".
bool SafeEntry(const std::string& name) {
  // The empty test comes first because name[0] is read next; an entry whose name libzip cannot
  // give also arrives here as "".
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
  // Parts are compared whole, so "a..b/c" passes while "a/../b" is refused even though it would
  // resolve inside the folder.
  for (const auto& part : fs::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

// Moves every file of the staging folder into the target, replacing files of the same name.
bool MoveInto(const fs::path& staging, const fs::path& target, std::string& error) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(staging, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // The path below staging is kept: staging/a/b.txt goes to target/a/b.txt.
    const fs::path to = target / fs::relative(it->path(), staging, ec);
    if (it->is_directory(ec)) {
      fs::create_directories(to, ec);
    } else {
      fs::create_directories(to.parent_path(), ec);
      // A file cannot be renamed over a folder, so a folder of that name in the target goes first,
      // with all it holds.
      if (fs::is_directory(to, ec)) fs::remove_all(to, ec);
      fs::rename(it->path(), to, ec);
    }
    if (ec) {
      error = "cannot move " + it->path().filename().string() + " into place: " + ec.message();
      return false;
    }
  }
  return !ec;
}

// Writes every safe entry into staging; unsafe ones are skipped with a warning.
ZipResult ExtractTo(zip_t* archive, const fs::path& staging, const ZipLimits& limits) {
  ZipResult result;
  std::error_code ec;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count > static_cast<zip_int64_t>(limits.maxEntries)) {
    result.error = "archive holds " + std::to_string(count) + " entries, more than " +
                   std::to_string(limits.maxEntries);
    return result;
  }
  // Runs across all entries, so the byte cap applies to the whole archive and not to each file.
  uint64_t written = 0;
  std::vector<char> buffer(1 << 16);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    std::string name = raw ? raw : "";
    if (!SafeEntry(name)) {
      Log::Warning("Skipped the archive entry \"" + name + "\": it would land outside the folder");
      continue;
    }
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // For entries made on Unix the upper 16 bits hold the file mode. 0170000 masks out the file
    // type and 0120000 is a symbolic link, so mode 0120777 is caught and a regular 0100644 is not.
    if (zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX && ((attributes >> 16) & 0170000) == 0120000) {
      Log::Warning("Skipped the archive entry \"" + name + "\": it is a link");
      continue;
    }
    fs::path out = staging / name;
    // A trailing slash marks a folder entry, which does not count in result.files. back() is valid
    // because SafeEntry refused empty names.
    if (name.back() == '/') {
      fs::create_directories(out, ec);
      continue;
    }
    // An archive may hold a/b.txt without an entry for a/, so the parent is made here.
    fs::create_directories(out.parent_path(), ec);
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (!file) {
      result.error = "cannot read " + name + ": " + zip_strerror(archive);
      return result;
    }
    std::ofstream stream(out, std::ios::binary | std::ios::trunc);
    zip_int64_t n;
    // Sizes are counted as written: the entry headers are the archive's word only.
    while ((n = zip_fread(file, buffer.data(), buffer.size())) > 0) {
      // Counted before the write, so the block that passes the cap never reaches the disk. With a
      // cap of 100000, a block of 65536 is written, and a second one of 54464 brings the count to
      // 120000 and ends the loop.
      written += static_cast<uint64_t>(n);
      if (written > limits.maxTotalBytes) break;
      stream.write(buffer.data(), n);
    }
    zip_fclose(file);
    // Tested after zip_fclose so that the entry is closed on this path too. n is still positive
    // after the break, so the check below would not notice it.
    if (written > limits.maxTotalBytes) {
      result.error = "archive unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes";
      return result;
    }
    // n is 0 at a normal end and negative on a read error. A stream that failed to open stays
    // failed, so one test after the loop is enough.
    if (n < 0 || !stream) {
      result.error = "cannot extract " + name;
      return result;
    }
    result.files++;
  }
  result.ok = true;
  return result;
}

// All or nothing: the entries land in a staging folder beside the target and move into it
// only once every one was read, so a broken archive leaves no file of its own behind.
ZipResult ExtractArchive(zip_t* archive, const fs::path& target, const ZipLimits& limits) {
  std::error_code ec;
  fs::create_directories(target, ec);
  fs::path staging = target;
  // += extends the last name without a separator: "levels/foo" gives "levels/foo.partial", a
  // sibling that rename can normally move from without crossing file systems.
  staging += ".partial";
  // Leftovers of an interrupted run would otherwise be moved into the target with the new files.
  fs::remove_all(staging, ec);
  fs::create_directories(staging, ec);
  if (ec) return {false, "cannot create " + staging.string() + ": " + ec.message(), 0};
  ZipResult result = ExtractTo(archive, staging, limits);
  if (result.ok && !MoveInto(staging, target, result.error)) result.ok = false;
  // Needed after success as well: MoveInto renames files only, so the emptied folders are still
  // here.
  fs::remove_all(staging, ec);
  return result;
}

}  // namespace

ZipResult Zip::ExtractFile(const fs::path& archivePath, const fs::path& target, const ZipLimits& limits) {
  int error = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &error);
  if (!archive) {
    zip_error_t z;
    // zip_open reports just a code; the zip_error_t turns it into text, which is copied into the
    // result before zip_error_fini releases it.
    zip_error_init_with_code(&z, error);
    ZipResult result{false, std::string("cannot open archive: ") + zip_error_strerror(&z), 0};
    zip_error_fini(&z);
    return result;
  }
  ZipResult result = ExtractArchive(archive, target, limits);
  zip_discard(archive);
  return result;
}

ZipResult Zip::ExtractBytes(std::string_view bytes, const fs::path& target, const ZipLimits& limits) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer. It reads straight from bytes, which must therefore
  // stay valid until zip_discard below.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    return {false, "cannot read archive", 0};
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive) {
    ZipResult result{false, std::string("cannot open archive: ") + zip_error_strerror(&error), 0};
    // A failed open leaves the source with the caller. After a successful one the archive owns it,
    // and zip_discard releases both.
    zip_source_free(source);
    zip_error_fini(&error);
    return result;
  }
  zip_error_fini(&error);
  ZipResult result = ExtractArchive(archive, target, limits);
  zip_discard(archive);
  return result;
}

}  // namespace engine
