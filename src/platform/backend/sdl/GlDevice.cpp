/*
 * Obtains an OpenGL context, builds shader programs, and keeps a framebuffer whose pixels can be
 * read back. Open and Adopt both end in a current context of at least 3.3, and the GL calls
 * further down need one. Resize and Wrap both drop the old objects through Release, settle the
 * colour texture, and leave depth and assembly to Attach. The ownership flags of device and frame
 * decide what gets deleted and what is merely forgotten.
 */
#include "platform/backend/sdl/GlDevice.h"

#include <algorithm>

namespace qm {

void GlDevice::RequestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

bool GlDevice::Open(SDL_Window* window, std::string* error) {
  if (context_) return true;
  context_ = SDL_GL_CreateContext(window);
  if (!context_) {
    if (error) *error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    return false;
  }
  owned_ = true;
  // The version query below reads the current context, so this has to come first.
  SDL_GL_MakeCurrent(window, context_);
  // epoxy reports the version as ten times major plus minor, so 3.3 gives 33 and 3.2 gives 32,
  // which is refused.
  if (epoxy_gl_version() < 33) {
    if (error) *error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version());
    Close();
    return false;
  }
  return true;
}

bool GlDevice::Adopt(std::string* error) {
  if (context_) return true;
  context_ = SDL_GL_GetCurrentContext();
  owned_ = false;
  if (!context_) {
    if (error) *error = std::string("no current OpenGL context: ") + SDL_GetError();
    return false;
  }
  if (epoxy_gl_version() < 33) {
    if (error) *error = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version());
    // Only forgotten, not deleted, since the context belongs to someone else; isOpen() is false
    // again.
    context_ = nullptr;
    return false;
  }
  return true;
}

void GlDevice::Close() {
  if (context_ && owned_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  owned_ = false;
}

namespace {
GLuint Compile(GLenum kind, const char* source, std::string* error) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (ok) return s;
  char log[1024] = {};
  glGetShaderInfoLog(s, sizeof log, nullptr, log);
  if (error) *error = std::string("shader: ") + log;
  glDeleteShader(s);
  return 0;
}
}  // namespace

GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
  // When the vertex shader fails the fragment shader isn't tried, so `error` keeps the vertex log.
  GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // GL only marks an attached shader for deletion, so both live on until the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (ok) return p;
  char log[1024] = {};
  glGetProgramInfoLog(p, sizeof log, nullptr, log);
  if (error) *error = std::string("program: ") + log;
  glDeleteProgram(p);
  return 0;
}

bool GlFrame::Resize(int width, int height) {
  if (fbo_ && ownsColour_ && width == w_ && height == h_) return true;
  // Resets ownsColour_ to true, so the texture made next is deleted by a later Release.
  Release();
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, and this texture has none.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return Attach(width, height);
}

bool GlFrame::Wrap(GLuint colour, int width, int height) {
  if (fbo_ && !ownsColour_ && colour == colour_ && width == w_ && height == h_) return true;
  Release();
  // Set after Release, which must still see the old flag to delete a texture of the frame's own.
  ownsColour_ = false;
  colour_ = colour;
  return Attach(width, height);
}

bool GlFrame::Attach(int width, int height) {
  w_ = width;
  h_ = height;
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Clears fbo_ too, so the next Resize or Wrap tries afresh instead of returning early.
  if (!ok) Release();
  return ok;
}

void GlFrame::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, w_, h_);
}

std::vector<uint32_t> GlFrame::ReadPixels() const {
  std::vector<uint32_t> rgba(static_cast<size_t>(w_) * static_cast<size_t>(h_));
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // Packed this way, blue lands in the lowest byte and alpha in the highest, which gives
  // 0xAARRGGBB. The frame stays bound afterwards.
  glReadPixels(0, 0, w_, h_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rgba.data());
  // GL rows run upwards.
  std::vector<uint32_t> out(rgba.size());
  // With h_ = 3, GL's row 0 goes to row 2 and row 2 to row 0.
  for (int y = 0; y < h_; ++y)
    std::copy_n(rgba.begin() + static_cast<long>(y) * w_, w_, out.begin() + static_cast<long>(h_ - 1 - y) * w_);
  return out;
}

void GlFrame::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colour_ && ownsColour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = colour_ = depth_ = 0;
  ownsColour_ = true;
  w_ = h_ = 0;
}

}  // namespace qm
