// A window that draws only where a frame changed shows what drawing the whole frame shows,
// pixel for pixel: the game played in a window, every frame read back from the window, then
// drawn again whole (as after the window was exposed) and read back again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/core/DrawList.h"
#include "platform/backend/sdl/WindowBackend.h"
#include "platform/driver/Driver.h"
#include "scenes/GameSetup.h"
#include "support/EngineFixture.h"

namespace {

// The window backend under the engine; each frame it shows is drawn a second time, whole,
// and the two pictures compared.
class WholeAgain final : public qm::Backend {
 public:
  explicit WholeAgain(qm::WindowBackend& window) : window_(window) {}

  bool isHeadless() const override { return false; }
  double BeginFrame(qm::FrameInput& input, qm::FrameEvents& events) override {
    qm::FrameInput scripted;
    qm::FrameEvents scriptedEvents;
    if (TakeInjected(scripted, scriptedEvents)) window_.Inject(std::move(scripted));
    window_.InjectEvents(scriptedEvents);
    // Frames of a 60th of a second, drawn as fast as they come: the pacing is not under test
    // (the game sets its own cap as it starts).
    qm::App::frameRateCap = 1000;
    window_.BeginFrame(input, events);
    return 1.0 / 60;
  }
  void Present(const qm::FrameData& frame) override {
    const int64_t inPart = window_.framesDrawnInPart();
    window_.Present(frame);
    if (window_.framesDrawnInPart() == inPart) return;  // drawn whole already
    std::vector<uint32_t> parts, whole;
    std::string error;
    ASSERT_TRUE(window_.ReadShown(&parts, &error)) << error;
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(window_.window());
    SDL_PushEvent(&exposed);
    qm::FrameInput input;
    qm::FrameEvents events;
    window_.BeginFrame(input, events);
    window_.Present(frame);
    ASSERT_TRUE(window_.ReadShown(&whole, &error)) << error;
    ASSERT_EQ(parts.size(), whole.size());
    const int width = window_.viewport().width;
    for (size_t i = 0; i < parts.size(); ++i)
      if (parts[i] != whole[i]) {
        ++differing;
        if (first.empty())
          first = "frame " + std::to_string(frames) + " at " + std::to_string(i % width) + ", " +
                  std::to_string(i / width);
      }
    ++frames;
  }
  void PlayAudio(int source, const qm::SoundClip& clip, float volume, float pitch, bool loop) override {
    window_.PlayAudio(source, clip, volume, pitch, loop);
  }
  void StopAudio(int source) override { window_.StopAudio(source); }
  void PauseAudio(int source, bool paused) override { window_.PauseAudio(source, paused); }
  bool Screenshot(const std::string& path, std::string* error) override { return window_.Screenshot(path, error); }

  int frames = 0;         // frames drawn in part and compared
  int64_t differing = 0;  // pixels that differed, over all of them
  std::string first;      // where the first one was

 private:
  qm::WindowBackend& window_;
};

// In each language: the Chinese texts lay out wider and taller than their rectangles.
class WindowParts : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    qmtest::UseShippedSettings();
    qm::App::Configure(data.path(), GetParam());
    std::string error;
    if (!window.Open(&error, {270, 480, false})) GTEST_SKIP() << "window tests skipped: no window (" << error << ")";
    if (!window.drawsParts()) GTEST_SKIP() << "this renderer draws every frame whole: nothing to compare";
    cap = qm::App::frameRateCap;
    engine = std::make_unique<qm::Engine>(checked);
    game::RegisterGame();
    engine->LoadSceneNow("demo");  // the merge screen, past the loading screen
  }
  void TearDown() override {
    engine.reset();
    qm::App::frameRateCap = cap;
  }
  void Play(std::initializer_list<const char*> lines) {
    std::ostringstream out;
    qm::Driver driver(*engine, out);
    for (const char* line : lines) ASSERT_NO_THROW(driver.Execute(line)) << line;
  }
  void ExpectSamePictures(const char* what) {
    EXPECT_GT(checked.frames, 10) << what << ": frames drawn in part";
    EXPECT_EQ(checked.differing, 0) << what << ": pixels that differ from the whole frame, the first in "
                                    << checked.first;
  }

  qmtest::TempDir data;
  qm::WindowBackend window;
  WholeAgain checked{window};
  std::unique_ptr<qm::Engine> engine;
  int cap = 0;
};

// The showcase's models turn, the tutorial's hand and the start button's arrows move; the
// shop opens over the board and closes again.
TEST_P(WindowParts, TheMergeScreenAndAPopupLookAsDrawnWhole) {
  const std::string shot = "shot " + data.path() + "/merge.png";  // a screenshot between frames drawn in part
  Play({"until StartButton", "set HaveComputeEnterGame true", "frames 40", "tap btn_Shop", "frames 30",
        "tap Canvas/PopUpWindows/StorePanel(Clone)/Back", "frames 10", shot.c_str(), "frames 20"});
  ExpectSamePictures("merge screen");
}

// Bandits run to their cover and fire under the HUD and the crosshair; the pause dialog
// opens over the view.
TEST_P(WindowParts, ABattleLooksAsDrawnWhole) {
  Play({"until StartButton", "set HaveComputeEnterGame true", "set XinShouLevel 1", "set NowLevel 2", "load Level2",
        "frames 90", "tap GamePause", "frames 20"});
  ExpectSamePictures("battle");
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowParts, ::testing::Values("English", "ChineseSimplified"));

}  // namespace
