#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Prints the bench table from the figures bench/measure.sh left in a folder: medians, each beside the floor.
import json
import statistics
import sys
from pathlib import Path

out = Path(sys.argv[1])
rows = []


def row(figure, game, floor=None, target='', met=True):
    rows.append((figure, game, floor, target, met))


def jsonl(name):
    return [json.loads(line) for line in (out / name).read_text().splitlines() if line.strip()]


def instructions(path):
    """Instructions counted in one callgrind file."""
    for line in path.read_text().splitlines():
        if line.startswith(('totals:', 'summary:')):
            total = float(line.split(':')[1])
    return total


# Start-up: hyperfine's wall times and CPU, GNU time's peak memory, callgrind's instructions.
startup = {r['command']: r for r in json.loads((out / 'startup.json').read_text())['results']}
game, floor = startup['game'], startup['floor']
row('start-up wall, offscreen (ms)', game['median'] * 1e3, floor['median'] * 1e3)
row('start-up CPU, offscreen (ms, mean)', (game['user'] + game['system']) * 1e3,
    (floor['user'] + floor['system']) * 1e3)
callgrind = {w: statistics.median(instructions(p) / 1e6 for p in out.glob(f'callgrind-start-{w}-*'))
             for w in ('game', 'bare')}
row('start-up instructions (M, callgrind)', callgrind['game'], callgrind['bare'], '<= floor',
    callgrind['game'] <= callgrind['bare'])
rss = {w: statistics.median(int(n) / 1024 for n in (out / f'peak-rss-kib-{w}').read_text().split())
       for w in ('game', 'bare')}
row('start-up peak RSS (MiB)', rss['game'], rss['bare'], '<= floor', rss['game'] <= rss['bare'])

# The roulette: the tick probe's own figures, one JSON object a run.
roulette = {w: jsonl(f'roulette-{w}.jsonl') for w in ('game', 'bare')}
probe = roulette['game'][0]
ticks, interval = probe['ticks'], probe['interval_ms']


def both(key, scale):
    return [statistics.median(r[key] for r in roulette[w]) * scale for w in ('game', 'bare')]


tick_cpu = both('cpu_us_per_tick', 1e-3)
row(f'roulette CPU per tick, {ticks} ticks (ms)', *tick_cpu, '<= 0.5 ms', tick_cpu[0] <= 0.5)
row('  of which user (ms)', *both('user_us_per_tick', 1e-3))
row('  of which system (ms)', *both('system_us_per_tick', 1e-3))
row('  context switches per tick', *both('switches_per_tick', 1))
row('  instructions per tick (K, callgrind, user)',
    *(instructions(out / f'callgrind-roulette-{w}.1') / ticks / 1e3 for w in ('game', 'bare')))
row(f'tick deviation from {interval:g} ms, median (ms)', *both('dev_median_us', 1e-3))
p99 = both('dev_p99_us', 1e-3)
row(f'tick deviation from {interval:g} ms, p99 (ms)', *p99, '<= 2 ms', p99[0] <= 2.0)
row(f'tick deviation from {interval:g} ms, max (ms)', *both('dev_max_us', 1e-3))
row('repainted pixels per tick', *both('painted_px_per_tick', 1))
row('paint events per tick', *both('paints_per_tick', 1))

idle = json.loads((out / 'idle.json').read_text())
idle_game = statistics.median(idle['game'])
row(f"idle wake-ups in {idle['seconds']} s (context switches)", idle_game, statistics.median(idle['floor']), '0',
    idle_game == 0)


# Micro-benchmarks: the median of Google Benchmark's repetitions, CPU time in ns.
def medians(name):
    units = {'ns': 1, 'us': 1e3, 'ms': 1e6, 's': 1e9}
    report = json.loads((out / f'{name}.json').read_text())
    return {b['run_name']: b['cpu_time'] * units[b['time_unit']]
            for b in report['benchmarks'] if b.get('aggregate_name') == 'median'}, report


handlers, handlers_report = medians('handlers')
runtime, _ = medians('runtime')
plain = handlers['PlainTickBaseline']
row('Timer1_Timer (ns) vs plain digit step', handlers['Timer1Tick'], plain)
row('round: start, tick, hand with Judge (ns)', handlers['RoundWithJudge'], plain)
row('Form_KeyDown, unused key (ns)', handlers['KeyDownIgnoredKey'], plain)
row('Form_KeyDown, start during roulette (ns)', handlers['KeyDownStartDuringRoulette'], plain)
row('Runtime tick + widget update (ns) vs handler', runtime['RuntimeTimer1Tick'], handlers['Timer1Tick'])
row('Runtime key, unused (ns) vs handler', runtime['RuntimeKeyIgnored'], handlers['KeyDownIgnoredKey'])

repetitions = next(b['repetitions'] for b in handlers_report['benchmarks'] if 'repetitions' in b)
print(f"\nTorvane bench: medians of {len(game['times'])} start-ups after warm-up runs (hyperfine; CPU is its mean), "
      f"{len(list(out.glob('callgrind-start-game-*')))} under callgrind, "
      f"{len(roulette['game'])} roulettes of {ticks} ticks after {probe['warm_up_ticks']} of warm-up "
      f"(1 under callgrind), {len(idle['game'])} idle spells of {idle['seconds']} s, "
      f"{repetitions} benchmark repetitions.")
print('Floor: plain Qt widgets of the same kinds in the same geometries, made without the game\'s builder, after the '
      'same application set-up as the game (style, fonts, window icon); no pictures. Roulette floor: a '
      f'{interval:g} ms timer swapping two pairs of 200 x 200 boxes in that window.')
print('A tick runs from one timer event to the next, on every thread: the handler, the paint it causes, the X '
      "flush. Callgrind counts its user-space instructions alone: the kernel's share is the system row, and the "
      "floor's pixel loops run many more instructions a microsecond than code a tick runs once, so the ratios of "
      'the two rows differ.\n')
print(f"| {'figure':<44} | {'game':>12} | {'floor':>12} | {'ratio':>6} | {'target':<24} |")
print(f"|{'-' * 46}|{'-' * 14}|{'-' * 14}|{'-' * 8}|{'-' * 26}|")
for figure, value, floor_value, target, met in rows:
    floor_text = ratio = ''
    if floor_value is not None:
        floor_text = f'{floor_value:.3f}'
        ratio = f'{value / floor_value:.2f}' if floor_value else ('1.00' if value == 0 else 'inf')
    verdict = (('met: ' if met else 'MISSED: ') + target) if target else ''
    print(f'| {figure:<44} | {value:>12.3f} | {floor_text:>12} | {ratio:>6} | {verdict:<24} |')
