#pragma once

#include "Core/Log.h"
#include "Core/Text.h"
#include "Data/Api/Response/JsonResponseBase.h"
#include "Data/Api/Response/UserRecords.h"

namespace Vorlan::Data::Api::Response {

/// Reads an answer. An unreadable one is logged and gives an empty record whose `JsonData` holds the text.
template <std::derived_from<JsonResponseBase> Record>
Record SafeParse(std::string_view text) {
  try {
    // The reader takes a bare null for a record that names no field.
    if (!Text::Trim(text).starts_with('{')) throw Json::Error("not a JSON object");
    return Json::Parse<Record>(text);
  } catch (const Json::Error& error) {
    Log::Error("The server's answer cannot be read: {}", error.what());
    Record fallback;
    fallback.JsonData = text;
    return fallback;
  }
}

}  // namespace Vorlan::Data::Api::Response
