// quellmark: the game. Opens a window when a display is present; --headless (the default
// without a display) runs it on a virtual clock, driven by a script.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/App.h"
#include "platform/DateTime.h"
#include "platform/Trace.h"
#include "platform/EngineCore.h"
#include "platform/Random.h"
#include "platform/Assets.h"
#include "platform/Settings.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/driver/Driver.h"
#include "scenes/GameSetup.h"
#ifdef QM_HAVE_WINDOW
#include "platform/backend/sdl/WindowBackend.h"
#endif

namespace {

const char* kUsage =
    "usage: quellmark [--headless] [--data-dir DIR] [--settings FILE] [--lang NAME]\n"
    "                 [--clock ISO-LOCAL-TIME] [--seed N] [--script FILE|-] [--deep-link URI]\n"
    "                 [--assets DIR] [--verbose]\n"
    "  --headless    run without a window (the default when there is no display)\n"
    "  --data-dir    folder for the save file (default: $XDG_DATA_HOME/quellmark)\n"
    "  --settings    JSON file whose members override assets/settings.json\n"
    "  --lang        device language: a name (ChineseSimplified, English) or a locale (zh_CN)\n"
    "  --clock       device clock at start, local time (2026-12-27T09:00:00)\n"
    "  --seed        seed of the game's random source\n"
    "  --script      automation script to run (- reads standard input)\n"
    "  --deep-link   launch address handed to the game\n"
    "  --assets      folder with the game's assets\n"
    "  --verbose     echo the game's console lines to stderr\n";

struct Options {
  bool headless = false;
  bool window = false;
  std::string dataDir, settings, lang, clock, script, deepLink, assets;
  bool haveSeed = false;
  unsigned long long seed = 0;
  bool verbose = false;
};

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

int Fail(const std::string& msg) {
  std::cerr << "quellmark: " << msg << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return Fail("--data-dir needs a folder");
    } else if (a == "--settings") {
      if (!value(o.settings)) return Fail("--settings needs a file");
    } else if (a == "--lang") {
      if (!value(o.lang)) return Fail("--lang needs a name");
    } else if (a == "--clock") {
      if (!value(o.clock)) return Fail("--clock needs a date-time");
    } else if (a == "--script") {
      if (!value(o.script)) return Fail("--script needs a file or -");
    } else if (a == "--deep-link") {
      if (!value(o.deepLink)) return Fail("--deep-link needs an address");
    } else if (a == "--assets") {
      if (!value(o.assets)) return Fail("--assets needs a folder");
    } else if (a == "--seed") {
      std::string s;
      if (!value(s)) return Fail("--seed needs a number");
      char* end = nullptr;
      o.seed = std::strtoull(s.c_str(), &end, 10);
      if (!end || *end) return Fail("--seed needs a number");
      o.haveSeed = true;
    } else {
      return Fail("unknown option " + a);
    }
  }

  if (!o.assets.empty()) qm::Assets::SetRoot(o.assets);
  std::string error;
  if (!qm::Settings::Load(qm::Assets::root() + "/settings.json", o.settings, &error)) return Fail(error);
  qm::App::Configure(o.dataDir, o.lang);
  if (o.haveSeed) qm::Random::InitState(o.seed);
  qm::Console::SetEcho(o.verbose);
  if (!o.deepLink.empty()) qm::Settings::Set("launch_deep_link", o.deepLink);
  if (!o.clock.empty()) {
    auto t = qm::DateTime::ParseIso(o.clock);
    if (!t) return Fail("--clock: not a date-time: " + o.clock);
    qm::DeviceClock::SetLocal(*t);
  }

  bool headless = o.headless || (!o.window && !HasDisplay());
  std::unique_ptr<qm::Backend> backend;
#ifdef QM_HAVE_WINDOW
  if (!headless) {
    auto w = std::make_unique<qm::WindowBackend>();
    if (!w->Open(&error)) {
      if (o.window) return Fail("cannot open a window: " + error);
      std::cerr << "quellmark: no window (" << error << "), running headless\n";
      headless = true;
    } else {
      backend = std::move(w);
    }
  }
#else
  headless = true;
#endif
  if (!backend) backend = std::make_unique<qm::HeadlessBackend>();

  int code = 0;
  {
    qm::Engine engine(*backend);
    game::RegisterGame();
    std::string first = game::FirstScene();
    if (!first.empty()) engine.LoadSceneNow(first);

    qm::Driver driver(engine, std::cout);
    if (!o.script.empty()) {
      if (o.script == "-") {
        code = driver.Run(std::cin, std::cerr);
      } else {
        std::ifstream in(o.script);
        if (!in) return Fail("cannot read script " + o.script);
        code = driver.Run(in, std::cerr);
      }
      if (code == 0 && !driver.quit()) engine.SendQuit();
    } else if (headless) {
      std::istringstream demo(game::DemoScript());
      code = driver.Run(demo, std::cerr);
      if (code == 0 && !driver.quit()) engine.SendQuit();
    } else {
      while (!engine.quitRequested()) engine.Step();
    }
  }
  return code;
}
