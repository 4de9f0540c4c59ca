#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Mutation pass over logic/: one small fault at a time, then the rules' tests.

Copies the rules and their tests to a scratch folder, builds the rules-only
configuration there once, and for each mutant rebuilds the test program and runs
it. A mutant is killed when the build succeeds and a test fails (or hangs);
stillborn when it does not compile. Not part of CI.

    python3 tools/mutate.py                  # every mutant
    python3 tools/mutate.py --list           # print the mutants, build nothing
    python3 tools/mutate.py --only 12 40     # just these
    python3 tools/mutate.py --sample 50      # a seeded random sample
    python3 tools/mutate.py --before /tmp/old --shuffle
        # also the tests of another tree on the same mutants, in a seeded random order,
        # so that a run stopped early is still a fair sample
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# Colour.h is left out: the rules only copy and compare its named colours, the ui tests check their values.
# Screen.h (the opening values) is opt-in with --files: each of its mutants rebuilds every test.
FILES = ["logic/Game.cpp", "logic/Conversions.cpp", "logic/TextProperty.cpp"]
COPY = ["CMakeLists.txt", "cmake", "logic", "form", "tests/CMakeLists.txt", "tests/support", "tests/logic",
        "tests/form"]

COMPARISONS = {
    "==": ["!="],
    "!=": ["=="],
    "<": ["<=", ">="],
    "<=": ["<", ">"],
    ">": [">=", "<="],
    ">=": [">", "<"],
}
SWAPS = {"true": ["false"], "false": ["true"], "&&": ["||"], "||": ["&&"],
         "Pink": ["LightBlue", "vbButtonFace"], "LightBlue": ["Pink"], "vbButtonFace": ["Pink"]}
# Lines that declare rather than act: dropping them only breaks the build.
DECLARATION = re.compile(r"^\s*(const |constexpr |static |using |struct |enum |class |friend |inline |namespace |"
                         r"std::size_t \w+ =|std::string \w+;|double \w+ =|bool \w+ =|#|//|\}|\{|case |default)")


def code_part(line):
    """The line up to its comment, if any (no '//' occurs inside the strings of logic/)."""
    cut = line.find("//")
    return line if cut < 0 else line[:cut]


def nudge(token):
    """Neighbouring values of a number literal, in its own notation."""
    if token.lower().startswith("0x"):
        suffix = token[len(token.rstrip("uU")):]
        value = int(token.rstrip("uU"), 16)
        return [f"0x{v:X}{suffix}" for v in (value + 1, value - 1) if v >= 0]
    value = int(token)
    return [str(v) for v in (value + 1, value - 1) if v >= 0]


def mutants_of(path, lines):
    """(path, line index, operator, new line) for each one-point change."""
    out = []
    table = False
    for i, line in enumerate(lines):
        code = code_part(line)
        if not code.strip() or code.lstrip().startswith("#"):
            continue
        rest = line[len(code):]

        def put(start, end, new, op):
            out.append((path, i, op, code[:start] + new + code[end:] + rest))

        # Drop a statement: a whole line, or one statement inside a one-line lambda.
        stripped = code.strip()
        if stripped.endswith(";") and not DECLARATION.match(code) and path.endswith(".cpp"):
            out.append((path, i, "drop", re.sub(r"\S.*", "", line, count=1) + "\n"))
        for m in re.finditer(r"(?<=\{ )[^{};]+;(?= )|(?<=; )[^{};]+;(?= \})", code):
            if "{" in code and stripped.startswith("[]"):
                put(m.start(), m.end(), "", "drop")
        # Comparisons: only spaced binary operators, so templates and arrows are left alone.
        for m in re.finditer(r"(?<= )(==|!=|<=|>=|<|>)(?= )", code):
            for new in COMPARISONS[m.group(1)]:
                put(m.start(), m.end(), new, "compare")
        # Swaps.
        for m in re.finditer(r"\b(true|false|Pink|LightBlue|vbButtonFace)\b|&&|\|\|", code):
            if code[:m.start()].rstrip().endswith("Colour") or "inline constexpr" in code:
                continue
            for new in SWAPS[m.group(0)]:
                put(m.start(), m.end(), new, "swap")
        # Constants: numbers, digit characters and digits inside strings.
        for m in re.finditer(r"(?<![\w.'])(0[xX][0-9a-fA-F]+[uU]?|\d+)(?![\w.'])", code):
            if "array<" in code and ">" in code[m.end():m.end() + 2]:
                continue  # an array's declared size
            inside_string = code[:m.start()].count('"') % 2 == 1
            for new in nudge(m.group(1)):
                put(m.start(), m.end(), new, "constant" if not inside_string else "text")
        for m in re.finditer(r"'(\d)'", code):
            digit = int(m.group(1))
            for new in {digit + 1, digit - 1} - {-1, 10}:
                put(m.start(), m.end(), f"'{new}'", "constant")
        # Judge table cells.
        if "kOutcome" in code and "array" in code:
            table = True
        if table and re.match(r"\s*\{\{[NWL]", code):
            for m in re.finditer(r"\b([NWL])\b", code):
                for new in "NWL":
                    if new != m.group(1):
                        put(m.start(), m.end(), new, "table")
        if table and code.strip() == "}};":
            table = False
    unique, seen = [], set()
    for mutant in out:
        if (mutant[1], mutant[3]) not in seen and mutant[3] != lines[mutant[1]]:
            seen.add((mutant[1], mutant[3]))
            unique.append(mutant)
    return unique


def choose(args, all_mutants):
    """(number, mutant) pairs picked by --only, --sample and --shuffle; numbers are stable across runs."""
    chosen = list(enumerate(all_mutants, 1))
    if args.only:
        chosen = [c for c in chosen if c[0] in args.only]
    elif args.sample and args.sample < len(chosen):
        chosen = sorted(random.Random(args.seed).sample(chosen, args.sample))
    if args.shuffle:
        random.Random(args.seed).shuffle(chosen)
    return chosen


def describe(n, mutant):
    path, i, op, new = mutant
    return f"#{n} {path}:{i + 1} {op}: {new.strip() or '(dropped)'}"


def run(cmd, cwd, timeout=None):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=timeout)


def selection_options(parser):
    """The options both passes take to list and choose their mutants (see choose())."""
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--only", type=int, nargs="*")
    parser.add_argument("--sample", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--shuffle", action="store_true")
    parser.add_argument("--source", type=Path, default=ROOT, help="tree to mutate (default: this one)")


def main():
    parser = argparse.ArgumentParser()
    selection_options(parser)
    parser.add_argument("--timeout", type=int, default=120, help="seconds before a test run counts as hung")
    parser.add_argument("--files", nargs="*", default=FILES)
    parser.add_argument("--before", type=Path, help="a tree whose tests/logic run too, for a before-and-after score")
    args = parser.parse_args()

    all_mutants = []
    for name in args.files:
        lines = (args.source / name).read_text(encoding="utf-8").splitlines(keepends=True)
        all_mutants += mutants_of(name, lines)
    chosen = choose(args, all_mutants)
    if args.list:
        for n, mutant in chosen:
            print(describe(n, mutant))
        print(f"{len(chosen)} mutants")
        return 0

    scratch = Path(tempfile.mkdtemp(prefix="torvane-mutants-"))
    try:
        for item in COPY:
            source = args.source / item
            if source.is_dir():
                shutil.copytree(source, scratch / item)
            else:
                (scratch / item).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(source, scratch / item)
        suites = [("tests/logic/torvane_logic_tests", "torvane_logic_tests")]
        if args.before:
            shutil.copytree(args.before / "tests/logic", scratch / "tests/logic_before")
            listing = scratch / "tests/logic_before/CMakeLists.txt"
            listing.write_text(listing.read_text().replace("torvane_logic_tests", "torvane_logic_tests_before"))
            with open(scratch / "tests/CMakeLists.txt", "a") as f:
                f.write("add_subdirectory(logic_before)\n")
            suites.append(("tests/logic_before/torvane_logic_tests_before", "torvane_logic_tests_before"))
        env = dict(os.environ, CCACHE_DISABLE="1")
        env.pop("CMAKE_CXX_COMPILER_LAUNCHER", None)
        env.pop("CMAKE_C_COMPILER_LAUNCHER", None)
        build = scratch / "build"
        configure = ["cmake", "-S", ".", "-B", "build", "-G", "Ninja", "-DCMAKE_BUILD_TYPE=",
                     # Bounds-checked containers: an index mutant then aborts instead of corrupting quietly.
                     "-DCMAKE_CXX_FLAGS=-O1 -D_GLIBCXX_ASSERTIONS",
                     "-DTORVANE_LOGIC_ONLY=ON", "-DBUILD_TESTING=ON"]
        target = ["cmake", "--build", "build", "--parallel", "1", "--target"] + [name for _, name in suites]
        for step in (configure, target):
            result = subprocess.run(step, cwd=scratch, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                    text=True)
            if result.returncode != 0:
                print(result.stdout)
                return 2
        for binary, _ in suites:
            if run([str(build / binary), "--gtest_brief=1"], scratch).returncode != 0:
                print(binary, "fails unmutated; nothing to measure")
                return 2

        tallies = [{"killed": 0, "survived": 0, "stillborn": 0} for _ in suites]
        survivors = []
        started = time.monotonic()
        for n, mutant in chosen:
            path, i, op, new = mutant
            target_file = scratch / path
            original = target_file.read_text(encoding="utf-8")
            lines = original.splitlines(keepends=True)
            lines[i] = new
            target_file.write_text("".join(lines), encoding="utf-8")
            try:
                built = subprocess.run(target, cwd=scratch, env=env, stdout=subprocess.PIPE,
                                       stderr=subprocess.STDOUT, text=True)
                statuses = []
                for binary, _ in suites:
                    if built.returncode != 0:
                        statuses.append("stillborn")
                        continue
                    try:
                        tested = run([str(build / binary), "--gtest_brief=1", "--gtest_fail_fast"], scratch,
                                     args.timeout)
                        statuses.append("killed" if tested.returncode != 0 else "survived")
                    except subprocess.TimeoutExpired:
                        statuses.append("killed")  # hung
            finally:
                target_file.write_text(original, encoding="utf-8")
            for tally, status in zip(tallies, statuses):
                tally[status] += 1
            if statuses[0] == "survived":
                survivors.append(describe(n, mutant))
            print(f"{' '.join(f'{status:9}' for status in statuses)} {describe(n, mutant)}", flush=True)

        print(f"\nmutants: {len(chosen)} of {len(all_mutants)} in {time.monotonic() - started:.0f} s")
        for (binary, _), tally in zip(suites, tallies):
            live = tally["killed"] + tally["survived"]
            print(f"{binary}: killed {tally['killed']}, survived {tally['survived']}, stillborn {tally['stillborn']}; "
                  f"score {100.0 * tally['killed'] / max(live, 1):.1f}%")
        for line in survivors:
            print("survivor", line)
        return 0
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
