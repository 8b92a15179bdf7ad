/*
 * Keeps the list of generators, from which one is picked by suffix, and serves recipes their
 * sources, noting each path read as an input.
 */
#include "pack/Generator.h"

#include <vector>

#include "Core/Log.h"

namespace Vorlan::Pack {
namespace {

// Made on first use, so generators in other source files can register before main in whatever
// order, and it outlives them.
std::vector<const Generator*>& Generators() {
  static std::vector<const Generator*> generators;
  return generators;
}

}  // namespace

const std::string& Recipe::Read(const std::string& path) {
  const auto file = sources_.find(path);
  if (file == sources_.end()) Fail("there is no file {}", path);
  inputs_.insert(path);
  return file->second;
}

FileSet Recipe::ReadFolder(std::string_view folder) {
  FileSet files;
  // Paths are sorted, so a folder's stand together and the walk ends at the first other.
  for (auto file = sources_.lower_bound(std::string(folder)); file != sources_.end() && file->first.starts_with(folder); ++file) {
    inputs_.insert(file->first);
    files.insert(*file);
  }
  return files;
}

Generator::Generator(std::string suffix, Make make) : suffix_(std::move(suffix)), make_(std::move(make)) {
  Generators().push_back(this);
}

Generator::~Generator() { std::erase(Generators(), this); }

const Generator* Generator::For(std::string_view path) {
  for (const Generator* generator : Generators()) {
    if (path.ends_with(generator->suffix_)) return generator;
  }
  return nullptr;
}

}  // namespace Vorlan::Pack
