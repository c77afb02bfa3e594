// Level content downloaded at start-up: an archive of level files beside the remote
// configuration, extracted into the data folder, and the level list that goes with it.
#include <filesystem>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Zip.h"
#include "frame/ExtensionMethods.h"
#include "frame/GameManager.h"

namespace fs = std::filesystem;

namespace {

// Handed to the HTTP request together with the size cap below, which is 64 * 1,048,576 =
// 67,108,864 bytes.
constexpr double DOWNLOAD_TIMEOUT_SECONDS = 8;
// A level archive holds a few hundred small JSON files; far more is not one.
constexpr size_t MAX_DOWNLOAD_BYTES = 64u << 20;

// The archive's name comes from a downloaded script and becomes both a file name and the last
// part of an address: it must be one plain name.
bool IsPlainFileName(const std::string& name) {
  // Separators and dot names could lead out of the Temp folder, while ?, # and % have a meaning of
  // their own in an address. "levels_3.zip" passes; "../levels.zip" fails on its slash.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\?#%") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

// Uses the error-code overloads, so a failure is logged rather than thrown and the caller carries
// on.
void GameManager::CheckOrCreateDirectory(const std::string& directory) {
  std::error_code ec;
  if (fs::is_directory(directory, ec)) return;
  fs::create_directories(directory, ec);
  if (ec) engine::Log::Error("Could not create the folder " + directory + ": " + ec.message());
}

// "a/b/config.txt" gives "a/b"; DownloadLevelZip refuses to start on an empty result.
std::string GameManager::ConfigBaseUrl() const {
  const size_t slash = ConfigUrl.rfind('/');
  return slash == std::string::npos ? std::string() : ConfigUrl.substr(0, slash);
}

// Raises _loadingContent for start-up to wait on. It falls at the end of this method when the
// files are already there, otherwise in DownloadLevelZip's finish step.
void GameManager::LoadLevelContent(std::vector<LevelOccurence> levels, const std::string& contentZip) {
  ExtensionMethods::LogColored("LoadLevelContent call", "magenta");
  _loadingContent = true;
  if (!_save) LoadSave();
  CheckOrCreateDirectory(_downloadableContentPath);
  // Holds its own copy of the list because the download outlives this call; mutable because
  // ReplaceLevels removes entries from the list it is given.
  auto replace = [this, levels]() mutable { ReplaceLevels(levels); };
  if (!_save->CachedLevelZip || *_save->CachedLevelZip != contentZip) {
    DownloadLevelZip(contentZip, replace);
    return;
  }
  // The same archive name is not enough: one absent level file fetches the whole archive again.
  for (const LevelOccurence& entry : levels) {
    if (!LevelExists(entry.DataPath)) {
      DownloadLevelZip(contentZip, replace);
      return;
    }
  }
  ReplaceLevels(levels);
  _loadingContent = false;
}

void GameManager::DownloadLevelZip(const std::string& contentZip, std::function<void()> successCallback) {
  const fs::path temp = fs::path(_downloadableContentPath) / "Temp";
  // The shared ending of success, failure and refusal. A failure clears the cached name, so the
  // next LoadLevelContent downloads again. The flag falls last, once the save is written and Temp
  // is removed.
  auto finish = [this, temp](bool success, const std::string& zipName) {
    _save->CachedLevelZip = success ? std::optional<std::string>(zipName) : std::nullopt;
    SaveImmediate();
    std::error_code ec;
    fs::remove_all(temp, ec);
    _loadingContent = false;
  };
  // finish dereferences the save, even when the name is refused below.
  if (!_save) LoadSave();
  CheckOrCreateDirectory(temp.string());
  const std::string base = ConfigBaseUrl();
  if (!IsPlainFileName(contentZip) || base.empty()) {
    engine::Log::Error(base.empty() ? "The configuration address has no folder to download content from"
                                    : "Refused the content archive name \"" + contentZip + "\"");
    finish(false, contentZip);
    return;
  }
  const std::string archive = (temp / contentZip).string();
  StartRoutine(DownloadFile(base + "/" + contentZip, archive,
                            [this, contentZip, archive, finish, callback = std::move(successCallback)](bool success) {
                              if (success) {
                                // Extraction comes before the callback because ReplaceLevels keeps
                                // just the entries whose files it finds. The callback in turn runs
                                // before finish, so the new list is in place when _loadingContent
                                // falls.
                                engine::ZipResult extracted = engine::Zip::ExtractFile(archive, _downloadableContentOutPath);
                                if (!extracted.ok) {
                                  engine::Log::Error("Could not extract " + contentZip + ": " + extracted.error);
                                  success = false;
                                } else if (callback) {
                                  callback();
                                }
                              }
                              finish(success, contentZip);
                            }));
}

// The strings are taken by value: the coroutine suspends between frames, when a caller's temporary
// address would be gone.
engine::Routine GameManager::DownloadFile(std::string url, std::string path, std::function<void(bool)> onCompleteAction) {
  std::shared_ptr<engine::HttpRequest> request = engine::Http::Get(url, DOWNLOAD_TIMEOUT_SECONDS, MAX_DOWNLOAD_BYTES);
  // A plain loop: g++ 12 destroys a capturing awaitable temporary twice.
  while (!request->isDone()) co_await engine::NextFrame{};
  bool success = request->result() == engine::HttpRequest::Result::Success;
  // A download that can't be written counts as a failure, so the callback hears true only when the
  // file is on disk.
  if (success && !engine::Platform::WriteFileAtomic(path, request->text())) {
    engine::Log::Error("Could not write the download to " + path);
    success = false;
  } else if (success) {
    engine::Log::Info("File successfully downloaded and saved to " + path);
  } else {
    engine::Log::Error(request->error());
  }
  if (onCompleteAction) onCompleteAction(success);
}

// Shortens the caller's list in place and keeps its order: five entries with two files absent
// become three.
void GameManager::ReplaceLevels(std::vector<LevelOccurence>& levels) {
  std::erase_if(levels, [this](const LevelOccurence& entry) {
    if (LevelExists(entry.DataPath)) return false;
    engine::Log::Error("Level " + entry.DataPath + " does not exist in DL content");
    return true;
  });
  // Keeps the current Levels, since an empty list would leave nothing to play.
  if (levels.empty()) {
    engine::Log::Error("No valid levels in downloaded content");
    return;
  }
  Levels = levels;
}
