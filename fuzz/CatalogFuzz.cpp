#include "Core/Json/Json.h"
#include "Engine/Content/Catalog.h"
#include "Engine/Storage/Files.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Vorlan::Engine::Catalog;
  try {
    const Catalog catalog("fuzz", "https://content.invalid/", Vorlan::Fuzz::Text(data, size));
    for (const std::string& key : catalog.Keys()) {
      // Labels are only names, but what they lead to must never lie outside the content's folder, nor its bundles outside
      // the download folder.
      for (const auto& location : catalog.Locate(key)) {
        if (!Vorlan::Engine::Files::IsPlainPath(location.PrimaryKey())) __builtin_trap();
        for (const auto& bundle : location.Dependencies())
          if (!Vorlan::Engine::Files::IsPlainName(bundle.FileName())) __builtin_trap();
      }
    }
  } catch (const Vorlan::Failure&) {
  } catch (const Vorlan::Json::Error&) {
  }
  return 0;
}
