#include "App/Context/Context.h"

namespace Vorlan::Debug::DataImporter {
namespace {

/// The installer that a scene or menu may carry while its hand-made data are tried out. It binds nothing: the importers beside
/// it are built by the tools that use them.
class DebugDataInstaller final : public App::Context::Installer {
  void InstallBindings(Container&) override {}
};
VORLAN_COMPONENT(DebugDataInstaller);

}  // namespace
}  // namespace Vorlan::Debug::DataImporter
