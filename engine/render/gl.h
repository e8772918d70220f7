// The one place the renderer and platform code include OpenGL ES 3.0 from.
// Only ES 3.0 entry points are used so the same code runs on WebGL2 through emscripten.
#pragma once

#include <GLES3/gl3.h>
