#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace Vorlan::Testing {

/// Stops the file writer at a file whose draft is a pipe, until the pipe is read: a disk as slow as the test likes. Syncing a
/// pipe fails, so that file's write fails once it has handed over its bytes.
class HeldWrite {
 public:
  explicit HeldWrite(const std::filesystem::path& file) : aside_(file.string() + ".draft") {
    if (mkfifo(aside_.c_str(), S_IRUSR | S_IWUSR) != 0) ADD_FAILURE() << "cannot make " << aside_;
  }

  /// Lets the writer go on, and gives what it wrote to the pipe.
  std::string Release() {
    const int pipe = open(aside_.c_str(), O_RDONLY | O_CLOEXEC);
    std::string bytes;
    char buffer[256];
    for (ssize_t size = 0; (size = read(pipe, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(size));
    close(pipe);
    return bytes;
  }

 private:
  std::filesystem::path aside_;
};

}  // namespace Vorlan::Testing
