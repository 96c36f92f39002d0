// The window backend in a real window (a virtual display in CI): what it draws, how the
// mouse, keys and window events reach the game, the driver's screenshot, and sound.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Engine.h"
#include "platform/core/EngineCore.h"
#include "platform/backend/sdl/WindowBackend.h"
#include "platform/driver/Driver.h"
#include "support/EngineFixture.h"
#include "window_tests/Shot.h"

namespace {

using qm::Color;
using qm::Entity;
using qm::Vec2;
using qmtest::Shot;

const Color kBackdrop = Color::FromBytes(20, 40, 90);
const Color kBlue(0, 0, 1);

// Puts a UI entity at `centre`. Directly under the canvas the anchor is the lower left corner, so
// `centre` is a canvas point. Deeper down the anchor is the parent's middle, so {0, 0} centres the
// child on its parent.
Entity* Place(const char* name, qm::Transform* parent, Vec2 centre, Vec2 size) {
  auto* g = Entity::CreateUI(name, parent);
  auto* rt = g->uiTransform();
  rt->SetAnchors({0, 0});
  if (parent && parent->parent()) rt->SetAnchors({0.5f, 0.5f});
  rt->SetAnchorOffset(centre);
  rt->SetSize(size);
  return g;
}

qm::Image* Picture(const char* name, qm::Transform* parent, Vec2 centre, Vec2 size, Color c,
                   const std::string& sprite = "") {
  auto* img = Place(name, parent, centre, size)->Add<qm::Image>();
  img->color = c;
  if (!sprite.empty()) img->sprite = qm::Assets::LoadSprite(sprite);
  return img;
}

// Writes keys, focus changes and quitting into one list, so a test can check their order as well
// as their arrival.
struct Watcher : qm::Script {
  std::vector<std::string> seen;
  void Update() override {
    if (qm::Input::KeyPressed(qm::KeyCode::Space)) seen.push_back("space");
    if (qm::Input::KeyPressed(qm::KeyCode::KeypadPlus)) seen.push_back("plus");
  }
  void OnAppFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void OnAppQuit() override { seen.push_back("quit"); }
};

// The test screen: a backdrop, a red square that a button turns blue, a half-filled bar,
// a mask, a faded group, a hidden object, a panel with a text and a gun.
void BuildScreen() {
  auto* canvas = Entity::CreateUI("Canvas");
  canvas->Add<qm::Canvas>();
  qm::Transform* c = canvas->transform();
  // Covers the whole 1080 x 1920 canvas and comes first, so the later pictures show on top of it.
  Picture("Backdrop", c, {540, 960}, {1080, 1920}, kBackdrop);
  Picture("Red", c, {200, 1700}, {200, 200}, Color::red());
  auto* fill = Picture("Fill", c, {800, 1700}, {400, 100}, Color::green());
  fill->type = qm::Image::Type::Filled;
  // The bar spans x 600..1000, so half of it ends at x 800. The screenshot test samples 700 and
  // 900, one on each side.
  fill->fillAmount = 0.5f;
  auto* mask = Picture("Mask", c, {540, 1300}, {200, 200}, Color::white());
  mask->entity()->Add<qm::Mask>()->showsMaskImage = false;
  // The child spans x 140..940 and y 1250..1350, the mask x 440..640 and y 1200..1400. Each
  // reaches past the other, so clipping and the unseen mask graphic can be tested at separate
  // points.
  Picture("Inside", mask->transform(), {0, 0}, {800, 100}, Color::yellow());
  auto* faded = Place("Faded", c, {200, 1300}, {200, 200});
  faded->Add<qm::AlphaGroup>()->alpha = 0;
  // Opaque magenta of its own, so only the group's alpha of 0 can keep it from showing.
  Picture("Ghost", faded->transform(), {0, 0}, {200, 200}, Color(1, 0, 1));
  Picture("Hidden", c, {880, 1300}, {200, 200}, Color(0, 1, 1))->entity()->SetShown(false);
  Picture("Panel", c, {540, 800}, {900, 500}, Color::white(), "Panel/Popup");
  auto* title = Place("Title", c, {540, 950}, {800, 120})->Add<qm::Text>();
  title->text = "金币 Coins 12.5K";
  title->fontSize = 70;
  title->font = qm::Assets::LoadFont("NotoSansHans-Bold");
  title->color = Color::black();
  Picture("Gun", c, {300, 700}, {200, 200}, Color::white(), "Gun/12");
  auto* button = Picture("Button", c, {780, 700}, {300, 120}, Color::white(), "Button/Green");
  auto* b = button->entity()->Add<qm::Button>();
  // Looks up "Red" when clicked and recolours it, which lets a test see from the colour alone
  // whether a click landed.
  b->onClick.AddListener([] { Entity::Find("Red")->Get<qm::Image>()->color = kBlue; });
  canvas->Add<Watcher>();
}

// Runs the test screen in a real window. The engine holds on to the backend, so `backend` is
// declared before `engine` and TearDown drops the engine first.
class WindowTest : public ::testing::Test {
 protected:
  // Half the canvas size each way, so one window pixel covers 2 x 2 canvas units and there are no
  // bars.
  void SetUp() override { Open({540, 960, false}); }
  void Open(const qm::WindowOptions& options) {
    qm::App::Configure(data.path(), "English");
    std::string error;
    // The skip returns from Open alone and leaves `engine` null. A SetUp that calls Open goes on
    // running and must check for that.
    if (!backend.Open(&error, options)) GTEST_SKIP() << "window tests skipped: no window (" << error << ")";
    engine = std::make_unique<qm::Engine>(backend);
    engine->RegisterScene("window-test", BuildScreen);
    engine->LoadSceneNow("window-test");
    // A few frames pass so that the scene is built and drawn before a test looks at it.
    Step(3);
  }
  void TearDown() override { engine.reset(); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine->Step();
  }
  std::string ShotPath(const char* name) { return data.path() + "/" + name; }
  Watcher* watcher() { return Entity::Find("Canvas")->Get<Watcher>(); }
  // Pushes a left click at window coordinates.
  void Click(int x, int y) {
    // Press and release each get their own frame, so the game sees the button go down and then up.
    // Window y counts from the top, unlike canvas y.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
      e.button.windowID = SDL_GetWindowID(backend.window());
      SDL_PushEvent(&e);
      Step();
    }
  }

  qmtest::TempDir data;
  qm::WindowBackend backend;
  std::unique_ptr<qm::Engine> engine;
};

TEST_F(WindowTest, TheScreenshotShowsTheTreeAsDrawn) {
  std::string error, path = ShotPath("screen.png");
  // The picture is 540 x 960, and Shot turns canvas points into its pixels: (200, 1700) is read at
  // column 100, row 110.
  ASSERT_TRUE(backend.Screenshot(path, &error)) << error;
  Shot shot(path);
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ(shot.width(), 540);
  EXPECT_EQ(shot.height(), 960);

  EXPECT_TRUE(Shot::Like(shot.At(540, 100), kBackdrop, 4));
  EXPECT_TRUE(Shot::Like(shot.At(200, 1700), Color::red(), 4));
  // Half filled from the left.
  EXPECT_TRUE(Shot::Like(shot.At(700, 1700), Color::green(), 4));
  EXPECT_TRUE(Shot::Like(shot.At(900, 1700), kBackdrop, 4));
  // The mask shows its child only inside itself, and not its own graphic.
  EXPECT_TRUE(Shot::Like(shot.At(540, 1300), Color::yellow(), 4));
  // x 700 lies on the child but outside the mask.
  EXPECT_TRUE(Shot::Like(shot.At(700, 1300), kBackdrop, 4));
  // y 1380 lies inside the mask but above the child, so white here would mean that the mask drew
  // its own graphic.
  EXPECT_TRUE(Shot::Like(shot.At(540, 1380), kBackdrop, 4));
  // A group at alpha 0 and an inactive object draw nothing.
  EXPECT_EQ(shot.CountUnlike({200, 1300}, {180, 180}, kBackdrop, 4), 0);
  // The 180 square stays 10 units inside the 200 one, so edge pixels don't blur the count and a
  // single stray pixel fails.
  EXPECT_EQ(shot.CountUnlike({880, 1300}, {180, 180}, kBackdrop, 4), 0);
  // The panel is drawn (light), the text on it is dark ink, the gun is a picture in its tier blue.
  Color cream = Color::FromBytes(246, 238, 220);
  // A spot on the panel clear of the title, the gun and the button, which gives the panel's plain
  // colour.
  EXPECT_TRUE(Shot::Like(shot.At(540, 650), cream, 30));
  int ink = shot.CountUnlike({540, 950}, {800, 110}, cream, 60);
  EXPECT_GT(ink, 400) << "the title's letters";
  // The 800 x 110 area is 400 x 55 = 22000 pixels. Ink must stay under six tenths of them, 13200.
  EXPECT_LT(ink, 800 * 110 / 4 * 6 / 10) << "letters, not a filled box";
  int blue = 0;
  // A step of 2 canvas units is one pixel, so this samples 80 x 80 pixels in the middle of the
  // gun.
  for (int y = 620; y < 780; y += 2)
    for (int x = 220; x < 380; x += 2) blue += Shot::Like(shot.At(static_cast<float>(x), static_cast<float>(y)), Color::FromBytes(46, 134, 222), 50);
  EXPECT_GT(blue, 40) << "gun 12 is in the second band's colour";
  // The area holds 140 x 50 = 7000 pixels, and more than half must differ from the panel's cream.
  EXPECT_GT(shot.CountUnlike({780, 700}, {280, 100}, cream, 40), 280 * 100 / 4 / 2) << "the button";
}

TEST_F(WindowTest, TheDriverTapsAndWritesShots) {
  std::ostringstream out;
  qm::Driver driver(*engine, out);
  std::string path = ShotPath("tapped.png");
  driver.Execute("tap Button");
  // Frames after the tap let the button's listener run and the new colour be drawn before the
  // shot.
  driver.Execute("frames 2");
  driver.Execute("shot \"" + path + "\"");
  Shot shot(path);
  ASSERT_TRUE(shot.ok());
  EXPECT_TRUE(Shot::Like(shot.At(200, 1700), kBlue, 4));
  // A shot that can't be written must raise a DriverError, so a script doesn't go on as if it had
  // its picture.
  EXPECT_THROW(driver.Execute("shot " + data.path() + "/no/such/folder/x.png"), qm::DriverError);
}

TEST_F(WindowTest, TheMouseClicksThroughTheBarsAtTheRightPlace) {
  // The canvas keeps its shape, 540 wide at a height of 960, so the other 160 pixels become bars
  // of 80 on each side.
  SDL_SetWindowSize(backend.window(), 700, 960);
  Step(2);
  ASSERT_EQ(backend.viewport().x, 80);
  // Canvas (780, 700) is the button: window (80 + 390, 960 - 350).
  Click(80 + 100, 960 - 350);  // beside it: nothing
  // One more frame, so that a late reaction to the click would show as well.
  Step();
  EXPECT_EQ(Entity::Find("Red")->Get<qm::Image>()->color, Color::red());
  // Column 470 less the bar is 390, which is canvas x 780. If the bar were not taken off, it would
  // be x 940, past the button's right edge at 930.
  Click(80 + 390, 960 - 350);
  EXPECT_EQ(Entity::Find("Red")->Get<qm::Image>()->color, kBlue);
  std::string error, path = ShotPath("wide.png");
  ASSERT_TRUE(backend.Screenshot(path, &error)) << error;
  Shot shot(path);
  ASSERT_TRUE(shot.ok());
  EXPECT_EQ(shot.width(), 540) << "the canvas area, without the bars";
  EXPECT_TRUE(Shot::Like(shot.At(200, 1700), kBlue, 4));
}

TEST_F(WindowTest, KeysFocusAndClosingReachTheGame) {
  // SDL_PushEvent copies the event into its queue, so `focus` can be changed and pushed again.
  auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_SPACE;
  push(key);
  Step();
  // Scripted keys join the player's.
  qm::FrameInput scripted;
  scripted.keys.push_back({qm::KeyCode::KeypadPlus, true});
  // Injected input reaches the game with the next Step, through the same KeyPressed query as a
  // real key.
  backend.Inject(scripted);
  Step();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(focus);
  Step();
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  push(focus);
  Step();
  EXPECT_FALSE(engine->quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  Step();
  EXPECT_TRUE(engine->quitRequested());
  // The whole list is compared, so repeats fail too: the space key is never released here, yet it
  // must count as pressed in one frame only.
  EXPECT_EQ(watcher()->seen, (std::vector<std::string>{"space", "plus", "blur", "focus", "quit"}));
}

TEST_F(WindowTest, FrameTimesAreRealAndPaced) {
  // 15 frames at 30 per second should take 0.5 s. The bound of 0.4 leaves room for a first frame
  // that is already partly over.
  qm::App::frameRateCap = 30;
  Uint64 t0 = SDL_GetTicks64();
  double game0 = qm::Time::RealElapsed();
  Step(15);
  double elapsed = static_cast<double>(SDL_GetTicks64() - t0) / 1000.0;
  // The cap is shared by the whole process, so it is put back before the checks and doesn't slow
  // later tests.
  qm::App::frameRateCap = -1;
  double game = qm::Time::RealElapsed() - game0;
  EXPECT_GT(elapsed, 0.4) << "15 frames at 30 per second take half a second";
  EXPECT_GT(game, 0.4);
  EXPECT_LT(game, elapsed + 0.2);
  // A single frame's time is held to a third of a second, however long the frame took. The 1e-6
  // allows for rounding.
  EXPECT_LE(qm::Time::RealDelta(), 1.0 / 3.0 + 1e-6);
}

// Sound through the dummy audio driver: a looping source plays until stopped, its volume
// and mute follow the source.
class WindowSoundTest : public WindowTest {
 protected:
  // The sound file and the asset root must be in place before Open starts the engine. The old root
  // is saved before that, so TearDown can restore it even after a skip.
  void SetUp() override {
    assets = std::make_unique<qmtest::TempDir>();
    std::filesystem::create_directories(assets->path() + "/Sfx");
    WriteWav(assets->path() + "/Sfx/Beep.wav", 0.1);
    oldRoot = qm::Assets::root();
    qm::Assets::SetRoot(assets->path());
    Open({540, 960, true});
    // `engine` is null when Open has already skipped for want of a window, and then the sound
    // device isn't asked about.
    if (engine && !backend.audio().isOpen()) GTEST_SKIP() << "no audio device";
  }
  void TearDown() override {
    // The engine ends while its asset folder is still the root. The root outlives the fixture, so
    // without the reset later tests would look in a deleted folder.
    WindowTest::TearDown();
    qm::Assets::SetRoot(oldRoot);
  }
  // Writes a mono 8-bit PCM file. One sample is one byte, so n serves as both sample count and
  // data size: 0.1 s gives 2205.
  static void WriteWav(const std::string& path, double seconds) {
    const uint32_t rate = 22050, n = static_cast<uint32_t>(rate * seconds);
    std::ofstream f(path, std::ios::binary);
    // Writes the number in the machine's own byte order. WAV wants the low byte first, so this
    // relies on a little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The size of all that follows: 4 bytes for "WAVE", 24 for the format chunk and 8 for the data
    // header make 36, then the samples.
    u32(36 + n);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    f.write("data", 4);
    u32(n);
    // A square wave around 128, the silent level of unsigned 8-bit sound: 25 samples at 88, then
    // 25 at 168. A period of 50 samples is 441 Hz.
    for (uint32_t i = 0; i < n; ++i) f.put(static_cast<char>(128 + ((i / 25) % 2 ? 40 : -40)));
  }
  std::unique_ptr<qmtest::TempDir> assets;
  std::string oldRoot;
};

TEST_F(WindowSoundTest, SourcesPlayLoopFollowTheirVolumeAndStop) {
  auto* go = Entity::Create("Music");
  auto* music = go->Add<qm::SoundPlayer>();
  music->clip = qm::Assets::LoadSoundClip("Sfx/Beep");
  ASSERT_TRUE(music->clip.valid());
  music->loop = true;
  music->volume = 0.5f;
  music->Play();
  int id = music->objectId();
  Step();
  EXPECT_TRUE(backend.audio().IsPlaying(id));
  // A volume of 0.5 comes out as 64, so the backend's scale runs to 128.
  EXPECT_EQ(backend.audio().VolumeOf(id), 64);
  music->mute = true;
  Step();
  EXPECT_EQ(backend.audio().VolumeOf(id), 0);
  Step(30);  // 0.5 s: three times the clip, still going round
  EXPECT_TRUE(backend.audio().IsPlaying(id));
  music->Stop();
  // No Step comes between, so Stop must take effect at once, unlike the mute above, which is read
  // after a frame.
  EXPECT_FALSE(backend.audio().IsPlaying(id));

  // A sound played once ends by itself.
  music->mute = false;
  music->PlayOnce(music->clip);
  // A one-off sound is kept under the negated id, apart from the source's own playback under `id`.
  EXPECT_TRUE(backend.audio().IsPlaying(-id));
  Step(30);
  EXPECT_FALSE(backend.audio().IsPlaying(-id));

  // A missing file plays nothing and breaks nothing.
  qm::SoundClip missing{"Nope", "Sfx/Nope", 1};
  // Goes straight to the backend under an id that no source in this test was given, with a clip
  // whose file isn't in the asset folder.
  backend.PlayAudio(7, missing, 1, 1, false);
  EXPECT_FALSE(backend.audio().IsPlaying(7));
}

// The game's own executable, driven by a script in a window, writes the current frame.
TEST(WindowGame, ScriptedWindowRunWritesAShot) {
  {
    // The probe only finds out whether a window can open. Its scope closes it before the game
    // opens its own.
    qm::WindowBackend probe;
    std::string error;
    if (!probe.Open(&error, {180, 320, false})) GTEST_SKIP() << "window tests skipped: no window (" << error << ")";
  }
  qmtest::TempDir dir;
  std::string script = dir.path() + "/shot.txt", png = dir.path() + "/frame.png";
  // The unnamed stream closes at the end of this statement, so the script is fully written before
  // the game reads it.
  std::ofstream(script) << "frames 5\nshot " << png << "\n";
  // With the machine's own sound system (no dummy driver), which may have no device.
  std::string cmd = std::string("env -u SDL_AUDIODRIVER \"") + QM_QUELLMARK_EXE + "\" --window --data-dir \"" +
                    dir.path() + "\" --script \"" + script + "\" > \"" + dir.path() + "/out.txt\" 2>&1";
  int rc = std::system(cmd.c_str());
  std::ifstream log(dir.path() + "/out.txt");
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  ASSERT_EQ(rc, 0) << text;
  Shot shot(png);
  ASSERT_TRUE(shot.ok()) << text;
  // Checks the shape and not the size, since the game picks its own window size here.
  EXPECT_NEAR(static_cast<double>(shot.width()) / shot.height(), 1080.0 / 1920.0, 0.01);
  // Only the game speaks on stderr: no sound library's own diagnostics.
  std::istringstream lines(text);
  // out.txt holds both output streams, so every line that isn't empty must start with the game's
  // prefix. rfind from position 0 matches only at the start.
  for (std::string line; std::getline(lines, line);)
    EXPECT_TRUE(line.empty() || line.rfind("quellmark: ", 0) == 0) << line;
}

}  // namespace
