#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vorlan::Engine {

/// An absolute http or https address, as the HTTP client understands it.
class Url {
 public:
  /// None for any other scheme, for credentials in the address and for anything malformed.
  static std::optional<Url> Parse(std::string_view text);

  /// A link on the page at this address.
  [[nodiscard]] std::optional<Url> Resolve(std::string_view link) const;

  [[nodiscard]] const std::string& ToString() const { return text_; }
  /// Scheme, host and port, as in "https://example.com:443".
  [[nodiscard]] const std::string& Origin() const { return origin_; }
  /// What follows the last "/" of the path, still percent-encoded.
  [[nodiscard]] std::string FileName() const { return path_.substr(path_.rfind('/') + 1); }
  [[nodiscard]] bool IsLoopback() const { return isLoopback_; }
  /// Whether nobody on the network can read or change the exchange: https, or http to this machine.
  [[nodiscard]] bool IsSecure() const { return isLoopback_ || IsHttps(); }
  [[nodiscard]] bool IsHttps() const { return origin_.starts_with("https:"); }
  /// Whether a page or a redirect at this address may lead to `target`: plain http to this machine only from this machine, so
  /// that a remote server cannot reach the services that listen there.
  [[nodiscard]] bool MayLeadTo(const Url& target) const { return target.IsHttps() || isLoopback_; }

 private:
  Url() = default;
  static std::optional<Url> Combine(const std::string& base, std::string_view link);

  std::string text_;
  std::string origin_;
  std::string path_;
  bool isLoopback_ = false;
};

}  // namespace Vorlan::Engine
