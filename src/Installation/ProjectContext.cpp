#include "Installation/ProjectContext.h"

#include <map>

#include "Data/ServerData.h"
#include "Installation/Installer/App/AppInstaller.h"
#include "Installation/Installer/App/ContentInstaller.h"
#include "Installation/Installer/Data/UserModelInstaller.h"

namespace Vorlan::Installation {
namespace {

/// Sorted, so that the order in which the linker happens to run the registrations does not matter.
std::multimap<std::string_view, ProjectInstaller>& Installers() {
  static std::multimap<std::string_view, ProjectInstaller> installers;
  return installers;
}

}  // namespace

bool RegisterProjectInstaller(std::string_view name, ProjectInstaller install) {
  Installers().emplace(name, install);
  return true;
}

void InstallProject(Container& container) {
  Installer::InstallApp(container);
  Data::BindServerData(container);
  Installer::InstallContentDownload(container);
  Installer::InstallUserModels(container);
  for (const auto& [name, install] : Installers()) install(container);
}

}  // namespace Vorlan::Installation
