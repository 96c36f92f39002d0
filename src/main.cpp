// quellmark: the game. Opens a window when a display is present; --headless (the default
// without a display) runs it on a virtual clock, driven by a script.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/device/App.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/DateTime.h"
#include "platform/io/Trace.h"
#include "platform/core/EngineCore.h"
#include "platform/core/Random.h"
#include "platform/core/Assets.h"
#include "platform/io/Settings.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/driver/Driver.h"
#include "scenes/DemoPlay.h"
#include "scenes/GameSetup.h"
#ifdef QM_HAVE_WINDOW
#include "platform/backend/sdl/WindowBackend.h"
#endif

namespace {

const char* kUsage =
    "usage: quellmark [--headless | --window] [--data-dir DIR] [--settings FILE] [--lang NAME]\n"
    "                 [--clock ISO-LOCAL-TIME] [--seed N] [--script FILE|-] [--deep-link URI]\n"
    "                 [--assets DIR] [--verbose] [--help]\n"
    "  --headless    run without a window (the default when there is no display)\n"
    "  --window      run in a window; fails when none can be opened\n"
    "  --data-dir    folder for the save file (default: $XDG_DATA_HOME/quellmark)\n"
    "  --settings    JSON file whose members override assets/settings.json\n"
    "  --lang        device language: a name (ChineseSimplified, English) or a locale (zh_CN)\n"
    "  --clock       device clock at start, local time (2026-12-27T09:00:00)\n"
    "  --seed        seed of the game's random source\n"
    "  --script      automation script to run (- reads standard input)\n"
    "  --deep-link   launch address handed to the game\n"
    "  --assets      folder with the game's assets\n"
    "  --verbose     echo the game's console lines to stderr\n"
    "  --help        show this text\n"
    "Without --script, a headless run plays the first minutes of the game on a scratch data\n"
    "folder of its own.\n";

// The command line as parsed. An empty string means the option was not given, while the seed needs
// its own flag because 0 is a usable seed.
struct Options {
  bool headless = false;
  bool window = false;
  std::string dataDir, settings, lang, clock, script, deepLink, assets;
  bool haveSeed = false;
  unsigned long long seed = 0;
  bool verbose = false;
};

// A variable that is set but empty counts as no display, the same as one that is not set.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// For mistakes on the command line or in the settings: prints the usage after the message and
// gives exit code 2, so a script can tell them from the code 1 of Stop.
int Fail(const std::string& msg) {
  std::cerr << "quellmark: " << msg << "\n" << kUsage;
  return 2;
}

// A start that cannot go on for a reason other than the command line.
int Stop(const std::string& msg) {
  std::cerr << "quellmark: " << msg << "\n";
  return 1;
}

// A folder of its own for the headless demo, removed when the run ends.
class ScratchFolder {
 public:
  // mkdtemp replaces the six X's inside the string itself, so tmpl holds the real folder name
  // afterwards. When it fails, path_ stays empty, and main checks for that before it uses the
  // folder.
  ScratchFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quellmark-demo-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~ScratchFolder() {
    // The error_code form of remove_all reports failure without throwing its filesystem error,
    // which must not leave a destructor. The empty check skips the case where no folder was made.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // Not copyable: the first of two copies to go would delete the folder the other still uses.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the current option and moves i onto it, so the loop does not read
    // the value as an option of its own. Returns false when the option is the last argument.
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
      // strtoull leaves end at the first character it could not use, so "12x" stops at the x and
      // is refused, while "12" ends on the terminator and passes.
      if (!end || *end) return Fail("--seed needs a number");
      o.haveSeed = true;
    } else {
      return Fail("unknown option " + a);
    }
  }

  if (!o.lang.empty() && !qm::IsKnownLanguage(o.lang))
    return Fail("--lang: unknown language " + o.lang + "; accepted: " + qm::KnownLanguageNames() +
                ", or a locale such as zh_CN");
  // Before any window library runs: without a display it would only print its own noise.
  if (o.window && !o.headless && !HasDisplay())
    return Stop("cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)");
  // The root has to be set before the settings load, since the path of settings.json is built from
  // it.
  if (!o.assets.empty()) qm::Assets::SetRoot(o.assets);
  std::string error;
  if (!qm::Settings::Load(qm::Assets::root() + "/settings.json", o.settings, &error)) return Fail(error);
  qm::App::Configure(o.dataDir, o.lang);
  // Needs the Configure call above: which tables are required depends on the device language it
  // sets. The message names the first missing table and counts the others, so three missing tables
  // read as the first one "and 2 more".
  if (auto missing = game::MissingTables(qm::App::deviceLanguage() == "ChineseSimplified"); !missing.empty())
    return Stop("the assets folder " + qm::Assets::root() + " does not hold the game's tables (" + missing.front() +
                (missing.size() > 1 ? " and " + std::to_string(missing.size() - 1) + " more" : "") +
                " missing); name the game's assets folder with --assets");
  if (o.haveSeed) qm::Random::Seed(o.seed);
  qm::Console::SetEcho(o.verbose);
  if (!o.deepLink.empty()) qm::Settings::Set("launch_deep_link", o.deepLink);
  if (!o.clock.empty()) {
    auto t = qm::DateTime::ParseIso(o.clock);
    if (!t) return Fail("--clock: not a date-time: " + o.clock);
    qm::DeviceClock::SetLocal(*t);
  }

  // --headless wins when both modes are given. With neither, the display decides: a window when
  // there is one, headless otherwise.
  bool headless = o.headless || (!o.window && !HasDisplay());
  std::unique_ptr<qm::Backend> backend;
#ifdef QM_HAVE_WINDOW
  if (!headless) {
    auto w = std::make_unique<qm::WindowBackend>();
    if (!w->Open(&error)) {
      // A window asked for by name is a promise, so failing to open it ends the run with code 1. A
      // window chosen only because a display exists falls back to headless with a note on stderr.
      if (o.window) return Stop("cannot open a window: " + error);
      std::cerr << "quellmark: no window (" << error << "), running headless\n";
      headless = true;
    } else {
      backend = std::move(w);
    }
  }
#else
  headless = true;
#endif
  // Still empty for a headless run and for a window that failed to open, so from here on the
  // engine has a backend in either case.
  if (!backend) backend = std::make_unique<qm::HeadlessBackend>();

  // The demo never plays on the player's own data.
  const bool demo = headless && o.script.empty();
  // Declared before the lock on purpose: locals are destroyed in reverse order, so the lock is let
  // go first and the folder is removed after it.
  std::unique_ptr<ScratchFolder> scratch;
  if (demo) {
    scratch = std::make_unique<ScratchFolder>();
    if (scratch->path().empty()) return Stop("cannot make a scratch folder for the demo");
    // Second call of Configure, now with the scratch folder. It must come before the lock and the
    // engine, because the lock takes App::dataFolder() and would otherwise hold the player's
    // folder.
    qm::App::Configure(scratch->path(), o.lang);
  }
  qm::DataFolderLock lock;
  // Taken before the engine exists and held until main returns, so the whole life of the engine
  // lies inside the lock.
  if (!lock.Acquire(qm::App::dataFolder(), &error)) return Stop(error);

  int code = 0;
  {
    // The inner block ends the driver and then the engine while the lock, the scratch folder and
    // the backend they use are still there.
    qm::Engine engine(*backend);
    game::RegisterGame();
    std::string first = game::FirstScene();
    // An empty name means no scene is loaded here, and the engine starts without one.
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
      // A script that ended well without quitting gets the quit sent for it. After a failure no
      // quit is sent, and the script's code becomes the exit code.
      if (code == 0 && !driver.quit()) engine.SendQuit();
    } else if (demo) {
      // The demo's result is the exit code as well, and as with a script the quit is sent only
      // after a success.
      code = game::PlayDemo(engine, std::cout, std::cerr);
      if (code == 0) engine.SendQuit();
    } else {
      while (!engine.quitRequested()) engine.Step();
    }
  }
  return code;
}
