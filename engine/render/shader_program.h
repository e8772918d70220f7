// A linked GLSL ES 3.00 program built from vertex and fragment source; compile and link
// failures are logged with the program's name and the driver's message.
#pragma once

#include <string_view>

#include "engine/render/gl.h"

namespace engine {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Compiles and links; on failure logs and returns false, leaving no program.
  bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
  [[nodiscard]] GLuint id() const { return program_; }
  // The location of a uniform (-1 when the program has no such active uniform).
  [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace engine
