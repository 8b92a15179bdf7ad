#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <system_error>

#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Engine::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void FailTo(std::string_view action, const fs::path& path) {
  Fail("Cannot {} {}: {}", action, path.string(), std::generic_category().message(errno));
}

std::atomic<bool> isFailingToWrite = false;
std::atomic<int> writeFailureSpells = 0;

[[noreturn]] void FailToWrite(std::string_view action, const fs::path& path) {
  if (!isFailingToWrite.exchange(true)) ++writeFailureSpells;
  FailTo(action, path);
}

struct SimulatedFailure {
  std::mutex mutex;
  fs::path folder;
  int error = 0;
};

SimulatedFailure& Simulated() {
  static SimulatedFailure failure;
  return failure;
}

/// Fails as the disk would if a drill says that it is full or read-only where `path` lies. A full one still deletes.
void CheckWritable(std::string_view action, const fs::path& path) {
  SimulatedFailure& simulated = Simulated();
  const std::lock_guard lock(simulated.mutex);
  if (simulated.error == 0 || (simulated.error == ENOSPC && action == "delete")) return;
  const auto [end, unused] = std::ranges::mismatch(simulated.folder, path.lexically_normal());
  if (end != simulated.folder.end()) return;
  errno = simulated.error;
  FailToWrite(action, path);
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
  if (!Exists(file)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) FailTo("read", file);
  std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) FailTo("read", file);
  return bytes;
}

void Write(const fs::path& file, std::string_view bytes) {
  Draft draft(file);
  draft.Append(bytes);
  draft.Commit();
}

bool Exists(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

void Delete(const fs::path& file) {
  if (Exists(file)) CheckWritable("delete", file);
  if (unlink(file.c_str()) != 0 && errno != ENOENT) FailTo("delete", file);
}

void CreateFolder(const fs::path& folder) {
  std::error_code error;
  if (folder.empty() || fs::is_directory(folder, error)) return;
  CreateFolder(folder.parent_path());
  CheckWritable("create", folder);
  if (mkdir(folder.c_str(), S_IRWXU) != 0 && !fs::is_directory(folder, error)) FailToWrite("create", folder);
}

std::vector<fs::path> List(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (Exists(entry)) files.push_back(entry);
  }
  std::ranges::sort(files);
  return files;
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\") == std::string_view::npos &&
         !Text::HasControlCharacters(name);
}

bool IsPlainPath(std::string_view path) { return std::ranges::all_of(Text::Split(path, "/"), IsPlainName); }

int WriteFailureSpells() { return writeFailureSpells; }

void SimulateWriteFailure(const fs::path& folder, int error) {
  SimulatedFailure& simulated = Simulated();
  const std::lock_guard lock(simulated.mutex);
  simulated.folder = folder.lexically_normal();
  simulated.error = error;
}

Draft::Draft(fs::path file) : file_(std::move(file)), aside_(file_.string() + ".draft") {
  CreateFolder(file_.parent_path());
  CheckWritable("write", file_);
  // The name is fixed, so that what a killed run left behind is replaced and does not pile up.
  descriptor_ = open(aside_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (descriptor_ < 0) FailToWrite("write", file_);
}

Draft::~Draft() {
  close(descriptor_);
  if (!aside_.empty()) unlink(aside_.c_str());
}

void Draft::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    if (written >= 0)
      bytes.remove_prefix(static_cast<std::size_t>(written));
    else if (errno != EINTR)
      FailToWrite("write", file_);
  }
}

void Draft::Commit() {
  if (fdatasync(descriptor_) != 0 || rename(aside_.c_str(), file_.c_str()) != 0) FailToWrite("write", file_);
  aside_.clear();
  isFailingToWrite = false;
}

}  // namespace Vorlan::Engine::Files
