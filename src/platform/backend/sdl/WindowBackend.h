// The desktop backend: a resizable portrait window that shows the canvas scaled to fit
// (with bars on the sides or above and below), the 3D view under the interface, real frame times paced to the target
// frame rate, mouse, touch and keyboard input, sound through the mixer, and screenshots. A frame that would
// draw what the window shows already is not drawn; where the window keeps its picture between frames, only
// the boxes where the new frame differs are drawn and shown.
// Scripted input from the automation driver is merged with what the player does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/backend/sdl/AudioMixer.h"
#include "platform/backend/sdl/CanvasViewport.h"
#include "platform/backend/sdl/FontLibrary.h"
#include "platform/backend/sdl/InputMapper.h"
#include "platform/backend/sdl/FrameRenderer.h"
#include "platform/backend/sdl/FrameDamage.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/WindowPresenter.h"
#include "platform/backend/sdl/WorldPass.h"

namespace qm {

struct WindowOptions {
  int width = 0, height = 0;  // window size; 0: fitted to the screen
  bool sound = true;          // open the audio device
};

class WindowBackend final : public Backend {
 public:
  WindowBackend();
  ~WindowBackend() override;
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // Opens the window; false with `error` set when there is no display or renderer.
  bool Open(std::string* error, const WindowOptions& options = {});

  bool isHeadless() const override { return false; }
  double BeginFrame(FrameInput& input, FrameEvents& events) override;
  void Present(const FrameData& frame) override;
  void PlayAudio(int source, const SoundClip& clip, float volume, float pitch, bool loop) override;
  void StopAudio(int source) override;
  void PauseAudio(int source, bool paused) override;
  void OpenAddress(const std::string& url) override;
  bool Screenshot(const std::string& path, std::string* error) override;

  SDL_Window* window() const { return window_.get(); }
  AudioMixer& audio() { return audio_; }
  FrameRenderer* renderer() { return renderer_.get(); }
  // Whether the 3D view is drawn (the renderer is SDL's OpenGL one).
  bool drawsWorld() const { return world_ != nullptr; }
  // The canvas area in the window's drawing pixels.
  const CanvasViewport& viewport() const { return view_; }
  // Whether frames are drawn only where they changed (off with QM_FULL_REDRAW=1, or where the
  // driver cannot show a part of the window).
  [[nodiscard]] bool drawsParts() const { return presenter_.keepsPicture(); }
  // The canvas area as the window's back buffer holds it (0xAARRGGBB, top row first), which is
  // what the window shows while it draws parts; false with `error` set otherwise.
  bool ReadShown(std::vector<uint32_t>* pixels, std::string* error);
  // Frames drawn only in part so far.
  [[nodiscard]] int64_t framesDrawnInPart() const { return partFrames_; }

 private:
  void UpdateViewport();
  // Draws the frame shown into the window (null) or a target texture.
  void DrawInto(SDL_Texture* target);
  // Draws the boxes of the canvas area that changed; false when the 3D view must show where
  // it was not drawn, and the whole frame must be drawn.
  bool DrawParts(const std::vector<PixelBox>& boxes);
  // Where the frame `next` differs from the one shown.
  FrameDamage DamageTo(const DrawList& next);
  void Close();

  WindowPtr window_;
  RendererPtr sdlRenderer_;
  TexturePtr frame_;  // the canvas area, for screenshots
  CanvasViewport view_;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<WorldPass> world_;  // null when the renderer is not OpenGL
  WindowPresenter presenter_;
  InputMapper input_;
  AudioMixer audio_;
  bool sdlUp_ = false, ttfUp_ = false, imgUp_ = false;
  bool drawn_ = false;     // the window shows a drawn picture
  bool shotTaken_ = false; // frame_ holds it too
  bool exposed_ = false;   // the window lost what it showed
  DrawList shown_;         // what the window shows
  PixelBox open_;          // what the interface left open of the 3D view
  PixelBox shownArea_;     // where the window's 3D view was drawn
  int shownW_ = 0, shownH_ = 0;  // the output's size when it was drawn
  int64_t drawnCount_ = 0;
  int64_t partFrames_ = 0;
  bool focused_ = true;  // as the engine starts
  uint64_t lastFrameAt_ = 0;
  uint64_t nextFrameAt_ = 0;
  int64_t frameCount_ = 0;
};

}  // namespace qm
