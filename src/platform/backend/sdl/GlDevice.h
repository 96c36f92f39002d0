// The OpenGL 3.3 core context on the window, and the few GL objects the view is drawn with:
// shader programs, textures and the off-screen frame (colour and depth) that a frame is
// drawn into before it goes to the window.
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
  void Close();
  [[nodiscard]] bool isOpen() const { return context_ != nullptr; }

 private:
  SDL_GLContext context_ = nullptr;
};

// A linked program of a vertex and a fragment shader; 0 (and the log in `error`) on failure.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error);

// An off-screen frame of `width` x `height` pixels with a depth buffer.
class GlFrame {
 public:
  GlFrame() = default;
  ~GlFrame() { Release(); }
  GlFrame(const GlFrame&) = delete;
  GlFrame& operator=(const GlFrame&) = delete;

  // (Re)makes the buffers when the size changed; false when GL refuses.
  bool Resize(int width, int height);
  // Draws into this frame from now on, over all of it.
  void Bind() const;
  [[nodiscard]] int width() const { return w_; }
  [[nodiscard]] int height() const { return h_; }
  [[nodiscard]] GLuint texture() const { return colour_; }
  // The pixels as 0xAARRGGBB, top row first.
  [[nodiscard]] std::vector<uint32_t> ReadPixels() const;

 private:
  void Release();
  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
  int w_ = 0, h_ = 0;
};

}  // namespace qm
