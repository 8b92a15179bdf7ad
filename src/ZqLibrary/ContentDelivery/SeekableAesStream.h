#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "Core/Crypto/Crypto.h"
#include "Engine/Content/Bundle.h"

namespace Vorlan::ZqLibrary::ContentDelivery {

/// The cipher of the bundle files: AES-128 in counter mode, so that enciphering and deciphering are one and any position can be
/// read alone. The key comes from the pass phrase and a salt by PBKDF1 with SHA-1.
class BundleCipher {
 public:
  BundleCipher(std::string_view password, std::string_view salt);

  /// The salt of a bundle: its file name without the last extension.
  static std::string_view SaltOf(std::string_view fileName) { return fileName.substr(0, fileName.rfind('.')); }

  /// Combines `bytes`, which lie at `position` of the file, with the key stream.
  void Cipher(std::span<char> bytes, std::int64_t position);

 private:
  Crypto::Aes128 aes_;
};

/// Deciphers a stored bundle as it is read, so that no plain copy is ever written.
class SeekableAesStream final : public Engine::ISeekableStream {
 public:
  SeekableAesStream(std::unique_ptr<ISeekableStream> baseStream, std::string_view password, std::string_view salt)
      : baseStream_(std::move(baseStream)), cipher_(password, salt) {}

  [[nodiscard]] std::int64_t Length() const override { return baseStream_->Length(); }
  [[nodiscard]] std::int64_t Position() const override { return baseStream_->Position(); }
  void Seek(std::int64_t position) override { baseStream_->Seek(position); }
  std::size_t Read(std::span<char> buffer) override;

 private:
  std::unique_ptr<ISeekableStream> baseStream_;
  BundleCipher cipher_;
};

}  // namespace Vorlan::ZqLibrary::ContentDelivery
