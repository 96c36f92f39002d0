#include "platform/backend/sdl/WorldPass.h"

#include <cstring>

namespace qm {

namespace {
// The GL bindings and switches the 3D pass changes, as the renderer left them.
class KeptState {
 public:
  KeptState() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFbo_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFbo_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao_);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer_);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer_);
    glGetIntegerv(GL_FRONT_FACE, &frontFace_);
    blend_ = glIsEnabled(GL_BLEND);
    scissor_ = glIsEnabled(GL_SCISSOR_TEST);
    depth_ = glIsEnabled(GL_DEPTH_TEST);
    cull_ = glIsEnabled(GL_CULL_FACE);
  }
  ~KeptState() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFbo_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFbo_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glUseProgram(static_cast<GLuint>(program_));
    glBindVertexArray(static_cast<GLuint>(vao_));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer_));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer_));
    glFrontFace(static_cast<GLenum>(frontFace_));
    Switch(GL_BLEND, blend_);
    Switch(GL_SCISSOR_TEST, scissor_);
    Switch(GL_DEPTH_TEST, depth_);
    Switch(GL_CULL_FACE, cull_);
  }
  KeptState(const KeptState&) = delete;
  KeptState& operator=(const KeptState&) = delete;
  [[nodiscard]] GLuint target() const { return static_cast<GLuint>(drawFbo_); }

 private:
  static void Switch(GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); }
  GLint drawFbo_ = 0, readFbo_ = 0, viewport_[4] = {}, program_ = 0, vao_ = 0, buffer_ = 0, texture_ = 0,
        renderbuffer_ = 0, frontFace_ = GL_CCW;
  GLboolean blend_ = GL_FALSE, scissor_ = GL_FALSE, depth_ = GL_FALSE, cull_ = GL_FALSE;
};
}  // namespace

WorldPass::~WorldPass() {
  // The GL objects go while the renderer's context still exists.
  view_.reset();
  frame_.reset();
  device_.Close();
}

bool WorldPass::Open(SDL_Renderer* renderer, std::string* error) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "opengl") != 0) {
    if (error) *error = std::string("the window draws with ") + (info.name ? info.name : "?") + ", not OpenGL";
    return false;
  }
  if (!device_.Adopt(error)) return false;
  auto view = std::make_unique<WorldView>();
  KeptState keep;
  if (!view->Init(error)) return false;
  renderer_ = renderer;
  frame_ = std::make_unique<GlFrame>();
  view_ = std::move(view);
  return true;
}

void WorldPass::Draw(const DrawList& list, int width, int height, const PixelBox& area) {
  if (!view_ || !list.hasEye || width <= 0 || height <= 0 || area.empty()) return;
  SDL_RenderFlush(renderer_);
  KeptState keep;
  // Straight into the renderer's target texture when it has one (turned over, as its rows
  // run top first); else into a frame of its own, copied over.
  GLint kind = GL_NONE, colour = 0;
  if (keep.target() != 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, keep.target());
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &kind);
    if (kind == GL_TEXTURE)
      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
                                            &colour);
  }
  const bool direct = kind == GL_TEXTURE && colour != 0;
  if (direct ? !frame_->Wrap(static_cast<GLuint>(colour), width, height) : !frame_->Resize(width, height)) return;
  frame_->Bind();
  // Only the part the interface leaves open; the picture's rows run top first here.
  const int y = direct ? area.y0 : height - area.y1;
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x0, y, area.width(), area.height());
  view_->Draw(list, width, height, direct);
  if (direct) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, keep.target());
  glBlitFramebuffer(area.x0, y, area.x1, y + area.height(), area.x0, height - y, area.x1, height - y - area.height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void WorldPass::Forget() {
  if (frame_) frame_ = std::make_unique<GlFrame>();
}

}  // namespace qm
