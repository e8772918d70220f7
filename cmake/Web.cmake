# Toolchain file of the browser build: emscripten's own toolchain, plus the project's settings
# for it. Used by the "web" configure preset (toolchainFile); BRIGADE_WEB must be ON with it.
# - The header-only libraries (nlohmann-json, GLM, stb) come from Debian through a folder of
#   symlinks in the build tree, so emscripten never sees the host's other system headers.
# - Size first: -Oz and LTO for release builds.
# emscripten's JavaScript tools need NODE_PATH=/usr/share/nodejs (the preset sets it).

set(BRIGADE_EMSCRIPTEN_ROOT "/usr/share/emscripten" CACHE PATH "emscripten's install folder")
include("${BRIGADE_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

# The include folder of symlinks; made once per build tree. The toolchain file runs more than
# once during configure, so every step here must be safe to repeat.
set(BRIGADE_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${BRIGADE_WEB_INCLUDE}")
foreach(lib nlohmann glm stb)
  if(NOT EXISTS "${BRIGADE_WEB_INCLUDE}/${lib}" AND EXISTS "/usr/include/${lib}")
    file(CREATE_LINK "/usr/include/${lib}" "${BRIGADE_WEB_INCLUDE}/${lib}" SYMBOLIC)
  endif()
endforeach()

# Warnings clang 14 gives where the native compilers have nothing to say:
# - the shared warning list names a GCC-only warning (-Wno-restrict);
# - coroutines through <experimental/coroutine> (the only kind clang 14's library has) are
#   reported as deprecated on every co_await;
# - a coroutine that starts a fresh copy of itself as its last step (a loop written as a
#   restarted routine) is taken for endless recursion, though each call only makes a new frame.
set(BRIGADE_WEB_WARNINGS "-Wno-unknown-warning-option -Wno-deprecated-experimental-coroutine -Wno-error=infinite-recursion")
set(CMAKE_C_FLAGS_INIT "-isystem ${BRIGADE_WEB_INCLUDE} -Wno-unknown-warning-option")
set(CMAKE_CXX_FLAGS_INIT "-isystem ${BRIGADE_WEB_INCLUDE} ${BRIGADE_WEB_WARNINGS}")
# The game's save records are parsed with nlohmann-json, which reports bad text by throwing;
# without exceptions a damaged save would abort the page instead of falling back to defaults.
# WebAssembly's own exceptions (every browser of the last four years has them): emscripten's
# JavaScript ones wrap every call that may throw in a trip out to JavaScript, which costs about a
# tenth of the game step and 20 KiB of the download.
string(APPEND CMAKE_CXX_FLAGS_INIT " -fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions")
# Build trees first configured with the JavaScript exceptions keep that flag in their cache; the
# two kinds cannot be mixed, so it is swapped there too.
foreach(flags CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
  if(DEFINED CACHE{${flags}} AND "$CACHE{${flags}}" MATCHES "(^| )-fexceptions( |$)")
    string(REGEX REPLACE "(^| )-fexceptions( |$)" "\\1-fwasm-exceptions\\2" swapped "$CACHE{${flags}}")
    set(${flags} "${swapped}" CACHE STRING "Flags of the browser build" FORCE)
  endif()
endforeach()
# Cached before CMake's compiler defaults so their "-Os" is not appended after ours.
set(CMAKE_C_FLAGS_MINSIZEREL "-Oz -flto -DNDEBUG" CACHE STRING "C flags of the size-first build")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -flto -DNDEBUG" CACHE STRING "C++ flags of the size-first build")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL "-Oz -flto" CACHE STRING "Link flags of the size-first build")
