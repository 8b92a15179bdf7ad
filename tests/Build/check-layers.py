#!/usr/bin/env python3
"""Runs tools/check-layers on a scratch checkout in which each file either breaks a rule in one way or keeps to it. The check must
refuse each breach, in the words given, and nothing else."""
import importlib.machinery
import importlib.util
import sys
import tempfile
from pathlib import Path

CHECK = Path(__file__).resolve().parent.parent.parent / "tools" / "check-layers"
loader = importlib.machinery.SourceFileLoader("check_layers", str(CHECK))
check = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(check)

LAYERS = """vorlan_layer(Core ThirdParty::Core)
vorlan_layer(Engine ThirdParty::Engine)
vorlan_layer(Config)
vorlan_layer(App)
vorlan_layer(Domain)
vorlan_layer(Data)
vorlan_layer(Presentation)
"""

# Files that keep to the rules: what the breaches below include, and a few ways of writing an include that must pass.
KEPT = {
    "src/Core/Log.h": "#pragma once\n#include <vector>\n#include <fmt/format.h>\n",
    "src/Engine/Window.h": '#pragma once\n#include <SDL.h>\n#include "Core/Log.h"\n',
    "src/App/Service.h": '#pragma once\n#include "Engine/Window.h"\n',
    "src/Domain/Unit/Unit.h": '#pragma once\n#include "App/Service.h"\n',
    "src/Domain/InGame/Clock.h": '#pragma once\n#include <Core/Log.h>\n',
    "src/Presentation/View.cpp": ('#include "Presentation/../App/Service.h"\n'
                                  '// #include "Installation/Game.h"\n'
                                  '/* #include "Installation/Game.h"\n#include "Installation/Game.h" */\n'
                                  'auto text = R"(\n#include "Installation/Game.h"\n)";\n'
                                  "auto count = 1'000'000; auto quote = '\"';\n"
                                  '#include "Domain/Unit/Unit.h"\n'),
    "src/Engine/Host/Loop.cpp": '#include "Engine/Window.h"\nauto& ambient = Ambient<Window>::Current();\n',
    "src/Data/Mention.cpp": '// Ambient<Window> is for the host alone.\nauto text = "Ambient";\n',
    "tests/Support/Screen.h": '#pragma once\n#include "Engine/Window.h"\n#include "sandbox/Server.h"\n',
    "tests/Support/Units.h": '#pragma once\n#include "Core/Log.h"\n',
    "tests/Core/LogTest.cpp": '#include <gtest/gtest.h>\n#include "Core/Log.h"\n#include "Support/Units.h"\n',
    "tests/Engine/WindowTest.cpp": '#include "Engine/Window.h"\n#include "Support/Units.h"\n',
    "tests/Presentation/ViewTest.cpp": '#include "sandbox/Server.h"\n#include "Support/Screen.h"\n',
    "sandbox/Server.h": '#pragma once\n#include <httplib.h>\n#include "Core/Log.h"\n',
    "bench/Alone.h": "#pragma once\n",
    "bench/ViewBench.cpp": '#include "Alone.h"\n#include "Presentation/View.h"\n#include "Support/Screen.h"\n',
    "fuzz/AnswerFuzz.cpp": '#include "Data/Answer.h"\n',
    "src/Data/Answer.h": "#pragma once\n",
    "src/Presentation/View.h": "#pragma once\n",
    "tools/pack/Packer.cpp": '#include "pack/Packer.h"\n#include "Config/Settings.h"\n',
    "tools/pack/Packer.h": "#pragma once\n",
    "src/Config/Settings.h": "#pragma once\n",
}

# Each file that breaks a rule, and what its faults must say, one for each.
BROKEN = {
    "src/Core/Quoted.h": ('#include "Engine/Window.h"\n', 'Quoted.h:1: includes src/Engine/Window.h, but Core includes only'),
    "src/Engine/Angled.cpp": ("#include <vector>\n#include <App/Service.h>\n", "Angled.cpp:2: includes src/App/Service.h"),
    "src/Config/Macro.cpp": ('#define HEADER "Core/Log.h"\n#include HEADER\n', "Macro.cpp:2: includes through the macro HEADER"),
    "src/Core/Odd.hpp": ('#include "App/Service.h"\n', "Odd.hpp:1: includes src/App/Service.h"),
    "src/Core/Table.def": ('#include "Engine/Window.h"\n', "Table.def:1: includes src/Engine/Window.h"),
    "src/Core/Tabled.h": ('#include "Core/Table.def"\n',),
    "src/Core/Spliced.h": ('#in\\\nclude "Engine/Window.h"\n#include "App/Service.h"\n',
                           "Spliced.h:1: includes src/Engine/Window.h", "Spliced.h:3: includes src/App/Service.h"),
    "src/Core/Commented.h": ('/* first */ # /* then */ include "App/Service.h" // as the compiler reads it\n',
                             "Commented.h:1: includes src/App/Service.h"),
    "src/Core/AfterComment.h": ('/* a comment\nof two lines */ #include "Engine/Window.h"\n',
                                "AfterComment.h:1: includes src/Engine/Window.h"),
    "src/Core/Later.h": ('/* a comment\nof two lines */\n#include "Engine/Window.h"\n', "Later.h:3: includes"),
    "src/Core/Imported.h": ('#import "Engine/Window.h"\n', "Imported.h:1: includes src/Engine/Window.h"),
    "src/App/Near.cpp": ('#include "Service.h"\n', 'Near.cpp:1: "Service.h" is not written from the root of src/'),
    "src/Domain/ThirdParty.cpp": ("#include <fmt/format.h>\n", "only Core and Engine include third-party headers"),
    "src/Domain/InGame/Field.h": ('#include "Domain/InGame/Clock.h"\n#include "Domain/Unit/Unit.h"\n',
                                  "Field.h:2: reaches src/Engine/Window.h through src/Domain/Unit/Unit.h -> src/App/Service.h, "
                                  "but the battle reaches nothing of Engine"),
    "src/Stray/Thing.h": ("#pragma once\n", "lies in no layer"),
    "src/Data/UsesAmbient.cpp": ("auto& window = Ambient<Window>::Current();\n", "UsesAmbient.cpp:1: Ambient belongs to",
                                 "UsesAmbient.cpp:1: ::Current() belongs to"),
    "src/Data/Waits.cpp": ("auto& loop = FrameLoop::Current();\nauto next = Frames::After(1);\nauto later = WaitSeconds(1);\n"
                           "auto handed = Next(loop_.Timer(1));\n",
                           "Waits.cpp:1: ::Current() belongs to", "Waits.cpp:2: Frames::After belongs to",
                           "Waits.cpp:3: WaitSeconds( belongs to"),
    "tests/Core/DirectTest.cpp": ('#include "Engine/Window.h"\n',
                                  "DirectTest.cpp:1: includes src/Engine/Window.h, but CoreTests"),
    "tests/Core/ThroughTest.cpp": ('#include "Support/Units.h"\n#include "Support/Screen.h"\n',
                                   "ThroughTest.cpp:2: reaches src/Engine/Window.h through tests/Support/Screen.h"),
    "tests/Engine/ServerTest.cpp": ('#include "Support/Screen.h"\n', "reaches sandbox/Server.h through tests/Support/Screen.h"),
    "tests/Core/BesideTest.cpp": ('#include "../Engine/WindowTest.cpp"\n',
                                  "BesideTest.cpp:1: includes tests/Engine/WindowTest.cpp"),
    "tests/Support/Borrowed.h": ('#include "Core/LogTest.cpp"\n', "Borrowed.h:1: includes tests/Core/LogTest.cpp"),
    "bench/PackBench.cpp": ('#include "pack/Packer.h"\n', "PackBench.cpp:1: includes tools/pack/Packer.h"),
    "fuzz/ViewFuzz.cpp": ('#include "Presentation/View.h"\n', "ViewFuzz.cpp:1: includes src/Presentation/View.h"),
    "tools/pack/Viewer.cpp": ('#include "App/Service.h"\n', "Viewer.cpp:1: includes src/App/Service.h"),
    "sandbox/Game.cpp": ('#include "Data/Answer.h"\n',
                         "Game.cpp:1: includes src/Data/Answer.h, but the server shares only Core"),
}


def main():
    with tempfile.TemporaryDirectory() as scratch:
        root = Path(scratch)
        (root / "src").mkdir()
        (root / "src" / "CMakeLists.txt").write_text(LAYERS)
        for name, text in KEPT.items() | {(name, text) for name, (text, *_) in BROKEN.items()}:
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        check.CONFINED.append((r"\bAmbient\b", ("src",), ("src/Engine/Host",), "the host passes it in"))
        faults = list(check.faults(root))

    expected = [(name, says) for name, (_, *said) in BROKEN.items() for says in said]
    wrong = [f"not refused as it should be: {name} ({says})" for name, says in expected
             if not any(fault.startswith(f"{name}:") and says in fault for fault in faults)]
    wrong += [f"refused wrongly: {fault}" for fault in faults
              if not any(fault.startswith(f"{name}:") and says in fault for name, says in expected)]
    print("\n".join(wrong) or f"{len(faults)} faults refused, as they should be")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
