#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every measurement of the game beside its plain-Qt floor and leaves the figures in <out>:
# hyperfine's and Google Benchmark's JSON, callgrind's files, and the probes' own lines.
# Usage: measure.sh <build folder> <out folder>; needs an X display (bench/run.sh starts Xvfb).
set -euo pipefail
build=$1
out=$2
game=$build/app/torvane
start_game=$build/bench/torvane_bench_startup_game
start_bare=$build/bench/torvane_bench_startup_bare
roulette_game=$build/bench/torvane_bench_roulette_game
roulette_bare=$build/bench/torvane_bench_roulette_bare
log=$out/log # Qt's and valgrind's chatter, kept out of the table
[ -n "${DISPLAY:-}" ] || { echo "measure.sh needs an X display for the roulette and idle figures" >&2; exit 2; }

echo "start-up..." >&2
QT_QPA_PLATFORM=offscreen hyperfine --shell=none --warmup 2 --runs 15 --style none \
    --export-json "$out/startup.json" -n game "$(printf %q "$start_game")" -n floor "$(printf %q "$start_bare")"
# Peak memory: hyperfine 1.15 does not record it; GNU time does.
for i in 1 2 3 4 5; do
    for which in game bare; do
        program=start_$which
        QT_QPA_PLATFORM=offscreen /usr/bin/time -f %M -a -o "$out/peak-rss-kib-$which" "${!program}" 2>>"$log"
    done
done

echo "callgrind..." >&2
for i in 1 2 3; do
    for which in game bare; do
        program=start_$which
        QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/callgrind-start-$which-$i" \
            "${!program}" 2>>"$log"
    done
done

echo "roulette under X..." >&2
# Nine alternating runs a side: with five, the same build came out 1.09 and 0.95 times the floor.
for i in $(seq 9); do
    "$roulette_game" >>"$out/roulette-game.jsonl" 2>>"$log"
    "$roulette_bare" >>"$out/roulette-bare.jsonl" 2>>"$log"
done
# The probe dumps into <file>.1 what every thread ran from the first measured tick's timer event to the last's.
for which in game bare; do
    program=roulette_$which
    valgrind --tool=callgrind --callgrind-out-file="$out/callgrind-roulette-$which" "${!program}" >/dev/null 2>>"$log"
done

echo "idle..." >&2
# Voluntary and involuntary switches of every thread of a process: each is a thread waking up.
switches() { cat /proc/"$1"/task/*/status | awk '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { print n }'; }
idle_seconds=5
game_wake_ups=() bare_wake_ups=()
for i in 1 2 3; do
    "$game" 2>>"$log" &
    game_pid=$!
    "$start_bare" --stay 2>>"$log" &
    bare_pid=$!
    sleep 1.5 # both windows up and settled
    game_before=$(switches $game_pid)
    bare_before=$(switches $bare_pid)
    sleep $idle_seconds
    game_wake_ups+=($(($(switches $game_pid) - game_before)))
    bare_wake_ups+=($(($(switches $bare_pid) - bare_before)))
    kill $game_pid $bare_pid
    wait $game_pid $bare_pid 2>/dev/null || true
done
comma() { local IFS=,; echo "$*"; }
echo "{\"seconds\": $idle_seconds, \"game\": [$(comma "${game_wake_ups[@]}")], \"floor\": [$(comma "${bare_wake_ups[@]}")]}" \
    >"$out/idle.json"

echo "micro-benchmarks..." >&2
for program in handlers runtime; do
    QT_QPA_PLATFORM=offscreen "$build/bench/torvane_bench_$program" --benchmark_repetitions=7 \
        --benchmark_report_aggregates_only=true --benchmark_out_format=json --benchmark_out="$out/$program.json" \
        >/dev/null 2>>"$log"
done
