# How layers, programs and test programs are declared. Sources are globbed, so a new file needs no entry anywhere.

# Sets `result` to the source files below `folder`.
function(vorlan_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Declares the library of src/<name> on top of the layers declared before it. A `Main.cpp` belongs to a program instead.
function(vorlan_layer name)
  vorlan_sources(sources "${CMAKE_SOURCE_DIR}/src/${name}")
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${VORLAN_PCH})
  target_link_libraries(${name} PRIVATE ${ARGN})
  get_property(below GLOBAL PROPERTY VORLAN_LAYERS)
  set_target_properties(${name} PROPERTIES VORLAN_STACK "${below};${name}")
  set_property(GLOBAL APPEND PROPERTY VORLAN_LAYERS ${name})
endfunction()

# Links `layer` and every layer below it; a name that is no layer, such as ALL, links them all. Layers are object libraries so
# that the linker drops no component that only registers itself.
function(vorlan_link_layers target layer)
  get_property(layers GLOBAL PROPERTY VORLAN_LAYERS)
  if(layer IN_LIST layers)
    get_target_property(layers ${layer} VORLAN_STACK)
  endif()
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${target} PRIVATE ${layers})
endfunction()

# Declares a program from the given sources, on top of `layer`.
function(vorlan_program name layer)
  add_executable(${name} ${ARGN})
  target_compile_options(${name} PRIVATE ${VORLAN_PCH})
  vorlan_link_layers(${name} ${layer})
endfunction()
