#!/usr/bin/env python3
"""Prints the include arrows of show/ that run back up, and the circles.

A module is a file without its extension (form.h and form.cpp are one). The layers below
list, from the top down, where each module stands; a module may include modules of its own
layer and of the layers below it, never above, and no chain of includes may come back to
where it started; the page sees nothing of the desktop. Includes that do not name a file of
show/ (the engine, Qt, generated headers) are not arrows. Exit status 1 when anything is
printed.
"""

import fnmatch
import os
import re
import sys

# From the top down; the first pattern a module matches gives its layer. The libraries of
# CMakeLists.txt state the same order between targets (a layer links only those below it), but
# every target sees every header of show/ on its include path, and a target says nothing of the
# order inside it: this list keeps both. The core (oskeva_core, folder core/) is the layers
# from "the session" down.
LAYERS = [
    ("program", ["main"]),
    ("web page", ["page/*"]),
    ("the desktop's platform", ["desktop/platform_qt/*"]),
    ("window", ["desktop/form", "desktop/timer"]),
    ("steering", ["desktop/steer/*"]),
    # A film shares the desktop's presenting, never the window's steering.
    ("recording", ["recording/*"]),
    ("presenting", ["desktop/present/*"]),
    ("the desktop's sound device", ["desktop/sound_device/*"]),
    ("the session", ["core/session/*"]),
    # A press of the options names a key of the table of actions, which the table of options
    # checks as it reads; what the options set stays below the actions that read it.
    ("the table of options", ["core/options/option_table"]),
    ("the table of actions", ["core/actions/*"]),
    ("the options", ["core/options/*"]),
    ("the New Year's logic", ["core/newyear/*"]),
    ("the driver", ["core/show_driver"]),
    ("sound", ["core/sound/*"]),
    ("the show", ["core/show"]),
    ("the show's parts",
     ["core/parts/launcher", "core/parts/rockets", "core/parts/greeting", "core/parts/tower"]),
    ("scene, values, clocks, cues, pictures, sky",
     ["core/scene", "core/show_values", "core/scale_mode", "core/show_clock", "core/show_cues",
      "core/listeners", "core/sim_clock", "core/parts/*"]),
    ("the platform's services", ["core/platform/*"]),
]

# The page stands beside the desktop, not above it: it sees only itself and the core.
APART = {"page/": ("page/", "core/")}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(module):
    for index, (_, patterns) in enumerate(LAYERS):
        if any(fnmatch.fnmatch(module, p) for p in patterns):
            return index
    return None


def modules_and_arrows(root):
    arrows = {}
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            module = os.path.splitext(os.path.relpath(path, root))[0]
            targets = arrows.setdefault(module, set())
            with open(path, encoding="utf-8") as text:
                for included in INCLUDE.findall(text.read()):
                    for base in (folder, root):
                        candidate = os.path.normpath(os.path.join(base, included))
                        if os.path.isfile(candidate):
                            target = os.path.splitext(os.path.relpath(candidate, root))[0]
                            if target != module:
                                targets.add(target)
                            break
    return arrows


def circles(arrows):
    """Strongly connected components of more than one module (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(module):
        index[module] = low[module] = len(index)
        stack.append(module)
        on_stack.add(module)
        for target in sorted(arrows.get(module, ())):
            if target not in index:
                visit(target)
                low[module] = min(low[module], low[target])
            elif target in on_stack:
                low[module] = min(low[module], index[target])
        if low[module] == index[module]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == module:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for module in sorted(arrows):
        if module not in index:
            visit(module)
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "show")
    arrows = modules_and_arrows(root)
    faults = 0
    for module in sorted(arrows):
        if layer_of(module) is None:
            print(f"{module}: stands in no layer (add it to LAYERS)")
            faults += 1
    for module in sorted(arrows):
        for target in sorted(arrows[module]):
            here, there = layer_of(module), layer_of(target)
            if here is not None and there is not None and there < here:
                print(f"up: {module} ({LAYERS[here][0]}) includes {target} ({LAYERS[there][0]})")
                faults += 1
    for module in sorted(arrows):
        for folder, seen in APART.items():
            if module.startswith(folder):
                for target in sorted(arrows[module]):
                    if not target.startswith(seen):
                        print(f"apart: {module} includes {target}, outside {', '.join(seen)}")
                        faults += 1
    for component in circles(arrows):
        print("circle: " + " -> ".join(component))
        faults += 1
    if faults == 0:
        print(f"{len(arrows)} modules of show/ in {len(LAYERS)} layers: no arrow up, no circle")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
