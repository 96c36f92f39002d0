// State that lives for one run of the engine (once-only warnings, stand-in services,
// pending saves). The file that holds such state registers how to clear it, next to the
// state itself; every new engine clears all of it before its first frame.
#pragma once

namespace qm {

struct RunState {
  using Clear = void (*)();
  // Registers at static initialisation: `const RunState::Registrar kClear{[] { ... }};`
  struct Registrar {
    explicit Registrar(Clear clear) { Add(clear); }
  };
  static void Add(Clear clear);
  static void ClearAll();
};

}  // namespace qm
