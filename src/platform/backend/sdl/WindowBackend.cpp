/*
 * Runs the game's window: opens SDL with its renderer, fonts, 3D view and sound, then serves one
 * BeginFrame and one Present per frame. BeginFrame waits for the frame's turn and collects events
 * and input. Present compares the new draw list with shown_, the one on the screen, and does
 * nothing to the picture, redraws the changed boxes with DrawParts, or redraws everything with
 * DrawInto. open_ carries the area the interface leaves free for the 3D view from one draw to the
 * next. Screenshot draws shown_ again into the frame_ texture, while ReadShown reads the window
 * itself.
 */
#include "platform/backend/sdl/WindowBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/device/App.h"
#include "platform/core/DrawList.h"
#include "platform/backend/sdl/DamageBoxes.h"
#include "platform/backend/sdl/SameDrawList.h"
#include "platform/backend/sdl/WorldDamage.h"

namespace qm {

namespace {
// Colour of the canvas before the scene draws, and of the bars around it.
constexpr SDL_Color kCanvas{24, 30, 42, 255};
constexpr SDL_Color kBars{0, 0, 0, 255};

// SDL falls back to drivers that draw nowhere when there is no display; a window nobody
// sees is no window, unless SDL_VIDEODRIVER asked for one of them.
bool ShowsOnScreen(const char* driver) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return true;
  return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// The index of SDL's OpenGL renderer, or -1. Asking for a driver by name (SDL_RENDER_DRIVER)
// leaves the choice to SDL.
int OpenGlRendererIndex() {
  const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
  if (asked && *asked) return -1;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "opengl") == 0) return i;
  }
  return -1;
}
}  // namespace

WindowBackend::WindowBackend() = default;

WindowBackend::~WindowBackend() { Close(); }

bool WindowBackend::Open(std::string* error, const WindowOptions& options) {
  auto fail = [&](const std::string& what) {
    // SDL's error text is read before Close, which shuts SDL down.
    if (error) *error = what + ": " + SDL_GetError();
    Close();
    return false;
  };
  // A second call on an open window changes nothing and ignores its options.
  if (window_) return true;
  // Mesa's software renderer starts a drawing thread per core; past four they cost more in
  // hand-overs than they draw at a phone-shaped window's size. A value set by the user wins.
  setenv("LP_NUM_THREADS", "4", 0);
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Textures created from here on are scaled with linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no video");
  sdlUp_ = true;
  if (!ShowsOnScreen(SDL_GetCurrentVideoDriver())) {
    // SDL itself succeeded here, so there is no SDL error to add.
    if (error) *error = "no display";
    Close();
    return false;
  }

  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 540, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 540, 1000};
    // Takes nine tenths of the usable height within limits: 1000 gives 900, while 1200 gives 1080
    // and is cut to 960. The width follows from the screen's proportions; if it does not fit, the
    // size is worked out again from the width.
    h = std::clamp(usable.h * 9 / 10, 320, 960);
    w = h * Screen::width / Screen::height;
    if (w > usable.w) {
      w = std::max(180, usable.w * 9 / 10);
      h = w * Screen::height / Screen::width;
    }
  }
  // The interface and the 3D view share SDL's OpenGL renderer: one context, one frame.
  const int gl = OpenGlRendererIndex();
  // Must be set before the window is created, since the window's pixel format is chosen then.
  if (gl >= 0) SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // the 3D view draws straight into the window
  window_.reset(SDL_CreateWindow("Quellmark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (gl >= 0 ? SDL_WINDOW_OPENGL : 0)));
  if (!window_) return fail("no window");
  SDL_SetWindowMinimumSize(window_.get(), 180, 320);
  if (gl >= 0) sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), gl, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  // Each further attempt runs only if there is no renderer yet or it cannot draw into textures,
  // which frame_ needs. The order is OpenGL, any accelerated driver, then software.
  if (!sdlRenderer_ || !SDL_RenderTargetSupported(sdlRenderer_.get()))
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  if (!sdlRenderer_ || !SDL_RenderTargetSupported(sdlRenderer_.get()))
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  if (!sdlRenderer_) return fail("no renderer");
  SDL_SetRenderDrawBlendMode(sdlRenderer_.get(), SDL_BLENDMODE_BLEND);

  if (TTF_Init() != 0) return fail("no font engine");
  ttfUp_ = true;
  fonts_ = std::make_unique<FontLibrary>();
  if (!fonts_->available()) std::cerr << "quellmark: no font found (install fonts-noto-cjk); texts are not drawn\n";
  imgUp_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  renderer_ = std::make_unique<FrameRenderer>(sdlRenderer_.get(), *fonts_);
  SDL_StopTextInput();
  world_ = std::make_unique<WorldPass>();
  // The 3D view is optional: when it fails, world_ stays null and the drawing code tests for that.
  if (std::string why; !world_->Open(sdlRenderer_.get(), &why)) {
    std::cerr << "quellmark: no 3D view (" << why << ")\n";
    world_.reset();
  }
  // QM_FULL_REDRAW=1 draws and swaps every frame whole, for comparing the two.
  const char* full = SDL_getenv("QM_FULL_REDRAW");
  presenter_.Open(sdlRenderer_.get(), !(full && std::strcmp(full, "1") == 0));

  if (options.sound) {
    std::string why;
    if (!audio_.Open(&why)) std::cerr << "quellmark: no sound (" << why << "), playing silently\n";
  }
  UpdateViewport();
  // UpdateViewport has no result of its own; a null frame_ is how its failure shows.
  if (!frame_) return fail("no frame texture");
  return true;
}

// Also cleans up after an Open that stopped halfway, so the flags tell which libraries were
// started. The order matters: fonts go before TTF_Quit, textures before their renderer, the
// renderer before its window, and SDL itself last.
void WindowBackend::Close() {
  world_.reset();
  renderer_.reset();
  frame_.reset();
  fonts_.reset();
  if (ttfUp_) TTF_Quit();
  if (imgUp_) IMG_Quit();
  ttfUp_ = imgUp_ = false;
  sdlRenderer_.reset();
  window_.reset();
  audio_.Close();
  if (sdlUp_) SDL_Quit();
  sdlUp_ = false;
  drawn_ = false;
}

void WindowBackend::UpdateViewport() {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(sdlRenderer_.get(), &ow, &oh);
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  // Drawing works in output pixels, but mouse events come in window units. On a high-density
  // display a window 540 units wide can have 1080 pixels, so each side gets its own fit.
  view_ = CanvasViewport::Fit(ow, oh);
  input_.SetView(CanvasViewport::Fit(ww, wh));
  input_.SetWindowSize(ww, wh);
  int tw = 0, th = 0;
  if (frame_) SDL_QueryTexture(frame_.get(), nullptr, nullptr, &tw, &th);
  if (!frame_ || tw != view_.width || th != view_.height) {
    if (world_) world_->Forget();
    frame_.reset(SDL_CreateTexture(sdlRenderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, view_.width,
                                   view_.height));
    // A new canvas size makes the old picture useless: clearing drawn_ forces a whole redraw, and
    // the 3D view may cover the full canvas until the interface reports its open area.
    drawn_ = false;
    open_ = shownArea_ = {0, 0, view_.width, view_.height};
  }
}

double WindowBackend::BeginFrame(FrameInput& input, FrameEvents& events) {
  const uint64_t freq = SDL_GetPerformanceFrequency();
  int rate = App::frameRateCap > 0 ? std::min(App::frameRateCap, 1000) : 60;
  const uint64_t period = freq / static_cast<uint64_t>(rate);
  uint64_t now = SDL_GetPerformanceCounter();
  if (frameCount_ > 0 && now < nextFrameAt_) {
    // Whole milliseconds only: a wait of 16.7 ms sleeps for 16.
    SDL_Delay(static_cast<Uint32>((nextFrameAt_ - now) * 1000 / freq));
    now = SDL_GetPerformanceCounter();
  }
  // The next deadline counts from the last one, not from now, so small delays do not add up: at 60
  // frames a second, a frame 5 ms late leaves about 11.7 ms to the next. Being more than a whole
  // period late starts afresh from now, which avoids a burst of hurried frames.
  nextFrameAt_ = (frameCount_ == 0 || now > nextFrameAt_ + period) ? now + period : nextFrameAt_ + period;
  // The first frame has no predecessor to measure from, so it reports one nominal period.
  // frameCount_ grows in Present, so this holds until the first Present.
  double dt = frameCount_ == 0 ? 1.0 / rate : static_cast<double>(now - lastFrameAt_) / static_cast<double>(freq);
  lastFrameAt_ = now;
  // After a stall of two seconds the game still advances by only a third of a second.
  dt = std::clamp(dt, 0.0, 1.0 / 3.0);

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      events.quit = true;
    } else if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
          bool gained = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          if (!gained) input_.CancelAll();
          // Only a real change is reported; a repeated event for the same state leaves
          // events.focus alone.
          if (gained != focused_) events.focus = gained;
          focused_ = gained;
          break;
        }
        // Done inside the loop so that pointer events later in the queue are mapped with the new
        // size.
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateViewport(); break;
        // The window's content may be lost, so the next Present draws even an unchanged list.
        case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
        default: break;
      }
    } else {
      input_.Handle(e);
    }
  }
  FrameInput real;
  input_.Build(real);
  FrameInput scripted;
  if (TakeInjected(scripted, events)) {
    // The script's touches win over the player's touches of the same id.
    input.keys = std::move(real.keys);
    input.keys.insert(input.keys.end(), scripted.keys.begin(), scripted.keys.end());
    input.touches = std::move(scripted.touches);
    for (const Touch& t : real.touches)
      if (std::none_of(input.touches.begin(), input.touches.end(), [&](const Touch& s) { return s.fingerId == t.fingerId; }))
        input.touches.push_back(t);
    // Acceleration comes from the script alone, while wheel movement from both adds up.
    input.acceleration = scripted.acceleration;
    input.wheel = real.wheel + scripted.wheel;
  } else {
    input = std::move(real);
  }
  return dt;
}

void WindowBackend::Present(const FrameData& frame) {
  // Comes before the comparison below because a changed canvas size clears drawn_.
  UpdateViewport();
  ++frameCount_;
  // Sound is synchronised before the early return, so it keeps up while the picture stands still.
  audio_.Sync(frame.audio);
  // A picture like the one on the screen is not drawn again; the pacing in BeginFrame keeps
  // the frame rate.
  if (drawn_ && !exposed_ && SameDrawList(frame.draw, shown_)) return;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(sdlRenderer_.get(), &outW, &outH);
  FrameDamage damage;
  damage.whole = true;
  const bool resized = outW != shownW_ || outH != shownH_;
  // Partial drawing needs a valid earlier picture that the window has kept at the same size.
  // DamageTo compares against shown_, so it has to run before shown_ is replaced.
  if (presenter_.keepsPicture() && drawn_ && !exposed_ && !resized) damage = DamageTo(frame.draw);
  if (resized) presenter_.Resized();
  shown_ = frame.draw;
  if (damage.whole || !DrawParts(damage.boxes)) {
    DrawInto(nullptr);
    damage.boxes = {{0, 0, outW, outH}};
  } else {
    ++partFrames_;
    // Damage boxes count from the canvas corner, but Show gets output pixels: with the canvas at x
    // 100, a box from 10 to 50 becomes 110 to 150.
    for (PixelBox& b : damage.boxes) b = {b.x0 + view_.x, b.y0 + view_.y, b.x1 + view_.x, b.y1 + view_.y};
  }
  presenter_.Show(damage.boxes, outH);
  shownW_ = outW;
  shownH_ = outH;
  drawn_ = true;
  exposed_ = false;
  // The picture in frame_ is now out of date, so the next Screenshot must draw it again.
  shotTaken_ = false;
  // Age is counted in drawn frames, so texts on a still screen do not expire while nothing is
  // redrawn.
  renderer_->EndFrame(drawnCount_++);
}

FrameDamage WindowBackend::DamageTo(const DrawList& next) {
  auto pixels = [&](const DrawItem2D& item) { return renderer_->Bounds(view_, item, drawnCount_); };
  // The 3D view is drawn over the whole canvas area.
  auto solids = [&](const DrawList& before, const DrawList& now, std::vector<PixelBox>* boxes) {
    return WorldDamage(before, now, view_.width, view_.height, boxes);
  };
  return FindDamage(shown_, next, view_.width, view_.height, world_ ? open_ : PixelBox{}, pixels, solids);
}

bool WindowBackend::DrawParts(const std::vector<PixelBox>& boxes) {
  SDL_Renderer* r = sdlRenderer_.get();
  SDL_SetRenderTarget(r, nullptr);
  const SDL_Rect canvas{view_.x, view_.y, view_.width, view_.height};
  const PixelBox place{canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h};
  // Copied because open_ is replaced below and the result is judged against the area that was used
  // for drawing.
  const PixelBox area = open_;
  // The viewport puts the origin at the canvas corner, so clip boxes can be used in canvas
  // coordinates.
  SDL_RenderSetViewport(r, &canvas);
  for (const PixelBox& b : boxes) {
    // Each box from nothing: the canvas colour, the 3D view where it shows, the items over it.
    const SDL_Rect box{b.x0, b.y0, b.width(), b.height()};
    SDL_RenderSetClipRect(r, &box);
    SDL_SetRenderDrawColor(r, kCanvas.r, kCanvas.g, kCanvas.b, kCanvas.a);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // The clip is lifted before the 3D view and the items; both get the box as an argument
    // instead.
    SDL_RenderSetClipRect(r, nullptr);
    if (world_) world_->Draw(shown_, place, CutBox(area, b));
    renderer_->Draw(view_, shown_, drawnCount_, &b);
  }
  SDL_RenderSetViewport(r, nullptr);
  open_ = renderer_->openArea();
  // False when the interface now leaves open more than the 3D view was drawn for. Present then
  // falls back to DrawInto, which starts from the new open_.
  return !world_ || !shown_.hasEye || area.Holds(open_);
}

// Draws shown_ whole, into the window when `target` is null and otherwise into the texture.
void WindowBackend::DrawInto(SDL_Texture* target) {
  SDL_Renderer* r = sdlRenderer_.get();
  SDL_SetRenderTarget(r, target);
  // The window shows the canvas area with bars around it; the texture holds the area alone.
  const SDL_Rect canvas{target ? 0 : view_.x, target ? 0 : view_.y, view_.width, view_.height};
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  const bool bars = !target && (canvas.w < outW || canvas.h < outH);
  // The 3D view goes where the interface left it open the last time; where the interface
  // opens more than that, the frame is drawn again. A screenshot shows what the window shows.
  for (PixelBox area = target ? shownArea_ : open_;;) {
    if (!target) shownArea_ = area;
    SDL_RenderSetViewport(r, nullptr);
    // SDL_RenderClear ignores the viewport and colours the whole target, so with bars it paints
    // them first and the canvas is filled on top.
    const SDL_Color under = bars ? kBars : kCanvas;
    SDL_SetRenderDrawColor(r, under.r, under.g, under.b, under.a);
    SDL_RenderClear(r);
    SDL_RenderSetViewport(r, &canvas);
    if (bars) {
      SDL_SetRenderDrawColor(r, kCanvas.r, kCanvas.g, kCanvas.b, kCanvas.a);
      SDL_RenderFillRect(r, nullptr);
    }
    if (world_) world_->Draw(shown_, {canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h}, area);
    renderer_->Draw(view_, shown_, drawnCount_);
    // A screenshot takes one pass and leaves open_ untouched, so it does not influence the next
    // window frame.
    if (target) break;
    open_ = renderer_->openArea();
    // If the 3D view got 400 rows and the interface then leaves 600 open, a second pass draws it
    // for 600. Without an eye in the list one pass is enough.
    if (!world_ || !shown_.hasEye || area.Holds(open_)) break;
    area = open_;
  }
  SDL_RenderSetViewport(r, nullptr);
  SDL_SetRenderTarget(r, nullptr);
}

bool WindowBackend::ReadShown(std::vector<uint32_t>* pixels, std::string* error) {
  // Reading back is only meaningful if the window still holds its picture after being shown.
  if (!drawn_ || !presenter_.keepsPicture()) {
    if (error) *error = drawn_ ? "the window does not keep its picture" : "no frame has been drawn yet";
    return false;
  }
  SDL_Renderer* r = sdlRenderer_.get();
  SDL_SetRenderTarget(r, nullptr);
  const SDL_Rect canvas{view_.x, view_.y, view_.width, view_.height};
  // Receives the canvas without its bars, one ARGB word per pixel and no padding between rows.
  pixels->assign(static_cast<size_t>(view_.width) * static_cast<size_t>(view_.height), 0);
  if (SDL_RenderReadPixels(r, &canvas, SDL_PIXELFORMAT_ARGB8888, pixels->data(), view_.width * 4) != 0) {
    if (error) *error = std::string("cannot read the window: ") + SDL_GetError();
    return false;
  }
  return true;
}

void WindowBackend::PlayAudio(int source, const SoundClip& clip, float volume, float /*pitch*/, bool loop) {
  audio_.Play(source, clip, volume, loop);
}
void WindowBackend::StopAudio(int source) { audio_.Stop(source); }
void WindowBackend::PauseAudio(int source, bool paused) { audio_.Pause(source, paused); }

void WindowBackend::OpenAddress(const std::string& url) {
  // An empty address is ignored; a failure is only logged, since there is no result to return.
  if (!url.empty() && SDL_OpenURL(url.c_str()) != 0) std::cerr << "quellmark: cannot open " << url << "\n";
}

bool WindowBackend::Screenshot(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  if (!drawn_ || !frame_) return fail("no frame has been drawn yet");
  // The window's own pictures are not read back: the frame shown is drawn once more for it.
  if (!shotTaken_) DrawInto(frame_.get());
  // The texture stays valid until Present draws again, so further screenshots of the same frame
  // skip the drawing.
  shotTaken_ = true;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, view_.width, view_.height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return fail(std::string("no memory for the picture: ") + SDL_GetError());
  SDL_Renderer* r = sdlRenderer_.get();
  // SDL reads from the current target, and DrawInto has set it back to the window.
  SDL_SetRenderTarget(r, frame_.get());
  int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
  // Restored before the result is checked, so a failed read does not leave later drawing aimed at
  // the texture.
  SDL_SetRenderTarget(r, nullptr);
  if (rc != 0) return fail(std::string("cannot read the frame: ") + SDL_GetError());
  if (IMG_SavePNG(s.get(), path.c_str()) != 0) return fail("cannot write " + path + ": " + IMG_GetError());
  return true;
}

}  // namespace qm
