#include "Data/Api/Redaction.h"

#include <algorithm>
#include <array>

#include "Core/Json/JsonValue.h"
#include "Core/Log.h"
#include "Core/Text.h"

namespace Vorlan::Data::Api::Redaction {
namespace {

constexpr std::array<std::string_view, 7> SecretKeys = {"Password",      "SerialCode", "Uuid",        "UidHash",
                                                        "ResponseToken", "Token",      "RefreshToken"};
constexpr std::string_view Mask = "***";
constexpr std::size_t MaxCharacters = 2000;
/// Larger answers, the master tables above all, are not worth reading twice just for the log.
constexpr std::size_t MaxReadBytes = 64 * 1024;

bool IsSecret(std::string_view key) {
  return std::ranges::any_of(SecretKeys, [key](std::string_view secret) { return Text::EqualsIgnoreCase(key, secret); });
}

/// Masks every value under a secret key, whatever its type and however deep it lies.
void MaskSecrets(Json::Value& value) {
  if (value.IsArray()) {
    for (Json::Value& item : value.AsArray()) MaskSecrets(item);
  } else if (value.IsObject()) {
    for (auto& [key, member] : value.AsObject()) IsSecret(key) ? void(member = Mask) : MaskSecrets(member);
  }
}

}  // namespace

std::string_view Field(std::string_view key, std::string_view value) { return IsSecret(key) ? Mask : value; }

std::string Body(std::string_view json) {
  if (json.size() > MaxReadBytes) return fmt::format("({} bytes)", json.size());
  // The reader decodes escaped keys, so none can slip past the mask.
  auto value = Json::TryParse<Json::Value>(json);
  if (!value) return fmt::format("({} bytes that cannot be read)", json.size());
  MaskSecrets(*value);
  return std::string(Text::Substring(Json::Write(*value), 0, MaxCharacters));
}

}  // namespace Vorlan::Data::Api::Redaction
