// Shader compilation with readable failure logs.
#include "engine/render/shader_program.h"

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Returns a shader object the caller must delete, or 0 once the driver's message is logged; name
// only labels that log line.
GLuint Compile(std::string_view name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char message[2048] = {};
  glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
  log::Error("render: shader " + std::string(name) + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
             " does not compile: " + message);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// The GL context must be current here if a program was built; with program_ still 0 no GL call is
// made.
ShaderProgram::~ShaderProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
  // Both stages compile before either result is checked, so one failed build logs the errors of
  // both.
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex == 0 || fragment == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // Deleting an attached shader only flags it: GL frees it along with the program, so neither link
  // outcome has shaders left to clean up.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char message[2048] = {};
    glGetProgramInfoLog(program, sizeof(message), nullptr, message);
    log::Error("render: shader " + std::string(name) + " does not link: " + message);
    glDeleteProgram(program);
    return false;
  }
  // Stored only after a successful link, so a failed build leaves program_ as it was.
  program_ = program;
  return true;
}

}  // namespace engine
