# Third-party libraries. The packages that hold them are listed in tools/packages.txt.

find_package(PkgConfig REQUIRED)

# Declares `ThirdParty::<name>` from pkg-config modules.
function(vorlan_import name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  # Some modules define feature macros that contradict the precompiled header.
  set(options ${${name}_CFLAGS_OTHER})
  list(FILTER options EXCLUDE REGEX "^-D_(XOPEN|DEFAULT)_SOURCE")
  set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
  add_library(ThirdParty::${name} ALIAS PkgConfig::${name})
endfunction()

vorlan_import(Core fmt spdlog openssl icu-i18n)
vorlan_import(Engine sdl2 pangocairo librsvg-2.0 pugixml gumbo libcurl
              libavcodec libavformat libavutil libswresample libswscale pangoft2 fontconfig)
vorlan_import(Server cpp-httplib sqlite3)

find_package(Boost 1.81 CONFIG REQUIRED COMPONENTS json)
find_library(LITEHTML litehtml REQUIRED)

if(VORLAN_TESTS)
  find_package(GTest CONFIG REQUIRED)
  find_package(benchmark CONFIG REQUIRED)
  include(GoogleTest)
endif()
