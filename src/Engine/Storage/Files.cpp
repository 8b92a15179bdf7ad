#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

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

/// The aside names of the drafts that this process has open, so that two drafts of one file, such as a download and a save,
/// never write into the same.
struct Asides {
  std::mutex mutex;
  std::set<fs::path> inUse;
};

Asides& OpenAsides() {
  static Asides asides;
  return asides;
}

/// "<file>.draft", or while another draft of the file has that, "<file>.draft2" and so on. The names are few and fixed, so that
/// what a killed run left behind is replaced and does not pile up.
fs::path TakeAside(const fs::path& file) {
  Asides& asides = OpenAsides();
  const std::scoped_lock lock(asides.mutex);
  const std::string base = file.lexically_normal().string() + ".draft";
  fs::path aside = base;
  for (int number = 2; asides.inUse.contains(aside); ++number) aside = base + std::to_string(number);
  asides.inUse.insert(aside);
  return aside;
}

bool IsOpenAside(const fs::path& file) {
  Asides& asides = OpenAsides();
  const std::scoped_lock lock(asides.mutex);
  return asides.inUse.contains(file.lexically_normal());
}

void GiveBackAside(const fs::path& aside) {
  Asides& asides = OpenAsides();
  const std::scoped_lock lock(asides.mutex);
  asides.inUse.erase(aside);
}

void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
  const int error = errno;
  if (descriptor >= 0) close(descriptor);
  errno = error;
  if (!synced) FailToWrite("write", folder);
}

void WriteNow(const fs::path& file, std::string_view bytes) {
  Draft draft(file);
  draft.Append(bytes);
  draft.Commit();
}

/// Deletes every file directly in the folder but the aside files of open drafts, going on past one that cannot be deleted.
void EmptyFolder(const fs::path& folder) {
  std::error_code error;
  std::optional<Failure> first;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::error_code unknown;  // Something that is not there or not a file is not deleted.
    if (IsOpenAside(entry.path()) || !entry.is_regular_file(unknown)) continue;
    try {
      CheckWritable("delete", entry.path());
      if (unlink(entry.path().c_str()) != 0 && errno != ENOENT) FailTo("delete", entry.path());
    } catch (const Failure& failure) {
      if (!first) first = failure;
    }
  }
  if (error && error != std::errc::no_such_file_or_directory) Fail("Cannot list {}: {}", folder.string(), error.message());
  if (first) throw *first;
}

/// Writes a file whole, puts a draft in its place, or with neither empties the folder; answers why that failed, or nothing.
std::string Attempt(const fs::path& file, const std::string* bytes, Draft* draft, bool isLogged) noexcept {
  try {
    if (draft) {
      draft->Commit();
    } else if (bytes) {
      WriteNow(file, *bytes);
    } else {
      EmptyFolder(file);
    }
    return {};
  } catch (const std::exception& error) {
    if (isLogged) Log::Error("{}", error.what());
    return error.what()[0] != '\0' ? error.what() : "The file cannot be written";
  }
}

}  // namespace

struct Writer::Queue {
  /// A file's bytes, a draft's commit, or with neither, the emptying of a folder.
  struct Job {
    fs::path file;  ///< The folder, for an emptying.
    std::shared_ptr<const std::string> bytes;
    std::unique_ptr<Draft> draft;
    std::shared_ptr<WriteOutcome> outcome;
    /// Whether a failure is logged, for a caller that no longer waits to hear of it.
    bool isLogged = false;

    [[nodiscard]] bool IsEmptying() const { return !bytes && !draft; }
  };

  /// What a reader finds of a file among what waits: its newest bytes, that it is gone, or neither, when the disk tells.
  struct Sight {
    bool isGone = false;
    std::shared_ptr<const std::string> bytes;
  };

  explicit Queue(std::size_t capacity) : capacity(std::max<std::size_t>(capacity, 1)) {}

  /// None once the thread has ended, when the caller writes for itself. With neither bytes nor a draft, `file` is a folder to
  /// empty.
  std::shared_ptr<WriteOutcome> Add(const fs::path& file, std::shared_ptr<const std::string> bytes, std::unique_ptr<Draft>& draft,
                                    bool isLogged) {
    std::unique_lock lock(mutex);
    const auto isSameFile = [&](const Job& job) { return job.bytes && bytes && job.file == file; };
    changed.wait(lock, [&] { return isEnded || jobs.size() < capacity || std::ranges::any_of(jobs, isSameFile); });
    if (isEnded) return nullptr;
    std::shared_ptr<WriteOutcome> outcome;
    if (const auto older = std::ranges::find_if(jobs, isSameFile); older != jobs.end()) {
      outcome = std::move(older->outcome);
      jobs.erase(older);
    } else {
      outcome = std::make_shared<WriteOutcome>();
    }
    jobs.push_back(
        {.file = file, .bytes = std::move(bytes), .draft = std::move(draft), .outcome = outcome, .isLogged = isLogged});
    changed.notify_all();
    return outcome;
  }

  [[nodiscard]] bool HasRoom() {
    const std::scoped_lock lock(mutex);
    return isEnded || jobs.size() < capacity;
  }

  /// The newest of what waits that changes the file, the one under way last. A draft's commit changes nothing until it is done.
  Sight Pending(const fs::path& file) {
    const std::scoped_lock lock(mutex);
    const fs::path folder = file.parent_path();
    const auto sight = [&](const fs::path& path, const std::shared_ptr<const std::string>& bytes, bool isEmptying) {
      if (isEmptying) return path == folder ? std::optional(Sight{.isGone = true}) : std::nullopt;
      return bytes && path == file ? std::optional(Sight{.bytes = bytes}) : std::nullopt;
    };
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
      if (auto found = sight(job->file, job->bytes, job->IsEmptying())) return *found;
    }
    return sight(writing, writingBytes, isWritingEmptying).value_or(Sight{});
  }

  /// The files of `folder` that wait to be written, and whether it waits to be emptied before them, when what the disk holds
  /// there now is as good as gone.
  struct Listing {
    bool isEmptied = false;
    std::vector<fs::path> files;
  };
  Listing PendingIn(const fs::path& folder) {
    const std::scoped_lock lock(mutex);
    Listing listing;
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
      if (job->IsEmptying() && job->file == folder) {
        listing.isEmptied = true;
        return listing;
      }
      if (job->bytes && job->file.parent_path() == folder) listing.files.push_back(job->file);
    }
    if (isWritingEmptying && writing == folder) listing.isEmptied = true;
    if (writingBytes && writing.parent_path() == folder) listing.files.push_back(writing);
    return listing;
  }

  /// Drops the writes of the file that wait, and waits for the one under way.
  void Drop(const fs::path& file) {
    std::vector<std::unique_ptr<Draft>> drafts;  // Thrown away once the lock is let go.
    std::unique_lock lock(mutex);
    for (auto job = jobs.begin(); job != jobs.end();) {
      if (job->file != file || job->IsEmptying()) {
        ++job;
        continue;
      }
      // A deletion that came later wins, as a newer write would; a draft that never takes its place has failed.
      job->outcome->Finish(job->bytes ? std::string() : fmt::format("Cannot write {}: it was deleted first", file.string()));
      drafts.push_back(std::move(job->draft));
      job = jobs.erase(job);
    }
    changed.notify_all();
    changed.wait(lock, [&] { return writing != file || isWritingEmptying; });
  }

  /// Waits for ever without `patience`.
  bool WaitFor(const fs::path& file, std::optional<std::chrono::milliseconds> patience) {
    std::unique_lock lock(mutex);
    const auto isWritten = [&] {
      if (file.empty()) return jobs.empty() && !isBusy;
      // The emptying of its folder is a write of the file too.
      const auto isOfFile = [&](const fs::path& path, bool isEmptying) {
        return path == file || (isEmptying && path == file.parent_path());
      };
      return (!isBusy || !isOfFile(writing, isWritingEmptying)) &&
             std::ranges::none_of(jobs, [&](const Job& job) { return isOfFile(job.file, job.IsEmptying()); });
    };
    if (patience) return changed.wait_for(lock, *patience, isWritten);
    changed.wait(lock, isWritten);
    return true;
  }

  void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return !jobs.empty() || isStopping; });
      if (jobs.empty()) break;
      Job job = std::move(jobs.front());
      jobs.pop_front();
      writing = job.file;
      writingBytes = job.bytes;
      isWritingEmptying = job.IsEmptying();
      isBusy = true;
      changed.notify_all();  // There is room.
      lock.unlock();
      std::string error = Attempt(job.file, job.bytes.get(), job.draft.get(), job.isLogged);
      job.draft.reset();
      lock.lock();
      writing.clear();
      writingBytes.reset();
      isWritingEmptying = false;
      isBusy = false;
      job.outcome->Finish(std::move(error));
      changed.notify_all();
    }
    isEnded = true;
    changed.notify_all();
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;  ///< Oldest first.
  fs::path writing;      ///< Under way, with its bytes, which readers are given until it is in its place.
  std::shared_ptr<const std::string> writingBytes;
  bool isWritingEmptying = false;
  bool isBusy = false;
  std::size_t capacity;
  bool isStopping = false;
  bool isEnded = false;
  std::jthread thread;
};

namespace {

std::mutex currentMutex;
std::shared_ptr<Writer::Queue> currentQueue;

/// Shared, as any thread may read a file while the writer's owner destroys it.
std::shared_ptr<Writer::Queue> CurrentQueue() {
  const std::scoped_lock lock(currentMutex);
  return currentQueue;
}

Writer::Queue::Sight Pending(const fs::path& file) {
  const auto queue = CurrentQueue();
  return queue ? queue->Pending(file.lexically_normal()) : Writer::Queue::Sight{};
}

/// Without the separator that may end it, so that it compares with a file's parent.
fs::path NormalFolder(const fs::path& folder) {
  fs::path normal = folder.lexically_normal();
  return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
}

}  // namespace

void WriteOutcome::Finish(std::string error) {
  const bool isFailed = !error.empty();
  error_ = std::move(error);
  state_.store(isFailed ? State::Failed : State::Written, std::memory_order_release);
}

Writer::Writer(std::size_t capacity) : queue_(std::make_shared<Queue>(capacity)) {
  queue_->thread = std::jthread([queue = queue_.get()] { queue->Work(); });
  const std::scoped_lock lock(currentMutex);
  previous_ = std::exchange(currentQueue, queue_);
}

Writer::~Writer() {
  {
    const std::scoped_lock lock(queue_->mutex);
    queue_->isStopping = true;
    queue_->changed.notify_all();
  }
  queue_->thread.join();
  const std::scoped_lock lock(currentMutex);
  if (currentQueue == queue_) currentQueue = previous_;
}

Written WriteLater(const fs::path& file, std::string bytes) {
  auto shared = std::make_shared<const std::string>(std::move(bytes));
  std::unique_ptr<Draft> none;
  if (const auto queue = CurrentQueue()) {
    if (auto outcome = queue->Add(file.lexically_normal(), shared, none, true)) return outcome;
  }
  auto outcome = std::make_shared<WriteOutcome>();
  outcome->Finish(Attempt(file, shared.get(), nullptr, true));
  return outcome;
}

Written CommitLater(std::unique_ptr<Draft> draft) {
  if (const auto queue = CurrentQueue()) {
    if (auto outcome = queue->Add(draft->File().lexically_normal(), nullptr, draft, false)) return outcome;
  }
  auto outcome = std::make_shared<WriteOutcome>();
  outcome->Finish(Attempt(draft->File(), nullptr, draft.get(), false));
  return outcome;
}

Written EmptyFolderLater(const fs::path& folder) {
  std::unique_ptr<Draft> none;
  if (const auto queue = CurrentQueue()) {
    if (auto outcome = queue->Add(NormalFolder(folder), nullptr, none, true)) return outcome;
  }
  auto outcome = std::make_shared<WriteOutcome>();
  outcome->Finish(Attempt(folder, nullptr, nullptr, true));
  return outcome;
}

bool HasRoom() {
  const auto queue = CurrentQueue();
  return !queue || queue->HasRoom();
}

bool WaitForWrites(const fs::path& file, std::chrono::milliseconds patience) {
  const auto queue = CurrentQueue();
  return !queue || queue->WaitFor(file.empty() ? file : file.lexically_normal(), patience);
}

std::optional<std::string> Read(const fs::path& file) {
  const auto pending = Pending(file);
  if (pending.isGone) return std::nullopt;
  if (pending.bytes) return *pending.bytes;
  // Opened before anything else is asked of it, so that a deletion on another thread meanwhile reads as no file, not as a
  // failure. Without blocking, so that a pipe in its place is no file either.
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    FailTo("read", file);
  }
  const struct Closing {
    int descriptor;
    ~Closing() { close(descriptor); }
  } closing{descriptor};
  struct stat status{};
  if (fstat(descriptor, &status) != 0) FailTo("read", file);
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t size = 0;
  char more[4096];  // For a file that grew since it was measured.
  for (;;) {
    const bool isRoom = size < bytes.size();
    const ssize_t count =
        isRoom ? read(descriptor, bytes.data() + size, bytes.size() - size) : read(descriptor, more, sizeof more);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      FailTo("read", file);
    }
    if (!isRoom) bytes.append(more, static_cast<std::size_t>(count));
    size += static_cast<std::size_t>(count);
  }
  bytes.resize(size);
  return bytes;
}

void Write(const fs::path& file, std::string_view bytes) {
  // In turn with what the writer has of the same file, which would otherwise share its draft.
  if (const auto queue = CurrentQueue()) {
    std::unique_ptr<Draft> none;
    const fs::path normal = file.lexically_normal();
    if (const auto outcome = queue->Add(normal, std::make_shared<const std::string>(bytes), none, false)) {
      queue->WaitFor(normal, std::nullopt);
      if (outcome->IsFailed()) throw Failure(outcome->Error());
      return;
    }
  }
  WriteNow(file, bytes);
}

bool Exists(const fs::path& file) {
  const auto pending = Pending(file);
  if (pending.isGone) return false;
  if (pending.bytes) return true;
  std::error_code error;
  return fs::is_regular_file(file, error);
}

void Delete(const fs::path& file) {
  if (const auto queue = CurrentQueue()) queue->Drop(file.lexically_normal());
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
  const auto queue = CurrentQueue();
  const auto pending = queue ? queue->PendingIn(NormalFolder(folder)) : Writer::Queue::Listing{};
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : pending.isEmptied ? fs::directory_iterator() : fs::directory_iterator(folder, error)) {
    // An open draft's aside file is asked about first: once it is let go it has taken its place, and is gone.
    if (!IsOpenAside(entry.path()) && Exists(entry)) files.push_back(entry);
  }
  for (const fs::path& file : pending.files) files.push_back(folder / file.filename());
  std::ranges::sort(files);
  const auto [end, last] = std::ranges::unique(files);
  files.erase(end, last);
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

Draft::Draft(fs::path file) : file_(std::move(file)) {
  CreateFolder(file_.parent_path());
  CheckWritable("write", file_);
  aside_ = TakeAside(file_);
  descriptor_ = open(aside_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  if (descriptor_ < 0) {
    const int error = errno;
    GiveBackAside(std::exchange(aside_, {}));
    errno = error;
    FailToWrite("write", file_);
  }
}

Draft::~Draft() {
  close(descriptor_);
  if (aside_.empty()) return;
  unlink(aside_.c_str());
  GiveBackAside(aside_);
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
  GiveBackAside(std::exchange(aside_, {}));
  // The rename lives in the folder: until the folder is on the disk too, a power cut may bring back the old file.
  SyncFolder(file_.parent_path().empty() ? fs::path(".") : file_.parent_path());
  isFailingToWrite = false;
}

}  // namespace Vorlan::Engine::Files
