/*
 * Draws the 3D view in between the 2D renderer's own drawing, on the GL context they share.
 * WorldPass::Open adopts that context and builds the WorldView; until it has succeeded, Draw
 * returns at once. Draw takes one of three routes by the kind of target: a wrapped texture, the
 * window itself, or an off-screen frame blitted into the target. A KeptState on the stack puts
 * GL's state back on whichever return is taken.
 */
#include "platform/backend/sdl/WorldPass.h"

#include <cstring>

namespace qm {

namespace {
// The GL bindings and switches the 3D pass changes, as the renderer left them.
class KeptState {
 public:
  // The depth function and depth mask are not noted here, because WorldView::Draw itself leaves
  // them at GL_LESS and on. Other state the pass comes to change belongs both here and in the
  // destructor.
  KeptState() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFbo_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFbo_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox_);  // the renderer sets it again only when its clip changes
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
    glScissor(scissorBox_[0], scissorBox_[1], scissorBox_[2], scissorBox_[3]);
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
  GLint drawFbo_ = 0, readFbo_ = 0, viewport_[4] = {}, scissorBox_[4] = {}, program_ = 0, vao_ = 0, buffer_ = 0, texture_ = 0,
        renderbuffer_ = 0, frontFace_ = GL_CCW;
  GLboolean blend_ = GL_FALSE, scissor_ = GL_FALSE, depth_ = GL_FALSE, cull_ = GL_FALSE;
};
}  // namespace

WorldPass::~WorldPass() {
  // The GL objects go while the renderer's context still exists.
  view_.reset();
  frame_.reset();
  // Close runs in the destructor's body, before any member is destroyed, so both holders of GL
  // objects are reset by hand first.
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
  // Init changes the array and buffer bindings. If it fails, these are restored first, then the
  // local view is destroyed, and view_ stays as it was.
  KeptState keep;
  if (!view->Init(error)) return false;
  renderer_ = renderer;
  frame_ = std::make_unique<GlFrame>();
  view_ = std::move(view);
  return true;
}

void WorldPass::Draw(const DrawList& list, const PixelBox& place, const PixelBox& area) {
  const int width = place.width(), height = place.height();
  if (!view_ || !list.hasEye || width <= 0 || height <= 0 || area.empty()) return;
  // SDL batches its drawing: commands still queued would otherwise run after the 3D view and paint
  // over it.
  SDL_RenderFlush(renderer_);
  KeptState keep;
  int outH = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &outH);
  const GLuint target = keep.target();
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  GLint kind = GL_NONE, colour = 0, depthBits = 0;
  if (target != 0) {
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                          &kind);
    if (kind == GL_TEXTURE)
      glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME,
                                            &colour);
  } else {
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
  }
  glEnable(GL_SCISSOR_TEST);
  // A target texture of the renderer runs top row first: drawn into with its own depth buffer,
  // the picture turned over.
  if (kind == GL_TEXTURE && colour != 0) {
    if (!frame_->Wrap(static_cast<GLuint>(colour), place.x1, place.y1)) return;
    frame_->Bind();
    glViewport(place.x0, place.y0, width, height);
    glScissor(place.x0 + area.x0, place.y0 + area.y0, area.width(), area.height());
    view_->Draw(list, width, height, true);
    return;
  }
  // The window itself runs bottom row first: drawn straight into when it has a fine enough
  // depth buffer, else through a frame of its own.
  const int bottom = outH - place.y1;
  if (target == 0 && depthBits >= 24) {
    glViewport(place.x0, bottom, width, height);
    // Rows of area count down from the top of place, GL's up from the window's bottom. With outH
    // 1000, place rows 100 to 900 and area rows 50 to 150, the box starts at 1000 - 100 - 150 =
    // 750.
    glScissor(place.x0 + area.x0, outH - place.y0 - area.y1, area.width(), area.height());
    view_->Draw(list, width, height, false);
    return;
  }
  if (!frame_->Resize(width, height)) return;
  frame_->Bind();
  glScissor(area.x0, height - area.y1, area.width(), area.height());
  view_->Draw(list, width, height, false);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // The scissor box would cut the blit too, and it is in the off-screen frame's coordinates, not
  // the target's.
  glDisable(GL_SCISSOR_TEST);
  const int sy0 = height - area.y1, sy1 = height - area.y0;
  // With height 800 and area rows 50 to 150, source rows 650 to 750 are copied unscaled. Swapping
  // the two y ends in the second blit turns the picture over.
  if (target == 0)
    glBlitFramebuffer(area.x0, sy0, area.x1, sy1, place.x0 + area.x0, bottom + sy0, place.x0 + area.x1, bottom + sy1,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  else  // a target that runs top row first
    glBlitFramebuffer(area.x0, sy0, area.x1, sy1, place.x0 + area.x0, place.y0 + area.y1, place.x0 + area.x1,
                      place.y0 + area.y0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void WorldPass::Forget() {
  // A new texture may get the deleted one's GL name, so the name alone would not show that a wrap
  // is stale.
  if (frame_) frame_ = std::make_unique<GlFrame>();
}

}  // namespace qm
