# Helpers shared by every module: warnings, module discovery, test registration.

# Warnings are errors for the project's own code.
function(brigade_warnings target)
  # -Wrestrict: GCC 12 reports false positives inside std::string at -O3.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)
  if(BRIGADE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt, in name order.
function(brigade_add_modules)
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      # BRIGADE_MODULES (a list of folder names) narrows a developer build to some modules.
      # Entries may be plain folder names ("ui") or paths from the root ("engine/ui").
      file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/${child}")
      string(REGEX REPLACE "^tests/" "" relNoTests "${rel}")
      if(BRIGADE_MODULES AND NOT child IN_LIST BRIGADE_MODULES AND NOT rel IN_LIST BRIGADE_MODULES
         AND NOT relNoTests IN_LIST BRIGADE_MODULES)
        continue()
      endif()
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Sources that do not exist (yet) are reported and left out, so one engineer's half-written
# folder never stops everybody else's configure.
function(brigade_existing_sources out)
  set(found "")
  foreach(src IN LISTS ARGN)
    if(IS_ABSOLUTE "${src}")
      set(path "${src}")
    else()
      set(path "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
    endif()
    if(EXISTS "${path}")
      list(APPEND found "${src}")
    else()
      message(WARNING "${CMAKE_CURRENT_SOURCE_DIR}: source ${src} does not exist; left out")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# brigade_library(name SOURCES ... [DEPS ...]) : a static library of the project.
function(brigade_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  brigade_existing_sources(ARG_SOURCES ${ARG_SOURCES})
  if(NOT ARG_SOURCES)
    message(WARNING "${name}: no sources yet; not built")
    return()
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  brigade_warnings(${name})
endfunction()

# brigade_library_part(name SOURCES ... [DEPS ...]) : adds this folder's sources (and what they use)
# to a library that spans several folders, each listing its own; the first folder makes the library.
function(brigade_library_part name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  brigade_existing_sources(ARG_SOURCES ${ARG_SOURCES})
  if(NOT TARGET ${name})
    add_library(${name} STATIC)
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    brigade_warnings(${name})
  endif()
  target_sources(${name} PRIVATE ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# brigade_test(name SOURCES ... [DEPS ...]) : a GoogleTest program registered with ctest.
# Tests run from the source root so that content/ and tests/fixtures/ resolve.
function(brigade_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  brigade_existing_sources(ARG_SOURCES ${ARG_SOURCES})
  if(NOT ARG_SOURCES)
    message(WARNING "${name}: no test sources yet; not built")
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  brigade_warnings(${name})
  # Parameterised tests are named by their own name generators (NO_PRETTY_VALUES keeps a
  # parameter's printout, a byte dump for a plain struct, out of the test's name).
  gtest_discover_tests(${name} WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "BRIGADE_ROOT=${CMAKE_SOURCE_DIR}" TIMEOUT 300)
endfunction()
