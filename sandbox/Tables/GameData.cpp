/*
 * Builds the sandbox's game data and answers lookups in it. Loading reads a folder's `.table`
 * files, parses them together, lets the three expansions add to the result and only then computes
 * the versions, which hash the finished rows. The outcome is kept for the whole run and handed out
 * as const. Words in cells become numbers through the names that the tables define, and items are
 * read on top of that. The helpers at the end split text and read and write whole files.
 */
#include "sandbox/Tables/GameData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "Core/Crypto/Crypto.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "sandbox/Tables/Expansion.h"
#include "sandbox/Tables/TableReader.h"

namespace Vorlan::Sandbox {
namespace {

/// A table's version comes from its rows, so that an edit reaches a game that has cached it.
void AddVersions(GameData& data) {
  constexpr std::size_t TablesInGroup = 20;
  // This table goes to `own`, so the loop over `master` neither meets it nor has its map changed
  // underneath.
  Table& versions = data.own["MasterVersions"];
  for (const auto& [name, table] : data.master) {
    // Five hex digits keep the version between 1 and 1048576: a digest that starts with "0000a"
    // gives 11.
    const std::string digest = Crypto::ToHex(Crypto::Md5(Json::Write<Json::Value>(table)));
    // The size is read before the row is added: tables 1 to 20 get Group1, and the 21st gets 1 +
    // 20 / 20, so Group2.
    versions.push_back({{"Name", name},
                        {"Version", 1 + std::stoi(digest.substr(0, 5), nullptr, 16)},
                        {"Group", fmt::format("Group{}", 1 + versions.size() / TablesInGroup)}});
  }
}

GameData Load(const std::filesystem::path& folder) {
  // A directory lists its files in no fixed order; the map sorts them by name, so each load parses
  // them alike.
  std::map<std::string, std::string> files;
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    if (file.extension() == ".table") files[file.filename()] = ReadFile(file);
  }
  GameData data = ReadTables(files);
  ExpandHeroes(data);
  ExpandQuests(data);
  ExpandShorthands(data);
  AddVersions(data);
  return data;
}

}  // namespace

const GameData& GameData::Sample() {
  // A load that throws leaves the static unset, and the next call tries again.
  static const GameData data = Load(BuildFolder() / "sandbox/data");
  return data;
}

const Table& GameData::operator[](std::string_view name) const {
  // A name that is in both maps gives the master table.
  for (const Tables* tables : {&master, &own}) {
    if (const auto table = tables->find(name); table != tables->end()) return table->second;
  }
  Fail("the game data have no table {}", name);
}

Int GameData::Code(std::string_view word) const {
  // Digits stand for themselves, so "3" needs no entry in `codes`.
  if (const auto number = Text::ParseNumber<Int>(word)) return *number;
  const auto code = codes.find(word);
  if (code == codes.end()) Fail("the game data give \"{}\" no number", word);
  return code->second;
}

Item GameData::ReadItem(std::string_view text) const {
  const auto words = Pieces(text, " ");
  if (words.size() < 2) Fail("\"{}\" is not an amount and an item", text);
  // "2 LevelItem:3" gives amount 2 and id 3; "50 Diamond" has no colon, so its id is 1.
  const auto [type, id] = Text::Cut(words[1], ":");
  return {ItemType(Code(type)), Code(words[0]), id.empty() ? 1 : Code(id)};
}

std::vector<Item> GameData::ReadItems(std::string_view text) const {
  std::vector<Item> items;
  for (const std::string& piece : Pieces(text, ",")) items.push_back(ReadItem(piece));
  return items;
}

std::vector<std::string> Pieces(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (const std::string& piece : Text::Split(text, separator)) {
    if (const auto trimmed = Text::Trim(piece); !trimmed.empty()) pieces.emplace_back(trimmed);
  }
  return pieces;
}

// The first parent drops the program's name and the second its folder: build/bin/tool gives build.
std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

std::string ReadFile(const std::filesystem::path& file) {
  // Read at its size in one go: a stream that grows as it reads copies a bundle of megabytes many times over.
  std::ifstream stream(file, std::ios::binary | std::ios::ate);
  if (!stream) Fail("cannot read {}", file.string());
  std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
  // A file that has shrunk since its size was taken gives a short read, which fails here too.
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) Fail("cannot read {}", file.string());
  return bytes;
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view text) {
  // The draft lies beside the target, as a rename replaces a file in one step only within one file
  // system.
  const std::string draft = file.string() + ".new";
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
  // A draft that an older run left with wider rights keeps them through O_CREAT: narrowed here.
  const bool written = descriptor >= 0 && fchmod(descriptor, S_IRUSR | S_IWUSR) == 0 &&
                       write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (descriptor >= 0) close(descriptor);
  if (!written) Fail("cannot write {}", draft);
  // Reached only after a complete write, so a failure before it leaves the old file as it was.
  std::filesystem::rename(draft, file);
}

}  // namespace Vorlan::Sandbox
