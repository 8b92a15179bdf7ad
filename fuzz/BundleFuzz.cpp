/*
 * Opens arbitrary bytes as a bundle through an in-memory stream, reads all its entries, then reads
 * each again by its path. A path that is not plain traps, while a Failure counts as a refusal and
 * ends the input normally.
 */
#include <algorithm>
#include <cstring>

#include "Engine/Content/Bundle.h"
#include "Engine/Storage/Files.h"
#include "Fuzz.h"

namespace {

/// The input as a bundle file.
class MemoryStream final : public Vorlan::Engine::ISeekableStream {
 public:
  // Keeps only a view, so the bytes must outlive the stream.
  explicit MemoryStream(std::string_view bytes) : bytes_(bytes) {}
  [[nodiscard]] std::int64_t Length() const override { return static_cast<std::int64_t>(bytes_.size()); }
  [[nodiscard]] std::int64_t Position() const override { return position_; }
  void Seek(std::int64_t position) override { position_ = position; }
  std::size_t Read(std::span<char> buffer) override {
    // Seek accepts any position, so this check also keeps the subtraction below from wrapping. At
    // position 8 of 10 bytes, a 4-byte buffer gets 2.
    if (position_ < 0 || position_ >= Length()) return 0;
    const std::size_t count = std::min(buffer.size(), bytes_.size() - static_cast<std::size_t>(position_));
    std::memcpy(buffer.data(), bytes_.data() + position_, count);
    position_ += static_cast<std::int64_t>(count);
    return count;
  }

 private:
  std::string_view bytes_;
  std::int64_t position_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Vorlan::Engine::Bundle;
  try {
    Bundle bundle(std::make_unique<MemoryStream>(Vorlan::Fuzz::Text(data, size)));
    for (const auto& [path, bytes] : bundle.ReadAll()) {
      if (!Vorlan::Engine::Files::IsPlainPath(path)) __builtin_trap();
      (void)bundle.Read(path);
    }
    (void)bundle.Read("missing");
  } catch (const Vorlan::Failure&) {
  }
  return 0;
}
