// What a backend gives the engine each frame (time, input, application events) and what
// it does with a finished frame (draw it, play its sounds).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace qm {

struct SoundClip;
struct FrameData;

struct KeyEvent {
  KeyCode key;
  bool down;
};

// Input for one frame.
struct FrameInput {
  std::vector<KeyEvent> keys;  // in the order they happened
  std::vector<Touch> touches;  // the whole touch list of the frame
  Vec3 acceleration{0, 0, -1};
  float wheel = 0;  // mouse-wheel notches turned in the frame, positive away from the user
};

struct FrameEvents {
  std::optional<bool> focus;  // the window gained (true) or lost (false) focus
  bool quit = false;          // the window was closed
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Scripted input (the automation driver): used for the next frame, together with (or
  // instead of) what the device gives.
  void Inject(FrameInput in) { injected_ = std::move(in); hasInjected_ = true; }
  void InjectEvents(FrameEvents ev) { injectedEvents_ = ev; }

  virtual bool isHeadless() const = 0;
  // Whether it draws: the core builds the frame's draw list only for a backend that does.
  virtual bool drawsFrames() const { return !isHeadless(); }
  // Starts a frame: fills its input and events, returns the real seconds it covers.
  virtual double BeginFrame(FrameInput& input, FrameEvents& events) = 0;
  // Draws the finished frame from its draw list and sets the sound levels; it reads
  // nothing else of the engine.
  virtual void Present(const FrameData& frame) = 0;

  // Sounds. `source` identifies the playing source (its object id).
  virtual void PlayAudio(int source, const SoundClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void StopAudio(int source) = 0;
  virtual void PauseAudio(int source, bool paused) = 0;

  // Opens an address with the desktop (the window backend); headless runs only record it.
  virtual void OpenAddress(const std::string& url) { (void)url; }

  // Writes the current frame as a PNG; false with `error` set when it cannot.
  virtual bool Screenshot(const std::string& path, std::string* error) {
    if (error) *error = "this backend has no frame to capture";
    (void)path;
    return false;
  }

 protected:
  // Moves the scripted input of the coming frame into `in` / `ev`; false when none.
  bool TakeInjected(FrameInput& in, FrameEvents& ev) {
    if (injectedEvents_.focus) ev.focus = injectedEvents_.focus;
    ev.quit = ev.quit || injectedEvents_.quit;
    injectedEvents_ = {};
    if (!hasInjected_) return false;
    in = std::move(injected_);
    injected_ = {};
    hasInjected_ = false;
    return true;
  }

 private:
  FrameInput injected_;
  FrameEvents injectedEvents_;
  bool hasInjected_ = false;
};

}  // namespace qm
