#!/usr/bin/env python3
"""Tunes the levels' moves and star thresholds from the bot's plays.

  tune.py moves PLAYS.jsonl   plays made with a generous budget (--moves 60): sets each level's moves so that the
                              share of its tuning plays that met the goals within them is the level's target rate
  tune.py goals PLAYS.jsonl   plays made with a generous budget: resizes the goals of composed levels that need
                              more than the most moves or fewer than the fewest (then run `vantrope-levels make`)
  tune.py stars PLAYS.jsonl   plays made with the tuned moves: sets the three star thresholds from the won scores
  tune.py report PLAYS.jsonl  the measured figures; tune.py plot PLAYS.jsonl OUT.svg the win rate against level

Both rewrite the level files in place ("imove", "levelMasteryScore1..3") and tools/levels/tuning.txt, which the
level maker reads for the levels it composes.
"""
import json, math, re, sys, os, collections

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEVELS = os.path.join(ROOT, "data", "Data", "level")
TUNING = os.path.join(ROOT, "tools", "levels", "tuning.txt")
MIN_MOVES, MAX_MOVES = 12, 45
FIRST_COMPOSED = 41
GENTLE = 20


def band_rate(level):
    """The win rate a level of this number aims at, before the saw of hard levels and breathers."""
    if level <= 20: return 0.95
    if level <= 100: return 0.72
    if level <= 400: return 0.59
    return 0.48


HAND_HARD = {22, 27, 31, 34, 38}


def is_hard(level):
    """The hard levels: those drawn so by hand, and every seventh composed one, as the level maker makes them."""
    if level < FIRST_COMPOSED:
        return level in HAND_HARD
    return level % 7 == 3


def target_rate(level):
    rate = band_rate(level)
    if level > 20:
        if is_hard(level): rate -= 0.12
        elif is_hard(level - 1): rate += 0.12
    return min(0.98, max(0.4, rate))


def level_file(level):
    return os.path.join(LEVELS, f"lv{level}_1.txt" if level <= 100 else f"lv{level}.txt")


def read_plays(path):
    plays = collections.defaultdict(list)
    with open(path) as f:
        for line in f:
            line = line.strip()
            if line.startswith("{"):
                p = json.loads(line)
                plays[p["level"]].append(p)
    return plays


def read_tuning():
    """level -> [moves, star1, star2, star3, goal percent, ease]"""
    rows = {}
    if os.path.exists(TUNING):
        for line in open(TUNING):
            line = line.strip()
            if line and not line.startswith("#"):
                parts = [int(x) for x in line.split(",")]
                rows[parts[0]] = (parts[1:7] + [100, 0][len(parts[1:7]) - 4:])[:6]
    return rows


def write_tuning(rows):
    with open(TUNING, "w") as f:
        f.write("# level,moves,star1,star2,star3,goal percent,ease: tuned from the bot's plays; the level maker reads it\n")
        for level in sorted(rows):
            if level >= FIRST_COMPOSED:
                f.write(",".join(str(v) for v in [level] + rows[level]) + "\n")


def row_of(rows, level, values):
    """The tuning row of a level with `values` (moves and stars as the file now has them) and its goal percent."""
    return values + rows.get(level, [0, 0, 0, 0, 100, 0])[4:6]


def patch(level, moves=None, stars=None):
    path = level_file(level)
    text = open(path).read()
    if moves is not None:
        text = re.sub(r'("imove":\s*)-?\d+', lambda m: m.group(1) + str(moves), text, count=1)
    if stars is not None:
        for k, v in enumerate(stars, 1):
            text = re.sub(r'("levelMasteryScore%d":\s*)-?\d+' % k, lambda m: m.group(1) + str(v), text, count=1)
    open(path, "w").write(text)
    data = json.loads(text)
    return [data["Objective"]["imove"], data["levelMasteryScore1"], data["levelMasteryScore2"],
            data["levelMasteryScore3"]]


def current_moves(level):
    return json.load(open(level_file(level)))["Objective"]["imove"]


def quantile(values, q):
    values = sorted(values)
    if not values: return None
    i = min(len(values) - 1, max(0, math.ceil(q * len(values)) - 1))
    return values[i]


def tune_moves(plays):
    rows = read_tuning()
    for level, ps in sorted(plays.items()):
        needed = sorted(p["moves_used"] if p["result"] == "won" else 10**6 for p in ps)
        m = quantile(needed, target_rate(level))
        # One move of margin: a level tuned to the last move of its tuning plays is lost more often on other seeds.
        moves = MAX_MOVES if m is None or m >= 10**6 else max(MIN_MOVES, min(MAX_MOVES, m + 1))
        if level <= GENTLE:
            # The first levels keep the generous budgets they were designed with unless a player would need more.
            moves = max(moves, current_moves(level))
        rows[level] = row_of(rows, level, patch(level, moves=moves))
    write_tuning(rows)


UNSCALED = {"PDB", "GD"}  # a floor goal is the whole floor, and a jelly goal is whatever jelly is left


def tune_goals(plays):
    """Composed levels whose goals need more than the most moves at their target rate get smaller goals, and those
    that need fewer than the fewest get larger ones where play makes what they ask for. Rerun the maker after."""
    rows = read_tuning()
    for level, ps in sorted(plays.items()):
        if level < FIRST_COMPOSED:
            continue
        needed = sorted(p["moves_used"] if p["result"] == "won" else 10**6 for p in ps)
        m = quantile(needed, target_rate(level))
        row = rows.get(level) or row_of(rows, level, patch(level))
        percent = row[4]
        wins = sum(p["result"] == "won" for p in ps) / len(ps)
        goals = json.load(open(level_file(level)))["Objective"]["target"]
        shrinkable = any(key not in UNSCALED for goal in goals for key in goal)
        if wins < target_rate(level) - 0.15 and (not shrinkable or percent <= 40):
            # Smaller goals cannot help: the level is composed gentler, with fewer and weaker obstacles.
            row[5] = min(4, row[5] + 1)
        if m >= 10**6:
            percent *= 0.6
        elif m > MAX_MOVES - 3:
            percent *= max(0.45, (MAX_MOVES - 5) / m)
        elif m < MIN_MOVES:
            percent *= min(2.0, (MIN_MOVES + 4) / max(1, m))
        row[4] = int(max(15, min(300, round(percent))))
        rows[level] = row
    write_tuning(rows)


def round_to(v, step):
    return int(max(step, step * round(v / step)))


def tune_stars(plays):
    rows = read_tuning()
    for level, ps in sorted(plays.items()):
        scores = sorted(p["score"] for p in ps if p["result"] == "won")
        bare = sorted(p["goal_score"] for p in ps if p["result"] == "won")
        if len(scores) < 2:
            continue
        # A star for nearly every win, even one without a move to spare; three for about one win in four.
        s1 = round_to(quantile(bare, 0.1) * 0.8, 100)
        s3 = round_to(quantile(scores, 0.75), 100)
        s3 = max(s3, s1 + 300)
        # The second star about the middle of the wins, kept well clear of both others.
        s2 = quantile(scores, 0.4)
        s2 = round_to(min(max(s2, s1 + 0.35 * (s3 - s1)), s1 + 0.7 * (s3 - s1)), 100)
        rows[level] = row_of(rows, level, patch(level, stars=[s1, s2, s3]))
    write_tuning(rows)


BANDS = [(1, 20, 0.85, 1.0), (21, 100, 0.65, 0.85), (101, 400, 0.50, 0.70), (401, 800, 0.40, 0.60)]


def report(plays):
    """The measured figures: mean win rate by band, levels won fewer than twice, stalls and errors."""
    lines = []
    for lo, hi, want_lo, want_hi in BANDS:
        rates = [sum(p["result"] == "won" for p in plays[l]) / len(plays[l]) for l in range(lo, hi + 1) if plays.get(l)]
        if rates:
            mean = sum(rates) / len(rates)
            ok = want_lo <= mean <= want_hi
            lines.append(f"levels {lo}-{hi}: mean win rate {mean:.1%} over {len(rates)} levels"
                         f" (mark {want_lo:.0%}-{want_hi:.0%}) {'ok' if ok else 'OFF'}")
    few = [l for l, ps in sorted(plays.items()) if sum(p["result"] == "won" for p in ps) < 2]
    bad = [(p["level"], p["seed"], p["result"]) for ps in plays.values() for p in ps if p["result"] in ("stalled", "error")]
    wins = [p for ps in plays.values() for p in ps if p["result"] == "won"]
    starless = sum(p["stars"] == 0 for p in wins)
    three = sum(p["stars"] == 3 for p in wins)
    total = sum(len(ps) for ps in plays.values())
    lines.append(f"plays {total}, wins {len(wins)}, wins without a star {starless}, with three stars {three}"
                 f" ({three / max(1, len(wins)):.1%})")
    lines.append(f"levels won fewer than twice: {len(few)} {few[:40]}")
    lines.append(f"stalled or error: {len(bad)} {bad[:20]}")
    print("\n".join(lines))


def plot(plays, out):
    """An SVG of each level's win rate, with the bands' marks behind it."""
    width, height, left, top, bottom = 1200, 360, 50, 20, 40
    inner_w, inner_h = width - left - 20, height - top - bottom
    last = max(plays)
    x = lambda level: left + (level - 1) / max(1, last - 1) * inner_w
    y = lambda rate: top + (1 - rate) * inner_h
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="sans-serif" '
             f'font-size="12"><rect width="{width}" height="{height}" fill="#fffaf3"/>']
    for lo, hi, want_lo, want_hi in BANDS:
        if lo > last: continue
        hi = min(hi, last)
        parts.append(f'<rect x="{x(lo):.1f}" y="{y(want_hi):.1f}" width="{x(hi) - x(lo):.1f}" '
                     f'height="{y(want_lo) - y(want_hi):.1f}" fill="#ffd6e4" opacity="0.7"/>')
    for r in (0, 0.25, 0.5, 0.75, 1):
        parts.append(f'<line x1="{left}" x2="{left + inner_w}" y1="{y(r):.1f}" y2="{y(r):.1f}" stroke="#e6d8cc"/>'
                     f'<text x="{left - 6}" y="{y(r) + 4:.1f}" text-anchor="end">{int(r * 100)}%</text>')
    for level in range(0, last + 1, 100):
        level = max(1, level)
        parts.append(f'<text x="{x(level):.1f}" y="{height - bottom + 16}" text-anchor="middle">{level}</text>')
    points = []
    for level in sorted(plays):
        rate = sum(p["result"] == "won" for p in plays[level]) / len(plays[level])
        points.append(f"{x(level):.1f},{y(rate):.1f}")
    parts.append(f'<polyline points="{" ".join(points)}" fill="none" stroke="#7a4fd0" stroke-width="1"/>')
    # A running mean over 20 levels shows the trend through the saw of hard levels and breathers.
    levels = sorted(plays)
    rates = [sum(p["result"] == "won" for p in plays[l]) / len(plays[l]) for l in levels]
    mean_points = []
    for i, level in enumerate(levels):
        window = rates[max(0, i - 10):i + 10]
        mean_points.append(f"{x(level):.1f},{y(sum(window) / len(window)):.1f}")
    parts.append(f'<polyline points="{" ".join(mean_points)}" fill="none" stroke="#d0306a" stroke-width="2.5"/>')
    parts.append(f'<text x="{left + inner_w / 2}" y="{height - 6}" text-anchor="middle">level (thin: each level\'s '
                 f'win rate over its plays; thick: mean over 20 levels; pink: the marks of each band)</text></svg>')
    open(out, "w").write("\n".join(parts) + "\n")


if __name__ == "__main__":
    command = sys.argv[1]
    plays = read_plays(sys.argv[2])
    if command == "moves": tune_moves(plays)
    elif command == "goals": tune_goals(plays)
    elif command == "stars": tune_stars(plays)
    elif command == "report": report(plays)
    elif command == "plot": plot(plays, sys.argv[3])
