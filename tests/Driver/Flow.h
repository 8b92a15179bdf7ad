#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vorlan::Driver {

/// One line of a flow.
struct Step {
  std::string where;  ///< "file:line"
  std::string text;
  std::string command;
  std::vector<std::string> arguments;
};

/// Splits a line at spaces. Double quotes keep a text together, in which \" \\ and \n are escapes; "#" starts a comment.
std::vector<std::string> SplitWords(std::string_view line);

/// Reads a flow, with the steps of each `include FILE` in its place. Unknown commands and wrong numbers of arguments are errors
/// here, before anything runs.
std::vector<Step> ReadFlow(const std::filesystem::path& file);

}  // namespace Vorlan::Driver
