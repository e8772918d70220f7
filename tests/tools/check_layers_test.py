#!/usr/bin/env python3
"""The layering check's own test: a small tree passes, then an upward include, a cycle between
libraries and a platform header in the game each fail by name; and the real source tree, copied,
passes until an include upward is planted in it. Usage: check_layers_test.py BUILD/layers.txt"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(ROOT, "tools", "layers", "check_layers.py")
TABLE = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release", "layers.txt")


def run_check(root, table):
    done = subprocess.run([sys.executable, CHECK, "--table", table, "--root", root],
                          capture_output=True, text=True)
    return done.returncode, done.stdout


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


SMALL_TABLE = """target engine_core STATIC_LIBRARY
source engine_core engine/core/log.cpp
target game_model STATIC_LIBRARY
source game_model game/model/plan.cpp
dep game_model engine_core
target game_hints STATIC_LIBRARY
source game_hints game/features/hints/hint.cpp
dep game_hints game_model
"""


class SmallTree(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="layers-")
        self.addCleanup(shutil.rmtree, self.root)
        write(self.root, "engine/core/log.h", "#pragma once\n")
        write(self.root, "engine/core/log.cpp", '#include "engine/core/log.h"\n')
        write(self.root, "game/model/plan.h", "#pragma once\n")
        write(self.root, "game/model/plan.cpp", '#include "game/model/plan.h"\n#include "engine/core/log.h"\n')
        write(self.root, "game/features/hints/hint.h", '#pragma once\n#include "game/model/plan.h"\n')
        write(self.root, "game/features/hints/hint.cpp", '#include "game/features/hints/hint.h"\n')
        self.table = os.path.join(self.root, "layers.txt")
        write(self.root, "layers.txt", SMALL_TABLE)

    def test_downward_includes_pass(self):
        code, out = run_check(self.root, self.table)
        self.assertEqual(code, 0, out)
        self.assertIn("layers ok: 3 targets", out)

    def test_an_upward_include_fails_naming_file_line_and_include(self):
        write(self.root, "game/model/plan.cpp",
              '#include "game/model/plan.h"\n#include "game/features/hints/hint.h"\n')
        code, out = run_check(self.root, self.table)
        self.assertEqual(code, 1, out)
        self.assertIn('game/model/plan.cpp:2: #include "game/features/hints/hint.h" '
                      "(game_model does not depend on game_hints)", out)

    def test_includes_of_missing_or_unbuilt_files_fail(self):
        write(self.root, "game/features/hints/hint.cpp",
              '#include "game/features/hints/gone.h"\n#include "game/loose/loose.h"\n')
        write(self.root, "game/loose/loose.h", "#pragma once\n")
        code, out = run_check(self.root, self.table)
        self.assertEqual(code, 1, out)
        self.assertIn('hint.cpp:1: #include "game/features/hints/gone.h" (no such file)', out)
        self.assertIn('hint.cpp:2: #include "game/loose/loose.h" (built by no library)', out)

    def test_a_cycle_between_libraries_fails_naming_it(self):
        write(self.root, "layers.txt", SMALL_TABLE + "dep game_model game_hints\n")
        code, out = run_check(self.root, self.table)
        self.assertEqual(code, 1, out)
        self.assertIn("cycle: game_hints -> game_model -> game_hints", out)

    def test_a_feature_may_not_include_another_even_when_its_library_is_declared(self):
        write(self.root, "game/features/bot/bot.h", "#pragma once\n")
        write(self.root, "game/features/bot/bot.cpp", '#include "game/features/bot/bot.h"\n')
        write(self.root, "game/features/hints/hint.cpp", '#include "game/features/bot/bot.h"\n')
        write(self.root, "layers.txt", SMALL_TABLE + "target game_bot STATIC_LIBRARY\n"
              "source game_bot game/features/bot/bot.cpp\ndep game_hints game_bot\n")
        code, out = run_check(self.root, self.table)
        self.assertEqual(code, 1, out)
        self.assertIn('hint.cpp:1: #include "game/features/bot/bot.h" (one feature includes another', out)
        self.assertIn("game_hints (feature hints) depends on game_bot (feature bot)", out)

    def test_the_game_may_not_include_platform_headers(self):
        write(self.root, "game/features/hints/hint.cpp", "#include <GLFW/glfw3.h>\n#include <sqlite3.h>\n")
        code, out = run_check(self.root, self.table)
        self.assertEqual(code, 1, out)
        self.assertIn("hint.cpp:1: #include <GLFW/glfw3.h>", out)
        self.assertIn("hint.cpp:2: #include <sqlite3.h>", out)


class RealTree(unittest.TestCase):
    """The project's own tree and library table, copied, with an include planted upward."""

    def test_the_tree_passes_and_fails_on_a_planted_upward_include(self):
        if not os.path.exists(TABLE):
            self.skipTest(f"no library table at {TABLE} (configure first)")
        copy = tempfile.mkdtemp(prefix="layers-tree-")
        self.addCleanup(shutil.rmtree, copy)
        for top in ("engine", "game", "apps", "bench"):
            shutil.copytree(os.path.join(ROOT, top), os.path.join(copy, top),
                            ignore=shutil.ignore_patterns("*.png", "*.json", "boards"))
        code, out = run_check(copy, TABLE)
        self.assertEqual(code, 0, out)
        target = os.path.join(copy, "game", "model", "board_plan.cpp")
        with open(target, encoding="utf-8") as f:
            lines = f.read().split("\n")
        lines.insert(1, '#include "game/app/game_session.h"')
        with open(target, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        code, out = run_check(copy, TABLE)
        self.assertEqual(code, 1, out)
        self.assertIn('game/model/board_plan.cpp:2: #include "game/app/game_session.h" '
                      "(game_model does not depend on game_app)", out)


if __name__ == "__main__":
    unittest.main()
