#pragma once

#include <string>
#include <string_view>

/// Keeps passwords, codes, tokens and the login out of the log.
namespace Vorlan::Data::Api::Redaction {

/// The value of a request's field, or a mask.
std::string_view Field(std::string_view key, std::string_view value);

/// The start of a JSON text, with the values under secret keys masked at any depth; only its size if it is large or unreadable.
std::string Body(std::string_view json);

}  // namespace Vorlan::Data::Api::Redaction
