// The OpenGL context on the window, and the few GL objects the 3D view is drawn with: shader
// programs and the off-screen frame (colour and depth) it is drawn into before it joins the
// interface. The window's renderer owns its context; the device takes it over (Adopt), or
// makes a 3.3 core context of its own for a window without a renderer (Open, the tests).
#pragma once

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

class GlDevice {
 public:
  GlDevice() = default;
  ~GlDevice() { Close(); }
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  // Asks SDL for a 3.3 core context; call before the window is made with SDL_WINDOW_OPENGL.
  static void RequestContext();
  // Makes the context current on `window`.
  bool Open(SDL_Window* window, std::string* error);
  // Uses the context current now (the window renderer's); it stays the renderer's to delete.
  bool Adopt(std::string* error);
  void Close();
  [[nodiscard]] bool isOpen() const { return context_ != nullptr; }

 private:
  SDL_GLContext context_ = nullptr;
  bool owned_ = false;
};

// A linked program of a vertex and a fragment shader; 0 (and the log in `error`) on failure.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error);

// An off-screen frame of `width` x `height` pixels with a depth buffer: colour of its own, or
// a texture made elsewhere (Wrap) that it draws into and leaves alone.
class GlFrame {
 public:
  GlFrame() = default;
  ~GlFrame() { Release(); }
  GlFrame(const GlFrame&) = delete;
  GlFrame& operator=(const GlFrame&) = delete;

  // (Re)makes the buffers when the size changed; false when GL refuses.
  bool Resize(int width, int height);
  // Draws into `colour` (a texture of `width` x `height`) from now on; remade only when the
  // texture or its size changed. False when GL refuses.
  bool Wrap(GLuint colour, int width, int height);
  // Draws into this frame from now on, over all of it.
  void Bind() const;
  [[nodiscard]] int width() const { return w_; }
  [[nodiscard]] int height() const { return h_; }
  [[nodiscard]] GLuint texture() const { return colour_; }
  [[nodiscard]] GLuint framebuffer() const { return fbo_; }
  // The pixels as 0xAARRGGBB, top row first.
  [[nodiscard]] std::vector<uint32_t> ReadPixels() const;

 private:
  void Release();
  bool Attach(int width, int height);
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
  bool ownsColour_ = true;
  int w_ = 0, h_ = 0;
};

}  // namespace qm
