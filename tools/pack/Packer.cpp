#include "pack/Packer.h"

#include <future>
#include <list>

#include "Core/Crypto/Crypto.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Core/ThreadPool.h"
#include "Engine/Storage/Files.h"
#include "ZqLibrary/ContentDelivery/ContentBuild.h"
#include "pack/Generator.h"

namespace Vorlan::Pack {
namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Files;

constexpr int MaxGenerations = 8;
/// A cache entry is a plain bundle of what was made, with these two beside it.
constexpr const char* InputsEntry = "#inputs";
constexpr const char* HashEntry = "#hash";

/// A file or folder whose name begins with "_" is there for recipes only.
bool IsIngredient(const std::string& path) { return Text::Contains("/" + path, "/_"); }

/// What the sandbox's web services hand out, such as the pictures of its videos: published as it is, beside the bundles.
constexpr std::string_view WebFolder = "Web/";

bool IsPublished(const std::string& path) { return !IsIngredient(path) && !path.ends_with(".md") && !Generator::For(path); }

/// Where recipes find the game data among the content's files.
constexpr std::string_view DataFolder = "_Data/";

void ReadFolder(const fs::path& folder, std::string_view under, FileSet& files) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = std::string(under) + entry.path().lexically_relative(folder).string();
    if (!entry.is_regular_file() || !Files::IsPlainPath(path)) continue;
    if (!files.emplace(path, Files::Read(entry).value()).second) Fail("{} is both content and game data", path);
  }
}

FileSet ReadSources(const Options& options) {
  FileSet files;
  ReadFolder(options.source, "", files);
  if (!options.data.empty()) ReadFolder(options.data, DataFolder, files);
  return files;
}

std::string HashOf(std::string_view inputs, const FileSet& sources) {
  std::string digests;
  for (const std::string& path : Text::Split(inputs, "\n")) {
    const auto file = sources.find(path);
    digests += file != sources.end() ? Crypto::Sha1(file->second) : "missing";
  }
  return Crypto::Sha1(digests);
}

std::optional<FileSet> ReadCached(const fs::path& entry, const FileSet& sources) try {
  FileSet made = Engine::Bundle(std::make_unique<Engine::FileStream>(entry)).ReadAll();
  if (made[HashEntry] != HashOf(made[InputsEntry], sources)) return std::nullopt;
  made.erase(HashEntry);
  made.erase(InputsEntry);
  return made;
} catch (const std::runtime_error&) {
  return std::nullopt;  // Missing or damaged: it is simply made again.
}

FileSet Make(const std::string& path, const FileSet& sources, const fs::path& cache) try {
  const fs::path entry = cache / Crypto::ToHex(Crypto::Sha1(path));
  if (auto cached = ReadCached(entry, sources)) return std::move(*cached);

  const Generator& generator = *Generator::For(path);
  Recipe recipe(path, generator.Suffix(), sources);
  recipe.Read(path);
  const FileSet made = generator.Run(recipe);
  FileSet stored = made;
  stored[InputsEntry] = fmt::to_string(fmt::join(recipe.Inputs(), "\n"));
  stored[HashEntry] = HashOf(stored[InputsEntry], sources);
  Files::Write(entry, Engine::Bundle::Pack(stored));
  return made;
} catch (const std::exception& error) {
  Fail("{}: {}", path, error.what());
}

/// Runs the recipes among `candidates`, and answers all that they made.
FileSet RunRecipes(const FileSet& candidates, const FileSet& sources, const fs::path& cache) {
  std::list<std::pair<std::string, std::packaged_task<FileSet()>>> jobs;
  ThreadPool workers;
  for (const auto& [path, bytes] : candidates) {
    if (!Generator::For(path) || IsIngredient(path)) continue;
    workers.Run(std::ref(jobs.emplace_back(path, [&] { return Make(path, sources, cache); }).second));
  }
  workers.WaitUntilIdle();

  FileSet made;
  for (auto& [recipe, job] : jobs) {
    for (auto& [path, bytes] : job.get_future().get()) {
      if (sources.contains(path) || !made.emplace(path, std::move(bytes)).second) Fail("{}: {} exists already", recipe, path);
    }
  }
  return made;
}

/// Variants and the heroes of lineups go first, so that any other recipe may read what they make.
FileSet TakeNext(FileSet& waiting) {
  FileSet next;
  for (const auto& file : waiting) {
    if (file.first.ends_with(".variants.xml") || file.first.ends_with(".lineup.xml")) next.insert(file);
  }
  if (next.empty()) return std::exchange(waiting, {});
  std::erase_if(waiting, [&](const auto& file) { return next.contains(file.first); });
  return next;
}

FileSet Generate(FileSet files, const fs::path& cache) {
  FileSet waiting = files;
  for (int generation = 0; !waiting.empty(); ++generation) {
    if (generation == MaxGenerations) Fail("{}: recipes make recipes without end", waiting.begin()->first);
    FileSet made = RunRecipes(TakeNext(waiting), files, cache);
    files.insert(made.begin(), made.end());
    waiting.merge(made);
  }
  std::erase_if(files, [](const auto& file) { return !IsPublished(file.first); });
  return files;
}

/// Bundles are written before the catalogue that names them, and old ones go last, so that a host may serve the folder meanwhile.
int Publish(const FileSet& files, const fs::path& folder) {
  int changes = 0;
  for (const bool wantsBundles : {true, false}) {
    for (const auto& [name, bytes] : files) {
      if (name.ends_with(".bundle") != wantsBundles || Files::Read(folder / name) == bytes) continue;
      Files::Write(folder / name, bytes);
      ++changes;
    }
  }
  for (const fs::path& file : Files::List(folder)) {
    if (file.extension() != ".bundle" || files.contains(file.filename().string())) continue;
    Files::Delete(file);
    ++changes;
  }
  return changes;
}

}  // namespace

FileSet PackedFiles(const Options& options) { return Generate(ReadSources(options), options.cache); }

std::string PackedFile(const Options& options, const std::string& path) {
  const FileSet files = PackedFiles(options);
  if (!files.contains(path)) Fail("{} is not among the packed files", path);
  return files.at(path);
}

int PackContent(const Options& options) {
  FileSet files = PackedFiles(options);
  FileSet web;
  for (auto file = files.begin(); file != files.end();) {
    if (file->first.starts_with(WebFolder)) {
      web.insert(files.extract(file++));
    } else {
      ++file;
    }
  }
  int changes = Publish(ZqLibrary::ContentDelivery::BuildContent(std::move(files), options.password), options.output);
  for (const auto& [name, bytes] : web) {
    if (Files::Read(options.output / name) == bytes) continue;
    Files::CreateFolder((options.output / name).parent_path());
    Files::Write(options.output / name, bytes);
    ++changes;
  }
  return changes;
}

}  // namespace Vorlan::Pack
