#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vorlan::Engine {

/// Bytes that can be read from any position.
class ISeekableStream {
 public:
  virtual ~ISeekableStream() = default;

  [[nodiscard]] virtual std::int64_t Length() const = 0;
  [[nodiscard]] virtual std::int64_t Position() const = 0;
  virtual void Seek(std::int64_t position) = 0;
  /// Answers how many bytes it gave, which is fewer than asked for only at the end.
  virtual std::size_t Read(std::span<char> buffer) = 0;
};

/// A file on disk, open for reading.
class FileStream final : public ISeekableStream {
 public:
  /// Fails when the file cannot be opened.
  explicit FileStream(const std::filesystem::path& path);

  [[nodiscard]] std::int64_t Length() const override { return length_; }
  [[nodiscard]] std::int64_t Position() const override { return position_; }
  void Seek(std::int64_t position) override { position_ = position; }
  std::size_t Read(std::span<char> buffer) override;

 private:
  std::ifstream file_;
  std::int64_t length_ = 0;
  std::int64_t position_ = 0;
};

/// The bytes of files, by their paths.
using FileSet = std::map<std::string, std::string, std::less<>>;

/// An archive of content files, read from its stream as they are asked for. docs/content.md has the format. Any thread may
/// read from it, and several at once.
class Bundle {
 public:
  /// Fails unless the stream is one whole bundle.
  explicit Bundle(std::unique_ptr<ISeekableStream> stream);

  static std::string Pack(const FileSet& files);

  [[nodiscard]] std::optional<std::string> Read(std::string_view path);
  /// The files of one address: its path with an extension, as "Icons/Gem.svg" is of "Icons/Gem".
  [[nodiscard]] FileSet ReadAddress(std::string_view address);
  [[nodiscard]] FileSet ReadAll();

 private:
  struct Extent {
    std::int64_t offset;
    std::int64_t size;
  };

  std::string Read(Extent extent);

  std::unique_ptr<ISeekableStream> stream_;
  /// The stream reads from where it was last sent.
  std::mutex reading_;
  std::map<std::string, Extent, std::less<>> index_;
};

}  // namespace Vorlan::Engine
