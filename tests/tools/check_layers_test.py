#!/usr/bin/env python3
"""The include rule of tools/check_layers.py on a small tree: one file per case, each with
one include, and the lines the check refuses."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"
RULES = ["--order", "platform", "framework", "merge", "battle+enemies", "panels", "scenes",
         "--beside", "platform/driver:scenes", "platform/backend:main",
         "--inner", "platform/core/EngineCore.h"]

# (file, what it includes, refused)
CASES = [
    ("framework/Wallet.cpp", '"merge/Prices.h"', True),          # a higher layer's inline code
    ("framework/Wallet.h", '"panels/Popup.h"', True),            # from a header too
    ("merge/Board.cpp", '"framework/Wallet.h"', False),          # a lower layer
    ("merge/Board.h", '"merge/Cell.h"', False),                  # its own layer
    ("enemies/Bandit.cpp", '"battle/Hud.h"', False),             # one layer of two folders
    ("battle/Hud.cpp", '"enemies/Bandit.h"', False),
    ("enemies/Plane.cpp", '"panels/Popup.h"', True),
    ("panels/Shop.cpp", '"platform/driver/Driver.h"', True),     # beside the platform: scenes up
    ("scenes/Play.h", '"platform/driver/Driver.h"', False),
    ("platform/Core.cpp", '"platform/driver/Driver.h"', True),
    ("platform/driver/Paths.cpp", '"platform/driver/Driver.h"', False),
    ("scenes/Menu.cpp", '"platform/backend/headless/Headless.h"', True),  # main.cpp alone
    ("platform/driver/Driver.cpp", '"platform/backend/sdl/Window.h"', True),
    ("platform/backend/sdl/Window.cpp", '"platform/backend/headless/Headless.h"', False),
    ("main.cpp", '"platform/backend/sdl/Window.h"', False),
    ("framework/Shot.cpp", '"platform/core/EngineCore.h"', True),     # the engine's own header
    ("platform/core/Entity.cpp", '"platform/core/EngineCore.h"', False),
    ("platform/driver/Step.cpp", '"platform/core/EngineCore.h"', False),
    ("framework/Game.cpp", '"platform/Engine.h"', False),
    ("framework/Json.cpp", '"nlohmann/json.hpp"', False),        # not a layer
    ("framework/Std.cpp", "<merge/Prices.h>", False),            # not one of ours
    ("platform/core/Math.cpp", '"Math.h"', False),
]


class IncludeRule(unittest.TestCase):
    def test_refuses_exactly_the_upward_includes(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            for file, include, _ in CASES:
                path = root / file
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(f"// {file}\n#include {include}\n")
            run = subprocess.run([sys.executable, str(CHECK), "--includes", str(root), *RULES],
                                 capture_output=True, text=True)
            lines = run.stdout.splitlines()
            for file, include, refused in CASES:
                with self.subTest(file=file, include=include):
                    hits = [line for line in lines if line.startswith(f"{root / file}:2: ")]
                    self.assertEqual(len(hits), 1 if refused else 0, hits)
                    if refused:
                        self.assertIn(include.strip('"'), hits[0])
            self.assertEqual(len(lines), sum(1 for *_, refused in CASES if refused), run.stdout)
            self.assertEqual(run.returncode, 1)

    def test_a_clean_tree_passes(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            (root / "merge").mkdir()
            (root / "merge" / "Board.cpp").write_text('#include "framework/Wallet.h"\n')
            run = subprocess.run([sys.executable, str(CHECK), "--includes", str(root), *RULES],
                                 capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
