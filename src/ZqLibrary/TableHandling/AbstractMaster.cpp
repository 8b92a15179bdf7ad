/*
 * Finds places to cut a JSON array by text search alone, so that ReadRows can parse the runs side
 * by side.
 */
#include "ZqLibrary/TableHandling/AbstractMaster.h"

#include <algorithm>

namespace Vorlan::ZqLibrary::TableHandling {

std::vector<std::string_view> CutRowList(std::string_view json, std::size_t parts) {
  // JSON's own white space only: a Unicode-aware trim would walk the whole text.
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!json.empty() && isSpace(json.front())) json.remove_prefix(1);
  while (!json.empty() && isSpace(json.back())) json.remove_suffix(1);
  if (parts < 2 || !json.starts_with('[') || !json.ends_with(']')) return {};
  const std::string_view elements = json.substr(1, json.size() - 2);
  std::vector<std::string_view> runs;
  std::size_t start = 0;
  for (std::size_t part = 1; part < parts; ++part) {
    // Searching from the last cut at the earliest keeps runs from overlapping when one element
    // spans several shares.
    const std::size_t cut = elements.find("},{", std::max(start, elements.size() * part / parts));
    if (cut == std::string_view::npos) break;
    // The run keeps its closing brace and drops the comma. Three elements of 7 bytes fill 23; for
    // two parts the search starts at 11, cuts at 14 and resumes at 16.
    runs.push_back(elements.substr(start, cut + 1 - start));
    start = cut + 2;
  }
  runs.push_back(elements.substr(start));
  return runs;
}

}  // namespace Vorlan::ZqLibrary::TableHandling
