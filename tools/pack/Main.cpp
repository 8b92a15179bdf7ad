/*
 * Parses the command line into the packer's options, takes the password from the settings file,
 * and then either writes one packed file to the standard output or brings the output folder up to
 * date. The work runs inside `Contain`, whose answer becomes the exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Config/Settings.h"
#include "Core/Log.h"
#include "pack/Packer.h"

int main(int argc, char** argv) {
  using namespace Vorlan;
  Pack::Options options;
  std::filesystem::path settings;
  std::string printed;
  CLI::App app("Turns a folder of content into a catalogue and enciphered bundles.", "vorlan-pack");
  app.add_option("source", options.source, "The content to pack")->required()->check(CLI::ExistingDirectory);
  app.add_option("output", options.output, "The folder to publish; bundles that are no longer listed are removed")->required();
  app.add_option("--cache", options.cache, "Where generated files are kept between runs")->required();
  app.add_option("--settings", settings, "The settings file whose BundlePassword enciphers the bundles")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--data", options.data, "The game data that the content goes with, which some pictures show")
      ->check(CLI::ExistingDirectory);
  app.add_option("--print", printed, "Only writes this file, such as a recipe's picture, to the standard output");
  CLI11_PARSE(app, argc, argv);

  const bool succeeded = Contain([&] {
    options.password = Config::Settings::Load(settings).BundlePassword;
    // Printing publishes nothing, yet `output` must still be given, since the option is required.
    if (!printed.empty()) {
      std::cout << Pack::PackedFile(options, printed);
    } else if (const int changes = Pack::PackContent(options)) {
      // A run that finds the output up to date changes nothing, stays silent and still succeeds.
      Log::Info("Packed the content: {} files changed.", changes);
    }
  });
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
