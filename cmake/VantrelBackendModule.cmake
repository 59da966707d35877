# Backends whose libraries the first window does not need (MIDI, posting and
# watching global input, the touchpad) are modules that the program loads
# with dlopen when it first uses them, so that their libraries are neither
# mapped nor relocated before the first paint.
#
# A module holds only its own code and links only the outside libraries it
# needs. The code it shares with the program (the platform interfaces, the
# key maps, the console, the scheduler) stays in the program, which exports
# it (cmake/vantrel-exports.list): a second copy in the module would bring a
# second set of singletons and Qt meta-objects.
include(GNUInstallDirs)

# The program and its modules share one folder in the build tree; installed,
# the modules go to a folder of their own under the library folder.
set(VANTREL_PROGRAM_DIR ${PROJECT_BINARY_DIR}/src/App)
set(VANTREL_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/vantrel)

# vantrel_backend_objects(name sources...): a backend's object files, built
# once for its module and for the static library that tests link.
function(vantrel_backend_objects name)
  add_library(${name} OBJECT ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON POSITION_INDEPENDENT_CODE ON)
  vantrel_target_settings(${name})
endfunction()

# vantrel_backend_module(file-name SOURCES entry.cpp OBJECTS object-libraries
# LIBS outside-libraries): the module `file-name`.so beside the program.
function(vantrel_backend_module name)
  cmake_parse_arguments(M "" "" "SOURCES;OBJECTS;LIBS" ${ARGN})
  add_library(${name} MODULE ${M_SOURCES})
  foreach(objects IN LISTS M_OBJECTS)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${objects}>)
  endforeach()
  vantrel_target_settings(${name})
  target_link_libraries(${name} PRIVATE ${M_LIBS})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${VANTREL_PROGRAM_DIR})
  set_property(GLOBAL APPEND PROPERTY VANTREL_BACKEND_MODULES ${name})
  install(TARGETS ${name} LIBRARY DESTINATION ${VANTREL_MODULE_INSTALL_DIR})
endfunction()
