// EGL surfaceless context (Mesa) with an ES 3.0 context and framebuffer objects to draw into.
#include "engine/platform/offscreen_context.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/log.h"
#include "engine/platform/framebuffer_capture.h"
#include "engine/render/gl.h"

namespace engine {

// Sets up OpenGL ES 3 on EGL without a window and draws into renderbuffers instead. Create opens a
// display, makes a context current and builds the targets; with multisampling there are two
// framebuffers, one to draw into and a single-sampled one to read, and otherwise both members hold
// the same name. ReadPixels resolves the first into the second, reads it and binds the draw
// framebuffer again. ReadPixels does not make the context current itself, so call Bind first if
// another context has been current since.
struct OffscreenContext::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

namespace {

// eglGetError reports on the latest EGL call and resets the code, so call this straight after the
// failure, before another EGL call. A 32-bit code needs at most 11 characters with its prefix and
// terminator, so the buffer is large enough.
std::string EglError(const char* what) {
  char code[16];
  std::snprintf(code, sizeof(code), "0x%04X", static_cast<unsigned>(eglGetError()));
  return std::string("platform: offscreen context: ") + what + " failed (EGL error " + code + ")";
}

EGLDisplay OpenDisplay() {
  // Mesa's surfaceless platform needs no X server or GPU device; fall back to the default display.
  const auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  // Asking EGL_NO_DISPLAY yields the client extensions, which exist before a display is opened.
  // The result is null where EGL does not support that query, hence the null test before the
  // string_view is built.
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (getPlatformDisplay != nullptr && extensions != nullptr &&
      std::string_view(extensions).find("EGL_MESA_platform_surfaceless") != std::string_view::npos) {
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display != EGL_NO_DISPLAY) return display;
  }
  return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(glm::ivec2 size, int samples) {
  if (size.x <= 0 || size.y <= 0) {
    log::Error("platform: offscreen context: size must be positive");
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it. From here on, an early return
  // destroys a partly built object, and the destructor has to cope with whatever stage was
  // reached.
  std::unique_ptr<OffscreenContext> context(new OffscreenContext());
  context->egl_ = std::make_unique<Egl>();
  Egl& egl = *context->egl_;
  egl.display = OpenDisplay();
  EGLint major = 0, minor = 0;
  if (egl.display == EGL_NO_DISPLAY || eglInitialize(egl.display, &major, &minor) != EGL_TRUE) {
    log::Error(EglError("eglInitialize"));
    // Tells the destructor that there is no usable display, so it returns before making EGL or GL
    // calls.
    egl.display = EGL_NO_DISPLAY;
    return nullptr;
  }
  if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
    log::Error(EglError("eglBindAPI"));
    return nullptr;
  }
  // The surface type is spelled out because EGL otherwise looks for configs that support windows,
  // which a surfaceless display need not have.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configCount = 0;
  eglChooseConfig(egl.display, configAttributes, &config, 1, &configCount);
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  // configCount stays 0 when nothing matches; the context is then requested without a config,
  // which works where EGL supports that extension.
  egl.context = eglCreateContext(egl.display, configCount > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                 contextAttributes);
  if (egl.context == EGL_NO_CONTEXT) {
    log::Error(EglError("eglCreateContext (OpenGL ES 3.0)"));
    return nullptr;
  }
  // With no surface there is no default framebuffer, so drawing needs the framebuffer objects
  // built below.
  if (eglMakeCurrent(egl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl.context) != EGL_TRUE) {
    log::Error(EglError("eglMakeCurrent without a surface"));
    return nullptr;
  }

  context->size_ = size;
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Clamps the request to what the driver offers: with a maximum of 8, asking for 4 gives 4 and
  // asking for 16 gives 8. Zero or less selects the single-sampled path.
  context->samples_ = samples > 0 ? std::min(samples, static_cast<int>(maxSamples)) : 0;

  // The single-sampled colour target that is read back; with samples, a multisampled pair to draw into.
  glGenRenderbuffers(2, context->colour_);
  glGenRenderbuffers(1, &context->depth_);
  glGenFramebuffers(1, &context->readFramebuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, context->colour_[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, context->readFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, context->colour_[0]);
  if (context->samples_ > 0) {
    glGenFramebuffers(1, &context->drawFramebuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, context->colour_[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, context->samples_, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, context->depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, context->samples_, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, context->drawFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, context->colour_[1]);
  } else {
    // Equal names are the sign that there is no multisampling; ResolveSamples and the destructor
    // both test for it.
    context->drawFramebuffer_ = context->readFramebuffer_;
    glBindRenderbuffer(GL_RENDERBUFFER, context->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  }
  // Both branches leave the draw framebuffer and its colour buffer bound together, so depth goes
  // there. Depth and colour must have the same sample count for the framebuffer to be complete,
  // which is why each branch allocates depth its own way.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, context->depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log::Error("platform: offscreen context: the framebuffer is incomplete");
    return nullptr;
  }
  glViewport(0, 0, size.x, size.y);
  return context;
}

// Undoes Create from whatever stage it reached. The context is made current first because the GL
// deletes act on the current one; names still 0 are ignored by GL. It is released again before
// eglDestroyContext, since EGL postpones destroying a context that is still current.
OffscreenContext::~OffscreenContext() {
  if (!egl_ || egl_->display == EGL_NO_DISPLAY) return;
  if (egl_->context != EGL_NO_CONTEXT) {
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context);
    if (drawFramebuffer_ != readFramebuffer_) glDeleteFramebuffers(1, &drawFramebuffer_);
    glDeleteFramebuffers(1, &readFramebuffer_);
    glDeleteRenderbuffers(2, colour_);
    glDeleteRenderbuffers(1, &depth_);
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(egl_->display, egl_->context);
  }
  // The display is left initialised: EGL shares it across the process, and terminating it
  // unloads the driver, whose code generator keeps allocations that would then read as leaks.
}

void OffscreenContext::Bind() {
  eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
}

// The blit from a multisampled to a single-sampled framebuffer merges the samples of a pixel into
// one colour. ES 3 demands identical rectangles for this, hence the same corners twice. It leaves
// the read and draw bindings split, which ReadPixels then replaces.
void OffscreenContext::ResolveSamples() {
  if (drawFramebuffer_ == readFramebuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, readFramebuffer_);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<std::uint8_t> OffscreenContext::ReadPixels() {
  ResolveSamples();
  glBindFramebuffer(GL_FRAMEBUFFER, readFramebuffer_);
  std::vector<std::uint8_t> pixels = ReadFramebufferPixels(size_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  return pixels;
}

bool OffscreenContext::ReadPixelsToPng(const std::string& path) { return WritePng(path, size_, ReadPixels()); }

}  // namespace engine
