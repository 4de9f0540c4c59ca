#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Mutation passes: one small fault at a time in the C++, then the tests that could see it.

Two modes of one pass:

  --logic (the default)  logic/, scored by the rules' tests (tests/logic), built with bounds-checked
                         containers; --before adds another tree's rules' tests on the same mutants, for a
                         before-and-after score.
  --qt                   runtime/, ui/ and reader/, scored by the non-session tests that execute the mutated
                         line, as gcov counted once unmutated, or all of them where no test is seen executing
                         it (a declaration, or a path that ends the program with _Exit, which writes no
                         counters); --sessions adds the session tests whose names match, for a survivor.

Each copies the tree's files (tools/copy-tree.sh) to a scratch folder, builds there once what links a mutated
file, and times each test run unmutated; then for each mutant rebuilds the programs its runs start and runs
them. A mutant is killed by the first failing test (or a hang past the timeout), stillborn when it does not
compile. A dropped statement leaves an empty one (`;`) on its line, so that dropping the body of an `if`, an
`else` or a loop without braces still compiles; it is described as `(dropped) <the line>`. Which programs link
which library comes from CMake's file API; which tests run which program from CTest. Mutants listed in
mutate-equivalents.txt, beside this file, are counted apart and left out of the score. Not part of CI.

    python3 tools/mutate.py --list               # print the mutants, build nothing
    python3 tools/mutate.py --only 12 40         # numbers as --list gives them
    python3 tools/mutate.py --sample 50          # a seeded random sample
    python3 tools/mutate.py --before /tmp/old --shuffle
        # also the tests of another tree on the same mutants, in a seeded random order,
        # so that a run stopped early is still a fair sample
    python3 tools/mutate.py --qt --sample 60 --shuffle
    python3 tools/mutate.py --qt --only 12 --sessions 'keypad|orca'   # survivors also meet these sessions
"""

import argparse
import contextlib
import json
import os
import random
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from collections import Counter
from dataclasses import dataclass, replace
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
EQUIVALENTS = Path(__file__).resolve().parent / "mutate-equivalents.txt"
STATUSES = ["killed", "survived", "stillborn", "equivalent", "not built"]
UNLINKED = "no test links it"


@dataclass(frozen=True)
class Mode:
    """What a mode mutates and how it builds and tests it."""
    name: str
    folders: tuple
    default_files: tuple  # empty: every .cpp in the folders
    flags: str
    options: tuple
    help: str

    def files(self, source):
        return list(self.default_files) or sorted(str(p.relative_to(source)) for folder in self.folders
                                                  for p in (source / folder).glob("*.cpp"))


MODES = {
    # Colour.h is left out: the rules only copy and compare its named colours, the ui tests check their values.
    # Screen.h (the opening values) is opt-in with --files: each of its mutants rebuilds every test.
    # Bounds-checked containers: an index mutant then aborts instead of corrupting quietly.
    "logic": Mode("logic", ("logic",), ("logic/Game.cpp", "logic/Conversions.cpp", "logic/TextProperty.cpp"),
                  "-O1 -D_GLIBCXX_ASSERTIONS", ("-DTORVANE_LOGIC_ONLY=ON",),
                  "logic/, scored by the rules' tests (the default)"),
    # Bounds-checked containers, the standard library's and Qt's (its asserts, which a release build of Qt
    # leaves out, live in its headers), make an index mutant abort instead of reading past the end quietly; a
    # dropped return must not compile rather than run off the end of a function. Unoptimised, so that gcov
    # counts each line that runs (the optimiser moves code off its lines).
    "qt": Mode("qt", ("runtime", "ui", "reader"), (),
               "-O0 -D_GLIBCXX_ASSERTIONS -DQT_FORCE_ASSERTS -Werror=return-type --coverage", (),
               "runtime/, ui/ and reader/, scored by the tests that execute the mutated line"),
}

# --- The mutants -------------------------------------------------------------------------------------------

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


@dataclass(frozen=True)
class Mutant:
    """One line of one file changed: `new` in place of `old` (each with its line end)."""
    path: str
    index: int
    op: str
    new: str
    old: str
    # Its place among the file's mutants of the same change, and how many there are: `file #k` names one of them.
    alike: tuple = (1, 1)

    def dropped(self):
        return self.op == "drop" and self.new.strip() == ";"

    def change(self):
        """The mutated line, or for a dropped statement the line it was: what names a mutant across edits."""
        return f"(dropped) {self.old.strip()}" if self.dropped() else self.new.strip()

    def describe(self, n):
        return f"#{n} {self.path}:{self.index + 1} {self.op}: {self.change()}"


def code_part(line):
    """The line up to its comment, if any (no '//' occurs inside the strings of the mutated files)."""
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
    """Each one-point change of the file `path`, whose lines are `lines`."""
    out = []
    table = False
    for i, line in enumerate(lines):
        code = code_part(line)
        if not code.strip() or code.lstrip().startswith("#"):
            continue
        rest = line[len(code):]

        def put(start, end, new, op):
            out.append(Mutant(path, i, op, code[:start] + new + code[end:] + rest, line))

        # Drop a statement: a whole line, left as an empty statement, which a body without braces needs; or one
        # statement inside a one-line lambda.
        stripped = code.strip()
        if stripped.endswith(";") and not DECLARATION.match(code) and path.endswith(".cpp"):
            out.append(Mutant(path, i, "drop", re.sub(r"\S.*", ";", line.rstrip("\n"), count=1) + "\n", line))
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
        if (mutant.index, mutant.new) not in seen and mutant.new != mutant.old:
            seen.add((mutant.index, mutant.new))
            unique.append(mutant)
    counts = Counter(m.change() for m in unique)
    places = Counter()
    for i, mutant in enumerate(unique):
        places[mutant.change()] += 1
        unique[i] = replace(mutant, alike=(places[mutant.change()], counts[mutant.change()]))
    return unique


def choose(args, all_mutants):
    """(number, mutant) pairs picked by --only, --sample and --shuffle; numbers are stable across runs."""
    chosen = list(enumerate(all_mutants, 1))
    if args.only:
        chosen = [c for c in chosen if c[0] in args.only]
    elif args.sample and args.sample < len(chosen):
        chosen = sorted(random.Random(args.seed).sample(chosen, args.sample), key=lambda c: c[0])
    if args.shuffle:
        random.Random(args.seed).shuffle(chosen)
    return chosen


def read_equivalents(path):
    """{(file, change, k or None)}: each line of the list is `file: change  ## reason`, the change as --list shows
    it, for every such change in the file; `file #k: change` names only the k-th, where --list shows several."""
    found = set()
    if not path.exists():
        return found
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        head, sep, reason = line.rpartition("  ## ")
        name, colon, code = head.partition(": ")
        if not sep or not colon or not reason.strip():
            sys.exit(f"{path.name}:{number}: want `file: change  ## reason`")
        name, _, place = name.partition(" #")
        found.add((name, code.strip(), int(place) if place.isdigit() else None))
    return found


def is_equivalent(mutant, equivalents):
    named = (mutant.path, mutant.change())
    return (*named, None) in equivalents or (*named, mutant.alike[0]) in equivalents


@contextlib.contextmanager
def mutated(scratch, mutant):
    """The mutant written into the copy for the time of the block, the file put back after it however it ends."""
    target = scratch / mutant.path
    original = target.read_text(encoding="utf-8")
    lines = original.splitlines(keepends=True)
    lines[mutant.index] = mutant.new
    target.write_text("".join(lines), encoding="utf-8")
    try:
        yield
    finally:
        target.write_text(original, encoding="utf-8")


# --- The build and its tests -------------------------------------------------------------------------------

def codemodel(build):
    """{target name: (artifact paths, names of every target it depends on, source paths, type)} from CMake."""
    reply = build / ".cmake/api/v1/reply"
    index = json.loads(max(reply.glob("index-*.json")).read_text())
    model = json.loads((reply / index["reply"]["codemodel-v2"]["jsonFile"]).read_text())
    targets = {}
    for entry in model["configurations"][0]["targets"]:
        target = json.loads((reply / entry["jsonFile"]).read_text())
        targets[target["id"]] = target
    names = {}
    for tid, target in targets.items():
        artifacts = {str((build / a["path"]).resolve()) for a in target.get("artifacts", [])}
        seen, todo = set(), [d["id"] for d in target.get("dependencies", [])]
        while todo:
            dep = todo.pop()
            if dep not in seen:
                seen.add(dep)
                todo += [d["id"] for d in targets[dep].get("dependencies", [])]
        sources = {s["path"] for s in target.get("sources", [])}
        names[target["name"]] = (artifacts, {targets[d]["name"] for d in seen}, sources, target["type"])
    return names


def artifact_owners(targets, among=None):
    """{file a target makes: the target}, for the targets `among` (all when None)."""
    return {a: name for name, (artifacts, _, _, _) in targets.items() if among is None or name in among
            for a in artifacts}


def programs_named(words, by_artifact):
    """The targets whose files `words` name by absolute path."""
    return frozenset(by_artifact[str(Path(w).resolve())] for w in words
                     if w.startswith("/") and str(Path(w).resolve()) in by_artifact)


def listed_tests(build, selection):
    """The tests CTest would run with the options `selection`, each with its properties by name."""
    shown = subprocess.run(["ctest", "--show-only=json-v1", *selection], cwd=build, check=True,
                           stdout=subprocess.PIPE, text=True)
    return [(test, {p["name"]: p["value"] for p in test.get("properties", [])})
            for test in json.loads(shown.stdout)["tests"]]


def test_groups(build, targets, built):
    """The non-session tests that start one of the programs `built`, as runs: the cases CTest runs one
    process each, joined into one process per program, arguments and environment. Each run: its command,
    environment, the programs it starts, the names of its tests."""
    by_artifact = artifact_owners(targets, built)
    groups = {}
    unlinked = []
    for test, props in listed_tests(build, ["-LE", "session"]):
        command = test.get("command") or []
        programs = programs_named(command, by_artifact)
        if not programs or props.get("DISABLED"):
            unlinked.append(test["name"])
            continue
        filters = [a for a in command if a.startswith("--gtest_filter=")]
        rest = tuple(a for a in command if not a.startswith("--gtest_filter="))
        key = (rest, tuple(props.get("ENVIRONMENT", [])), props.get("WORKING_DIRECTORY", str(build)),
               props.get("SKIP_RETURN_CODE"), bool(props.get("WILL_FAIL")))
        if not filters:
            key += (test["name"],)  # not a GoogleTest case: a run of its own
        group = groups.setdefault(key, {"programs": programs, "names": [], "filters": []})
        group["names"].append(test["name"])
        group["filters"] += [f.split("=", 1)[1] for f in filters]
    runs = []
    for (rest, environment, cwd, skip, will_fail, *_), group in groups.items():
        command = list(rest)
        if group["filters"]:
            command.insert(1, "--gtest_filter=" + ":".join(group["filters"]))
            command.insert(2, "--gtest_fail_fast")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", DBUS_SESSION_BUS_ADDRESS="disabled:")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env.update(e.split("=", 1) for e in environment)
        runs.append({"command": command, "env": env, "cwd": cwd, "skip": skip, "will_fail": will_fail,
                     "programs": group["programs"], "names": group["names"], "seconds": 0.0})
    return runs, unlinked


def program_run(build, target, relative):
    """One GoogleTest program run whole, stopping at its first failing case."""
    return {"command": [str(build / relative), "--gtest_brief=1", "--gtest_fail_fast"], "env": dict(os.environ),
            "cwd": str(build.parent), "skip": None, "will_fail": False, "programs": frozenset({target}),
            "names": [target], "seconds": 0.0}


def session_runs(build, targets, pattern):
    """The session tests whose names match `pattern`, as runs in a desktop of their own (the harness starts
    it), and the programs they need built: those whose files their command or environment names."""
    by_artifact = artifact_owners(targets)
    runs = []
    for test, props in listed_tests(build, ["-L", "session", "-R", pattern]):
        environment = dict(e.split("=", 1) for e in props.get("ENVIRONMENT", []))
        named = test["command"] + [v for value in environment.values() for v in value.split()]
        programs = programs_named(named, by_artifact)
        runs.append({"command": test["command"], "env": dict(os.environ, **environment),
                     "cwd": props.get("WORKING_DIRECTORY", str(build)), "skip": props.get("SKIP_RETURN_CODE"),
                     "will_fail": bool(props.get("WILL_FAIL")), "programs": programs, "names": [test["name"]],
                     "seconds": float(props.get("TIMEOUT", 600))})
    return runs


def coverage(build, scratch, files):
    """{path: {line: times run}} for `files`, from the counters the runs since the last clear_counters() left
    beside the objects; a line gcov counts no code on is not there. Empty for a build without counters."""
    counters = [str(p) for p in build.rglob("*.gcda")]
    wanted = {str(scratch / path): path for path in files}
    found = {}
    if not counters:
        return found
    report = subprocess.run(["gcov", "--json-format", "--stdout", *counters], cwd=build, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    for document in report.stdout.splitlines():
        if not document.startswith("{"):
            continue
        for entry in json.loads(document).get("files", []):
            path = wanted.get(str((build / entry["file"]).resolve()))
            if path is None:
                continue
            lines = found.setdefault(path, {})
            for line in entry["lines"]:
                lines[line["line_number"]] = lines.get(line["line_number"], 0) + line["count"]
    return found


def clear_counters(build):
    for counter in build.rglob("*.gcda"):
        counter.unlink()


def step(command, cwd, env):
    """Runs a set-up step; on failure prints the end of what it said."""
    result = subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        print(result.stdout[-20000:])
    return result.returncode == 0


def label(run):
    """The test a run is, or the program and how many cases it runs (it stops at the first that fails)."""
    if len(run["names"]) == 1:
        return run["names"][0]
    return f"{Path(run['command'][0]).name}: {len(run['names'])} cases"


def passes(run, returncode):
    if run["skip"] is not None and returncode == int(run["skip"]):
        return True
    return (returncode != 0) if run["will_fail"] else returncode == 0


def run_tests(runs, jobs, timeout):
    """Runs `runs`, `jobs` at a time, and stops at the first failure. Returns (verdict, the failing run's
    first name or None, {run index: seconds})."""
    pending = list(enumerate(runs))
    active = {}
    seconds = {}
    deadline = time.monotonic() + timeout
    verdict, culprit = "passed", None
    try:
        while pending or active:
            while pending and len(active) < jobs:
                index, run = pending.pop(0)
                process = subprocess.Popen(run["command"], cwd=run["cwd"], env=run["env"], stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL, start_new_session=True)
                active[process] = (index, run, time.monotonic())
            time.sleep(0.05)
            for process in [p for p in active if p.poll() is not None]:
                index, run, started = active.pop(process)
                seconds[index] = time.monotonic() - started
                if not passes(run, process.returncode):
                    verdict, culprit = "failed", label(run)
                    return verdict, culprit, seconds
            if time.monotonic() > deadline:
                return "hung", label(next(iter(active.values()))[1]) if active else None, seconds
        return verdict, culprit, seconds
    finally:
        for process in active:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()


# --- One pass ----------------------------------------------------------------------------------------------

class Pass:
    """A mode's build in a scratch folder, its tests in suites measured unmutated, and each mutant judged there.
    A suite is scored apart: the tests (the Qt mode), the rules' tests and those of --before (the logic mode)."""

    def __init__(self, args, mode, sources):
        self.args, self.mode, self.sources = args, mode, sources
        self.scratch = args.scratch or Path(tempfile.mkdtemp(prefix=f"torvane-{mode.name}-mutants-"))
        self.build = self.scratch / "build"
        # ccache, where there is one, for the first build only (a second run's copy then starts from the
        # cache); never for a mutant.
        self.env = dict(os.environ, CCACHE_BASEDIR=str(self.scratch))
        self.mutant_env = dict(self.env, CCACHE_DISABLE="1")
        # A mutant's runs write their counters aside, each mutant's thrown away, so that no program finds
        # counters of another build of an object and complains on its error output.
        self.spare = self.scratch / "counters"
        self.suites, self.sessions, self.counted = [], [], {}

    def copy(self):
        """The tree's files in the scratch folder, or a kept copy put back to the tree's mutated files."""
        if not self.args.scratch:
            subprocess.run(["bash", str(self.args.source / "tools/copy-tree.sh"), str(self.scratch)], check=True)
        for path, lines in self.sources.items():  # a run stopped hard may have left its mutant in a kept copy
            if (self.scratch / path).read_text(encoding="utf-8") != "".join(lines):
                (self.scratch / path).write_text("".join(lines), encoding="utf-8")
        if self.args.before:
            # The other tree's rules' tests as a program of their own beside this tree's.
            before = self.scratch / "tests/logic_before"
            shutil.copytree(self.args.before / "tests/logic", before, dirs_exist_ok=True)
            listing = before / "CMakeLists.txt"
            listing.write_text(listing.read_text().replace("torvane_logic_tests", "torvane_logic_tests_before"))
            with open(self.scratch / "tests/CMakeLists.txt", "a+") as f:
                f.seek(0)
                if "add_subdirectory(logic_before)" not in f.read():
                    f.write("add_subdirectory(logic_before)\n")

    def configure(self):
        """Configures the copy and builds the programs that could see a mutant; False on a failure."""
        query = self.build / ".cmake/api/v1/query/codemodel-v2"
        query.parent.mkdir(parents=True, exist_ok=True)
        query.touch()
        # GoogleTest's programs list their cases when CTest reads them, not as they are built: a mutant that makes a
        # program fail as it starts is then killed by its tests, not taken for one that does not compile.
        configure = ["cmake", "-S", ".", "-B", "build", "-G", "Ninja", "-DCMAKE_BUILD_TYPE=", "-DBUILD_TESTING=ON",
                     "-DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST",
                     f"-DCMAKE_CXX_FLAGS={self.mode.flags}", *self.mode.options]
        if shutil.which("ccache"):  # only faster: a fresh system may lack it
            configure.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
        if not step(configure, self.scratch, self.env):
            return False
        self.targets = codemodel(self.build)
        self.libraries = {}
        for path in self.sources:
            owner = [name for name, (_, _, owned, _) in self.targets.items() if path in owned]
            self.libraries[path] = owner[0] if owner else None
        self.mutated = set(self.libraries.values()) - {None}
        self.programs = self.suite_programs()
        return step(["cmake", "--build", "build", "--parallel", str(self.args.jobs), "--target", *self.programs],
                    self.scratch, self.env)

    def suite_programs(self):
        """The rules' test programs (logic), or every program that links a mutated library (Qt): the rest of
        the build (the rules' tests, the drawing program) could never see a mutant."""
        if self.mode.name == "logic":
            return ["torvane_logic_tests"] + (["torvane_logic_tests_before"] if self.args.before else [])
        return sorted(name for name, (_, deps, _, kind) in self.targets.items()
                      if kind == "EXECUTABLE" and deps & self.mutated)

    def gather(self):
        """The suites' runs, and the sessions' (built whole, once: they read files the whole build makes, the
        facts and the desktop entry); False when a session fails unmutated."""
        if self.mode.name == "logic":
            self.suites = [(name, [program_run(self.build, name, f"tests/{folder}/{name}")])
                           for name, folder in zip(self.programs, ["logic", "logic_before"])]
        else:
            runs, unlinked = test_groups(self.build, self.targets, set(self.programs))
            print(f"{sum(len(r['names']) for r in runs)} tests in {len(runs)} runs; {len(unlinked)} start no "
                  f"program that links {', '.join(sorted(self.mutated))} and are left out")
            self.suites = [("tests", runs)]
        if not self.args.sessions:
            return True
        self.sessions = session_runs(self.build, self.targets, self.args.sessions)
        self.session_programs = sorted({p for r in self.sessions for p in r["programs"]})
        if not step(["cmake", "--build", "build", "--parallel", str(self.args.jobs)], self.scratch, self.env):
            return False
        if run_tests(self.sessions, 1, sum(r["seconds"] for r in self.sessions))[0] != "passed":
            print(f"a session matching {self.args.sessions!r} fails unmutated: it would measure nothing")
            return False
        return True

    def measure(self):
        """Runs each suite unmutated: a run that fails here measures nothing and is left out, its time orders
        the rest, and the lines it executes choose the mutants it meets. False when a suite has none left."""
        files = list(self.sources)
        for name, runs in self.suites:
            for run in runs:
                clear_counters(self.build)
                verdict, _, seconds = run_tests([run], 1, 3600)
                run["passed"], run["seconds"] = verdict == "passed", seconds.get(0, 0.0)
                lines = coverage(self.build, self.scratch, files)
                run["covers"] = {path: {n for n, times in counts.items() if times} for path, counts in lines.items()}
                for path, counts in lines.items():
                    self.counted.setdefault(path, set()).update(counts)
                if not run["passed"]:
                    print(f"note: fails unmutated, left out: {label(run)}")
        clear_counters(self.build)
        for run in [r for _, runs in self.suites for r in runs] + self.sessions:
            run["env"] = dict(run["env"], GCOV_PREFIX=str(self.spare))
        self.suites = [(name, sorted((r for r in runs if r["passed"]), key=lambda r: r["seconds"]))
                       for name, runs in self.suites]
        seconds = sum(r["seconds"] for _, runs in self.suites for r in runs)
        print(f"unmutated tests: {seconds:.0f} s in all", flush=True)
        empty = [name for name, runs in self.suites if not runs]
        for name in empty:
            print(f"{name} fails unmutated; nothing to measure")
        return not empty

    def set_up(self):
        self.copy()
        return self.configure() and self.gather() and self.measure()

    def runs_for(self, runs, mutant):
        """The runs of a suite that start a program linking the mutant's library; of those, the ones seen
        executing its line, and every one that left no counters at all (a program that ends with _Exit, as the
        start-up guard's does, writes none). A line no run is seen executing keeps them all."""
        library = self.libraries[mutant.path]
        affected = [r for r in runs if any(library == p or library in self.targets[p][1] for p in r["programs"])]
        line = mutant.index + 1
        executing = [r for r in affected if line in r["covers"].get(mutant.path, ()) or not any(r["covers"].values())]
        return executing if executing and line in self.counted.get(mutant.path, ()) else affected

    def ninja(self, programs):
        built = subprocess.run(["ninja", "-C", "build", "-j", str(self.args.jobs), *programs], cwd=self.scratch,
                               env=self.mutant_env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return built.returncode == 0

    def verdict(self, runs):
        """(killed or survived, the run that decided it) for a built mutant; a survivor also meets the sessions,
        each bringing up a desktop of its own, one at a time, within its own timeout."""
        timeout = self.args.timeout or 3 * sum(r["seconds"] for r in runs) + 30
        verdict, culprit, _ = run_tests(runs, self.args.jobs, timeout)
        if verdict == "passed" and self.sessions and self.ninja(self.session_programs):
            verdict, culprit, _ = run_tests(self.sessions, 1, sum(r["seconds"] for r in self.sessions))
        if verdict == "hung":
            culprit = f"{culprit} (hung)"
        return ("survived" if verdict == "passed" else "killed"), culprit

    def judge(self, mutant):
        """(a status for each suite, what decided them or None)."""
        if self.libraries[mutant.path] is None:
            return ["not built"] * len(self.suites), None
        chosen = [self.runs_for(runs, mutant) for _, runs in self.suites]
        if not any(chosen):
            return ["survived"] * len(self.suites), UNLINKED
        programs = sorted({p for runs in chosen for r in runs for p in r["programs"]})
        try:
            with mutated(self.scratch, mutant):
                if not self.ninja(programs):
                    return ["stillborn"] * len(self.suites), None
                verdicts = [self.verdict(runs) if runs else ("survived", None) for runs in chosen]
        finally:
            shutil.rmtree(self.spare, ignore_errors=True)
        return [status for status, _ in verdicts], next((c for _, c in verdicts if c), None)


class Score:
    """The tallies of a pass, for each suite, with its survivors and the listed equivalents it killed."""

    def __init__(self, suites, equivalents):
        self.names = [name for name, _ in suites]
        self.tallies = [dict.fromkeys(STATUSES, 0) for _ in suites]
        self.equivalents = equivalents
        self.unrun = 0  # survivors in a file no test program links
        self.survivors, self.wrongly_equivalent, self.durations = [], [], []

    def add(self, n, mutant, statuses, note, seconds):
        equivalent = is_equivalent(mutant, self.equivalents)
        statuses = ["equivalent" if s == "survived" and equivalent else s for s in statuses]
        for tally, status in zip(self.tallies, statuses):
            tally[status] += 1
        described = mutant.describe(n)
        if statuses[0] == "survived":
            self.survivors.append(described + (f"  ({note})" if note == UNLINKED else ""))
        elif statuses[0] == "killed" and equivalent:
            self.wrongly_equivalent.append(described)
        if note == UNLINKED:
            self.unrun += 1
        elif statuses[0] != "not built":
            self.durations.append(seconds)
        by = f"  [{note}]" if note else ""
        print(f"{' '.join(f'{s:10}' for s in statuses)} {seconds:5.1f} s {described}{by}", flush=True)

    def report(self, all_mutants, built_mutants):
        counted = sum(self.tallies[0].values())
        print(f"\nmutants: {counted} of {len(all_mutants)} ({built_mutants} in files the build compiles)")
        for name, tally in zip(self.names, self.tallies):
            score = 100.0 * tally["killed"] / max(tally["killed"] + tally["survived"], 1)
            print(f"{name}: " + ", ".join(f"{k} {v}" for k, v in tally.items())
                  + f" ({self.unrun} of these in files no test links); score {score:.1f}%")
        if self.durations:
            mean = statistics.mean(self.durations)
            print(f"seconds per mutant: median {statistics.median(self.durations):.1f}, mean {mean:.1f}; "
                  f"a whole pass at the mean: {mean * built_mutants / 3600:.1f} h")
        for line in self.survivors:
            print("survivor", line)
        for line in self.wrongly_equivalent:
            print("listed as equivalent but killed:", line)


# --- The command -------------------------------------------------------------------------------------------

def parse_arguments():
    parser = argparse.ArgumentParser(description="Mutation passes over the C++: see the top of this file.")
    modes = parser.add_mutually_exclusive_group()
    for name, mode in MODES.items():
        modes.add_argument(f"--{name}", dest="mode", action="store_const", const=mode, help=mode.help)
    parser.set_defaults(mode=MODES["logic"])
    parser.add_argument("--list", action="store_true", help="print the mutants, build nothing")
    parser.add_argument("--only", type=int, nargs="*", help="these mutants, by their numbers in --list")
    parser.add_argument("--sample", type=int, help="a seeded random sample of this many")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--shuffle", action="store_true", help="in a seeded random order")
    parser.add_argument("--source", type=Path, default=ROOT, help="tree to mutate (default: this one)")
    parser.add_argument("--files", nargs="*", help="default: logic/'s rules, or every .cpp in the Qt folders")
    parser.add_argument("--timeout", type=int, help="seconds a mutant's tests may take (default: 3x unmutated + 30)")
    parser.add_argument("--jobs", type=int, default=2, help="builds and test programs at once")
    parser.add_argument("--minutes", type=float, help="start no mutant after this long, and give the score so far")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder (to rerun with --scratch)")
    parser.add_argument("--scratch", type=Path, help="a scratch folder a --keep run left, already built")
    parser.add_argument("--before", type=Path, help="logic: a tree whose tests/logic run too, for a before-and-after "
                        "score")
    parser.add_argument("--sessions", metavar="REGEX",
                        help="qt: a survivor of the other tests also meets the session tests whose names match")
    args = parser.parse_args()
    if args.before and args.mode.name != "logic":
        parser.error("--before is for the logic mode")
    if args.sessions and args.mode.name != "qt":
        parser.error("--sessions is for the Qt mode")
    return args


def read_mutants(args):
    """{file: its lines} and every mutant of them, in the order that numbers them."""
    sources, all_mutants = {}, []
    for name in args.files or args.mode.files(args.source):
        sources[name] = (args.source / name).read_text(encoding="utf-8").splitlines(keepends=True)
        all_mutants += mutants_of(name, sources[name])
    return sources, all_mutants


def read_checked_equivalents(sources, all_mutants):
    """The listed equivalents, with a note for each the mutated files no longer give."""
    equivalents = read_equivalents(EQUIVALENTS)
    listed = {(m.path, m.change(), k) for m in all_mutants for k in (None, m.alike[0])}
    for path, change, place in sorted(equivalents - listed, key=str):
        if path in sources:
            name = path if place is None else f"{path} #{place}"
            print(f"note: {EQUIVALENTS.name} lists a mutant the tree no longer has: {name}: {change}")
    return equivalents


def list_mutants(chosen, equivalents):
    for n, mutant in chosen:
        place, alike = mutant.alike
        marks = [f"#{place} of {alike} alike"] if alike > 1 else []
        marks += ["equivalent"] if is_equivalent(mutant, equivalents) else []
        print(mutant.describe(n) + "".join(f"  ({mark})" for mark in marks))
    print(f"{len(chosen)} mutants")


def judge_all(run, chosen, score, minutes):
    """Judges the chosen mutants in turn, until the minutes are up."""
    started = time.monotonic()
    for n, mutant in chosen:
        if minutes and time.monotonic() - started > 60 * minutes:
            print(f"stopped after {minutes} minutes: a --shuffle run is a fair sample so far")
            break
        began = time.monotonic()
        statuses, note = run.judge(mutant)
        score.add(n, mutant, statuses, note, time.monotonic() - began)


def main():
    args = parse_arguments()
    sources, all_mutants = read_mutants(args)
    equivalents = read_checked_equivalents(sources, all_mutants)
    chosen = choose(args, all_mutants)
    if args.list:
        list_mutants(chosen, equivalents)
        return 0
    # A run stopped by a signal still puts the mutated file back (in mutated()'s `finally`).
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    run = Pass(args, args.mode, sources)
    try:
        started = time.monotonic()
        if not run.set_up():
            return 2
        print(f"built and measured in {time.monotonic() - started:.0f} s: {run.scratch}", flush=True)
        score = Score(run.suites, equivalents)
        judge_all(run, chosen, score, args.minutes)
        score.report(all_mutants, sum(1 for m in all_mutants if run.libraries[m.path] is not None))
        return 0
    finally:
        if not args.keep and not args.scratch:
            shutil.rmtree(run.scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
