#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Mutation pass over the Qt layers (runtime/, ui/, reader/), with mutate.py's operators.

Copies the tree to a scratch folder, builds the default configuration there once (without the sessions'
tests, which are left out), with gcov's counters. Each test run is timed and its line coverage of the
mutated files recorded once, unmutated; then for each mutant only the runs that execute its line are
rebuilt and run; where no run is seen executing the line (a declaration, or a path that ends the program
with _Exit, which writes no counters), every run that links its library. The counters are files the
programs write: a test that the game writes no file fails unmutated here, and is left out. Which programs
link which library comes from CMake's file API; which tests run which program from CTest. A mutant is
killed by the first failing test (or a hang past the timeout), stillborn when it does not compile.
Mutants listed in mutate-equivalents.txt, beside this file, are counted apart and left out of the score.
Not part of CI.

    python3 tools/mutate_qt.py --list           # print the mutants, build nothing
    python3 tools/mutate_qt.py --sample 60 --shuffle
    python3 tools/mutate_qt.py --only 12 40     # numbers as --list gives them
    python3 tools/mutate_qt.py --only 12 --sessions 'keypad|orca'   # survivors also meet these sessions
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from mutate import choose, mutants_of, selection_options

FOLDERS = ["runtime", "ui", "reader"]
EQUIVALENTS = Path(__file__).resolve().parent / "mutate-equivalents.txt"
# Bounds-checked containers, the standard library's and Qt's (its asserts, which a release build of Qt
# leaves out, live in its headers), make an index mutant abort instead of reading past the end quietly; a
# dropped return must not compile rather than run off the end of a function. Unoptimised, so that gcov
# counts each line that runs (the optimiser moves code off its lines).
FLAGS = "-O0 -D_GLIBCXX_ASSERTIONS -DQT_FORCE_ASSERTS -Werror=return-type --coverage"


def change(mutant, lines):
    """The mutated line, or for a dropped statement the line it was: what names a mutant across edits."""
    new = mutant[3].strip()
    return new if new else f"(dropped) {lines[mutant[1]].strip()}"


def show(n, mutant, lines):
    """As mutate.py describes a mutant, with the line a dropped statement was, so a survivor reads alone."""
    path, i, op, _ = mutant
    return f"#{n} {path}:{i + 1} {op}: {change(mutant, lines)}"


def read_equivalents(path):
    """{(file, change)}: each line of the list is `file: change  ## reason`, the change as --list shows it."""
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
        found.add((name, code.strip()))
    return found


def is_equivalent(mutant, lines, equivalents):
    return (mutant[0], change(mutant, lines)) in equivalents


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
    beside the objects; a line gcov counts no code on is not there."""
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


def main():
    parser = argparse.ArgumentParser()
    selection_options(parser)
    parser.add_argument("--files", nargs="*", help="default: every .cpp in " + ", ".join(FOLDERS))
    parser.add_argument("--timeout", type=int, help="seconds a mutant's tests may take (default: 3x unmutated + 30)")
    parser.add_argument("--jobs", type=int, default=2, help="builds and test programs at once")
    parser.add_argument("--minutes", type=float, help="start no mutant after this long, and give the score so far")
    parser.add_argument("--keep", action="store_true", help="keep the scratch folder (to rerun with --scratch)")
    parser.add_argument("--scratch", type=Path, help="a scratch folder a --keep run left, already built")
    parser.add_argument("--sessions", metavar="REGEX",
                        help="a survivor of the other tests also meets the session tests whose names match")
    args = parser.parse_args()

    files = args.files or sorted(str(p.relative_to(args.source)) for folder in FOLDERS
                                 for p in (args.source / folder).glob("*.cpp"))
    all_mutants, sources = [], {}
    for name in files:
        sources[name] = (args.source / name).read_text(encoding="utf-8").splitlines(keepends=True)
        all_mutants += mutants_of(name, sources[name])
    equivalents = read_equivalents(EQUIVALENTS)
    listed = {(m[0], change(m, sources[m[0]])) for m in all_mutants}
    for stale in sorted(e for e in equivalents - listed if e[0] in sources):
        print(f"note: {EQUIVALENTS.name} lists a mutant the tree no longer has: {stale[0]}: {stale[1]}")
    chosen = choose(args, all_mutants)

    if args.list:
        for n, mutant in chosen:
            mark = "  (equivalent)" if is_equivalent(mutant, sources[mutant[0]], equivalents) else ""
            print(show(n, mutant, sources[mutant[0]]) + mark)
        print(f"{len(chosen)} mutants")
        return 0

    # A run stopped by a signal still puts the mutated file back (in the `finally` below).
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    scratch = args.scratch or Path(tempfile.mkdtemp(prefix="torvane-qt-mutants-"))
    build = scratch / "build"
    # ccache, where there is one, for the first build only (a second run's copy then starts from the cache);
    # never for a mutant.
    env = dict(os.environ, CCACHE_BASEDIR=str(scratch))
    mutant_env = dict(env, CCACHE_DISABLE="1")
    try:
        started = time.monotonic()
        if not args.scratch:
            subprocess.run(["bash", str(args.source / "tools/copy-tree.sh"), str(scratch)], check=True)
        for path in files:  # a run stopped hard may have left its mutant in a kept copy
            if (scratch / path).read_text(encoding="utf-8") != "".join(sources[path]):
                (scratch / path).write_text("".join(sources[path]), encoding="utf-8")
        query = build / ".cmake/api/v1/query/codemodel-v2"
        query.parent.mkdir(parents=True, exist_ok=True)
        query.touch()
        configure = ["cmake", "-S", ".", "-B", "build", "-G", "Ninja", "-DCMAKE_BUILD_TYPE=", "-DBUILD_TESTING=ON",
                     f"-DCMAKE_CXX_FLAGS={FLAGS}"]
        if shutil.which("ccache"):  # only faster: a fresh system may lack it
            configure.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
        if not step(configure, scratch, env):
            return 2
        targets = codemodel(build)
        libraries = {}
        for path in files:
            owner = [name for name, (_, _, owned, _) in targets.items() if path in owned]
            libraries[path] = owner[0] if owner else None
        # Only the programs that link a mutated library: the rest of the build (the rules' tests, the
        # drawing program) could never see a mutant.
        mutated = set(libraries.values()) - {None}
        programs = sorted(name for name, (_, deps, _, kind) in targets.items()
                          if kind == "EXECUTABLE" and deps & mutated)
        if not step(["cmake", "--build", "build", "--parallel", str(args.jobs), "--target"] + programs, scratch, env):
            return 2
        print(f"built in {time.monotonic() - started:.0f} s: {scratch}", flush=True)

        sessions = session_runs(build, targets, args.sessions) if args.sessions else []
        session_programs = sorted({p for r in sessions for p in r["programs"]})
        # Sessions read files the whole build makes (the facts, the desktop entry): built whole, once.
        if sessions and not step(["cmake", "--build", "build", "--parallel", str(args.jobs)], scratch, env):
            return 2
        if sessions and run_tests(sessions, 1, sum(r["seconds"] for r in sessions))[0] != "passed":
            sys.exit(f"a session matching {args.sessions!r} fails unmutated: it would measure nothing")
        runs, unlinked = test_groups(build, targets, set(programs))
        print(f"{sum(len(r['names']) for r in runs)} tests in {len(runs)} runs; "
              f"{len(unlinked)} start no program that links {', '.join(sorted(mutated))} and are left out")
        # Unmutated first: a run that fails here measures nothing, and its time orders the rest.
        verdicts = {}
        counted = {}  # {path: lines gcov counts code on, in any run}
        for index, run in enumerate(runs):
            clear_counters(build)
            verdicts[index], _, seconds = run_tests([run], 1, 3600)
            run["seconds"] = seconds.get(0, 0.0)
            lines = coverage(build, scratch, files)
            run["covers"] = {path: {n for n, times in counts.items() if times} for path, counts in lines.items()}
            for path, counts in lines.items():
                counted.setdefault(path, set()).update(counts)
        clear_counters(build)
        # A mutant's runs write their counters aside, each mutant's thrown away, so that no program finds
        # counters of another build of an object and complains on its error output.
        spare = scratch / "counters"
        for run in runs + sessions:
            run["env"] = dict(run["env"], GCOV_PREFIX=str(spare))
        broken = [label(runs[i]) for i, v in verdicts.items() if v != "passed"]
        for name in broken:
            print(f"note: fails unmutated, left out: {name}")
        runs = sorted((r for i, r in enumerate(runs) if verdicts[i] == "passed"), key=lambda r: r["seconds"])
        print(f"unmutated tests: {sum(r['seconds'] for r in runs):.0f} s in all", flush=True)

        tallies = {"killed": 0, "survived": 0, "stillborn": 0, "equivalent": 0, "not built": 0}
        unrun = 0  # survivors in a file no test program links
        survivors, wrongly_equivalent, durations = [], [], []
        tested_from = time.monotonic()
        for n, mutant in chosen:
            if args.minutes and time.monotonic() - tested_from > 60 * args.minutes:
                print(f"stopped after {args.minutes} minutes: a --shuffle run is a fair sample so far")
                break
            path, i, _, new = mutant
            library = libraries[path]
            if library is None:
                tallies["not built"] += 1
                print(f"not built  {show(n, mutant, sources[mutant[0]])}", flush=True)
                continue
            affected = [r for r in runs if any(library == p or library in targets[p][1] for p in r["programs"])]
            # A line some run executes: only those runs, and every run that left no counters at all (a program
            # that ends with _Exit, as the start-up guard's does, writes none). One no run is seen executing
            # keeps them all.
            executing = [r for r in affected if i + 1 in r["covers"].get(path, ()) or not any(r["covers"].values())]
            if executing and i + 1 in counted.get(path, ()):
                affected = executing
            if not affected:
                unrun += 1
                equivalent = is_equivalent(mutant, sources[mutant[0]], equivalents)
                status = "equivalent" if equivalent else "survived"
                tallies[status] += 1
                if not equivalent:
                    survivors.append(show(n, mutant, sources[mutant[0]]) + "  (no test links it)")
                print(f"{status:10}   0.0 s {show(n, mutant, sources[mutant[0]])}  [no test links it]", flush=True)
                continue
            programs = sorted({p for r in affected for p in r["programs"]})
            target_file = scratch / path
            original = target_file.read_text(encoding="utf-8")
            lines = original.splitlines(keepends=True)
            lines[i] = new
            target_file.write_text("".join(lines), encoding="utf-8")
            began = time.monotonic()
            culprit = None
            try:
                built = subprocess.run(["ninja", "-C", "build", "-j", str(args.jobs)] + programs, cwd=scratch,
                                       env=mutant_env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
                if built.returncode != 0:
                    status = "stillborn"
                else:
                    timeout = args.timeout or 3 * sum(r["seconds"] for r in affected) + 30
                    verdict, culprit, _ = run_tests(affected, args.jobs, timeout)
                    if verdict == "passed" and sessions:
                        # Each session brings up a desktop of its own: one at a time, within its own timeout.
                        rebuilt = subprocess.run(["ninja", "-C", "build", "-j", str(args.jobs)] + session_programs,
                                                 cwd=scratch, env=mutant_env, stdout=subprocess.DEVNULL)
                        if rebuilt.returncode == 0:
                            verdict, culprit, _ = run_tests(sessions, 1, sum(r["seconds"] for r in sessions))
                    status = "survived" if verdict == "passed" else "killed"
                    if verdict == "hung":
                        culprit = f"{culprit} (hung)"
            finally:
                target_file.write_text(original, encoding="utf-8")
                subprocess.run(["rm", "-rf", str(spare)])
            durations.append(time.monotonic() - began)
            equivalent = is_equivalent(mutant, sources[mutant[0]], equivalents)
            if status == "survived" and equivalent:
                status = "equivalent"
            elif status == "survived":
                survivors.append(show(n, mutant, sources[mutant[0]]))
            elif status == "killed" and equivalent:
                wrongly_equivalent.append(show(n, mutant, sources[mutant[0]]))
            tallies[status] += 1
            by = f"  [{culprit}]" if culprit else ""
            print(f"{status:10} {durations[-1]:5.1f} s {show(n, mutant, sources[mutant[0]])}{by}", flush=True)

        live = tallies["killed"] + tallies["survived"]
        built_mutants = sum(1 for m in all_mutants if libraries[m[0]] is not None)
        print(f"\nmutants: {len(durations) + tallies['not built'] + unrun} of {len(all_mutants)} "
              f"({built_mutants} in files the build compiles)")
        score = 100.0 * tallies["killed"] / max(live, 1)
        print(", ".join(f"{k} {v}" for k, v in tallies.items()) + f" ({unrun} of these in files no test links)"
              f"; score {score:.1f}%")
        if durations:
            median = statistics.median(durations)
            print(f"seconds per mutant: median {median:.1f}, mean {statistics.mean(durations):.1f}; "
                  f"a whole pass at the mean: {statistics.mean(durations) * built_mutants / 3600:.1f} h")
        for line in survivors:
            print("survivor", line)
        for line in wrongly_equivalent:
            print("listed as equivalent but killed:", line)
        return 0
    finally:
        if not args.keep and not args.scratch:
            subprocess.run(["rm", "-rf", str(scratch)])


if __name__ == "__main__":
    sys.exit(main())
