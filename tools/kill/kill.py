#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of a win, a purchase or a reward, and checks the save it leaves.

Each trial plays a returning player on a save folder of its own with vantrope-drive, up to the moment just before
the operation (the store card showing, the sign-in panel open, the level on the board), copies the save as it is
on disk ("before"), sends the operation's commands and kills the game after a random real-time delay. The save is
copied again ("killed") and the game is started once more on it. The trial passes when

- the game opens the save without moving it aside, records no error and reads back the values that were on disk;
- every key that the operation changes (learnt from one whole run of it, "after") holds its value from before or
  from after, never a third one, and every other key keeps its value from before: nothing saved is lost;
- the keys that must land together (a pack and its purchase token; the day's gifts and the day's mark; a level's
  stars, its opening of the next level and the gold for its new stars; a paid spin's gold and its mark) are all
  from before or all from after, or in the one state between that an operation saved in two steps allows;
- a reward is offered again exactly when the killed save still owes it.

Usage: kill.py --drive build/release/bin/vantrope-drive [--kills 200] [--seed 1] [--kinds win,purchase,reward,wheel]
"""

import argparse
import json
import math
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from collections import Counter

TIME = "2027-03-10T12:00:00"
# The game is reopened later the same day, after every wait that the operations start.
REOPEN_TIME = "2027-03-10T13:00:00"
GOLD = 500

# A returning player past level 12, with some gold, who has seen the first run's note.
RETURNING = [
    "set FIRSTTIMETOPLAYZZZ 0",
    "set DB_FirstLogin 1",
    "set DB_FirstLogin1 1",
    "set DB_iNowPassLevelID 12",
    f"set db_gold {GOLD}",
]

# The sandbox store names each purchase by a new token; they are compared by their number.
TOKEN_PREFIX = "PayToken_"
TOKENS = TOKEN_PREFIX + "*"
ROOM = 200 * 1024 * 1024  # free bytes on the disk before a trial starts


class Kind:
    """One operation: the drive's options, the commands that lead up to it, the commands of the operation itself
    and the keys that must land together. A reward kind also says how the reopened game is looked at (`look`),
    whether what it shows offers the reward (`offered`, from the visible widgets) and whether the killed save still
    owes it (`owed`, from the saved keys). An operation saved in two steps gives the keys of the state between them
    (`midway`, from the keys before and after; its first key marks that state), which is then allowed as well."""

    def __init__(self, name, options, setup, operation, together=None, look=(), offered=None, owed=None,
                 midway=None):
        self.name = name
        self.options = options
        self.setup = setup
        self.operation = operation
        self.together = together
        self.look = list(look)
        self.offered = offered
        self.owed = owed
        self.midway = midway

    def groups(self, changed):
        """The keys that must land together; all that the operation changes unless named."""
        return self.together or [sorted(changed)]


def showing(name):
    """Whether a visible widget's path ends with `name`."""
    return lambda widgets: any(w["path"].endswith("/" + name) for w in widgets)


DAY = "20270310"
WHEEL_SPIN = 1.6 + 2 + 0.2 * 7 + 0.3 + 3 + 0.8  # from Stop to the prize shown and the wheel closed
SPIN_PRICE = 50
OPEN_WHEEL = ["tap S_CloseButton", "wait 1", "tap LotterUIBtn", "wait 1.2"]

KINDS = {
    # Level 13 won with the developer's win button: the finale, the result, the win screen and its gold.
    "win": Kind(
        "win",
        ["--developer", "--level", "13"],
        RETURNING + ["settle"],
        ["tap DebugWin", "wait 14"],
        [["DB_LevelStar_13", "DB_LevelScore_13", "DB_iNowPassLevelID", "DB_AllLevelStar", "DB_BaoxiangLevel",
          "DB_BestScore_", "db_gold", "FB_getcoin" + DAY]
         + [f"DB_GoogleRewardGBForWin13Start_{star}" for star in (1, 2, 3)]],
    ),
    # A coin pack bought on the sandbox store's card from the gold shop.
    "purchase": Kind(
        "purchase",
        [],
        RETURNING
        + ["settle", "tap S_CloseButton", "wait 1", "open BuyGold", "wait 0.8", "tap S_TButton", "wait 0.8",
           "tap LGold2/BuyBtn", "wait 0.8", "settle"],
        ["tap Store/Buy", "wait 2"],
    ),
    # Today's sign-in taken on the panel that the map opens by itself; offered again only if it was not saved.
    "reward": Kind(
        "reward",
        [],
        RETURNING + ["settle"],
        ["tap Continue_Button", "wait 4"],
        offered=showing("Sign/bg/Continue_Button"),
        owed=lambda saved: saved.get("DB_GGQianDaoBooL" + DAY) != 1,
    ),
    # A spin of the wheel after the day's three by video, paid with 50 gold and stopped: the prize is paid in the step of the stop.
    # A save killed between the payment and the stop owes the spin, and the reopened wheel turns it at once.
    "wheel": Kind(
        "wheel",
        [],
        RETURNING + [f"set DB_Lottey_DayNumber{DAY} 3", "set DB_Lottey_NextTime 0", "settle"] + OPEN_WHEEL,
        ["tap pay_Button", "wait 0.6", "tap Stop_Button", f"wait {WHEEL_SPIN}"],
        [["db_gold", "DB_Lottey_ChargesPaid"]],
        look=OPEN_WHEEL,
        offered=showing("Stop_Button"),
        owed=lambda saved: saved.get("DB_Lottey_ChargesPaid") == 1,
        midway=lambda before, after: {"DB_Lottey_ChargesPaid": 1, "db_gold": before["db_gold"] - SPIN_PRICE,
                                      "FB_costcoin" + DAY: before.get("FB_costcoin" + DAY, 0) + SPIN_PRICE,
                                      "db_UseGoldCount": before.get("db_UseGoldCount", 0) + 1},
    ),
}


class Failure(Exception):
    pass


def read_save(folder):
    """Every saved key of the save folder as it is on disk, read from a copy so that the original is untouched."""
    try:
        return read_copy(folder)
    except (OSError, sqlite3.Error) as error:
        raise Failure(f"cannot read the save in {folder}: {error}") from error


def read_copy(folder):
    with tempfile.TemporaryDirectory() as copy:
        for name in ("preferences.db", "preferences.db-wal"):
            if os.path.exists(os.path.join(folder, name)):
                shutil.copy(os.path.join(folder, name), os.path.join(copy, name))
        if not os.path.exists(os.path.join(copy, "preferences.db")):
            return {}
        db = sqlite3.connect(os.path.join(copy, "preferences.db"))
        try:
            rows = db.execute("SELECT key, value FROM preferences").fetchall()
        finally:
            db.close()
    values = {}
    for key, value in rows:
        if key.startswith(TOKEN_PREFIX):
            values[TOKENS] = values.get(TOKENS, 0) + 1
        else:
            values[key] = value
    return values


class Game:
    """vantrope-drive on a save folder, asked one command at a time. Its log goes to a file, so that a long one
    can never fill a pipe and stop the game."""

    def __init__(self, drive, save, seed, options, start=TIME):
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen(
            [drive, "--seed", str(seed), "--save", save, "--time", start] + options,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1)

    def errors(self):
        self.log.seek(0)
        return self.log.read()[-2000:]

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            self.process.wait()
            raise Failure(f"the game ended at '{command}': {self.errors()}")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise Failure(f"'{command}' failed: {answer.get('error')}")
        return answer

    def send(self, commands):
        self.process.stdin.write("".join(c + "\n" for c in commands))
        self.process.stdin.flush()

    def kill(self):
        os.kill(self.process.pid, signal.SIGKILL)
        self.process.wait()
        self.process.stdin.close()
        self.process.stdout.close()
        self.log.close()

    def close(self):
        """Ends the game as the driver does at the end of its input; its exit status and its log."""
        self.process.stdin.close()
        self.process.stdout.read()
        status = self.process.wait()
        self.process.stdout.close()
        errors = self.errors()
        self.log.close()
        return status, errors


def prepare(args, kind, save):
    game = Game(args.drive, save, args.seed, kind.options)
    for command in kind.setup:
        game.ask(command)
    return game, read_save(save)


def learn(args, kind, work):
    """One whole run of the operation: the values after it, and how long it takes in real time."""
    save = os.path.join(work, f"{kind.name}-whole")
    game, before = prepare(args, kind, save)
    start = time.perf_counter()
    for command in kind.operation:
        game.ask(command)
    seconds = time.perf_counter() - start
    after = read_save(save)
    status, errors = game.close()
    if status != 0:
        raise Failure(f"the whole {kind.name} ended with {status}: {errors[-2000:]}")
    changed = {key for key in before.keys() | after.keys() if before.get(key) != after.get(key)}
    for group in kind.groups(changed):
        if not set(group) & changed:
            raise Failure(f"the whole {kind.name} changed none of {group}")
    return after, changed, seconds


def reopen(args, kind, save, changed, killed):
    """Starts the game again on the killed save; what it offers, after checking that it opened it cleanly."""
    game = Game(args.drive, save, args.seed, [], REOPEN_TIME)
    # Read before the first step, which writes the start-up's own keys.
    for group in kind.groups(changed):
        for key in group:
            if key == TOKENS:
                continue
            value = game.ask(f"get {key}")["value"]
            if value != killed.get(key):
                raise Failure(f"the game reads {key} = {value}, the disk holds {killed.get(key)}")
    game.ask("settle")
    for command in kind.look:
        game.ask(command)
    shown = game.ask("widgets")["widgets"]
    state = game.ask("state")
    if state["errors"]:
        raise Failure(f"errors recorded after the restart: {state['errors']}")
    status, errors = game.close()
    if status != 0:
        raise Failure(f"the restart ended with {status}: {errors[-2000:]}")
    aside = [name for name in os.listdir(save) if ".damaged-" in name]
    if aside or "damaged" in errors:
        raise Failure(f"the save was moved aside: {aside} {errors[-1000:]}")
    return kind.offered(shown) if kind.offered else None


def judge(kind, before, after, changed, killed):
    """Before, midway, after or between (whole groups only), or a Failure saying what is wrong."""
    if kind.midway:
        midway = dict(before, **kind.midway(before, after))
        mark, value = next(iter(kind.midway(before, after).items()))
        if killed.get(mark) == value:
            wrong = [key for key in killed.keys() | midway.keys() if killed.get(key) != midway.get(key)]
            if wrong:
                raise Failure("midway, but " + ", ".join(f"{key}={killed.get(key)} (midway: {midway.get(key)})"
                                                         for key in sorted(wrong)))
            return "midway"
    for key in killed.keys() | before.keys():
        if key in changed:
            if killed.get(key) not in (before.get(key), after.get(key)):
                raise Failure(f"{key} is {killed.get(key)}: neither {before.get(key)} before nor {after.get(key)} after")
        elif killed.get(key) != before.get(key):
            raise Failure(f"{key} changed from {before.get(key)} to {killed.get(key)}, which the operation never does")
    for group in kind.groups(changed):
        moved = [key for key in group if key in changed]
        landed = {key: killed.get(key) == after.get(key) for key in moved}
        if len(set(landed.values())) > 1:
            raise Failure(f"only part of {kind.name} was saved: " +
                          ", ".join(f"{key}={killed.get(key)} (after: {after.get(key)})" for key in moved))
    if all(killed.get(key) == before.get(key) for key in changed):
        return "before"
    if all(killed.get(key) == after.get(key) for key in changed):
        return "after"
    return "between"


def wait_for_room(folder):
    """Waits, a minute at most, until the disk has room for a trial's save and its copies: a full disk is not an
    outcome of a kill."""
    for _ in range(60):
        if shutil.disk_usage(folder).free >= ROOM:
            return
        time.sleep(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1, help="the game's seed, and the seed of the kill delays")
    parser.add_argument("--kinds", default=",".join(KINDS))
    parser.add_argument("--verbose", action="store_true", help="list the keys that each operation changes")
    parser.add_argument("--keep", action="store_true", help="keep the save folders of failed trials")
    args = parser.parse_args()
    kinds = [KINDS[name] for name in args.kinds.split(",")]
    chance = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="vantrope-kill-")
    outcomes = Counter()
    failures = []
    try:
        learnt = {kind.name: learn(args, kind, work) for kind in kinds}
        for kind in kinds:
            after, changed, seconds = learnt[kind.name]
            print(f"{kind.name}: the whole operation takes {seconds * 1000:.1f} ms and changes {len(changed)} keys")
            if args.verbose:
                for key in sorted(changed):
                    print(f"    {key}: {after.get(key)}")
        for trial in range(args.kills):
            kind = kinds[trial % len(kinds)]
            after, changed, seconds = learnt[kind.name]
            # From microseconds to a little past the operation's end, spread evenly over the logarithm so that
            # kills land before, during and after the write.
            delay = 10 ** chance.uniform(-5, math.log10(seconds * 1.5))
            save = os.path.join(work, f"trial-{trial}")
            wait_for_room(work)
            try:
                game, before = prepare(args, kind, save)
            except Failure as failure:
                # Not a kill's outcome: the game could not be brought to the operation (a full disk, say).
                outcomes[(kind.name, "UNPLAYED")] += 1
                failures.append(f"trial {trial} ({kind.name}) could not be played up to the operation: {failure}")
                shutil.rmtree(save, ignore_errors=True)
                continue
            try:
                game.send(kind.operation)
                time.sleep(delay)
                game.kill()
                killed = read_save(save)
                outcome = judge(kind, before, after, changed, killed)
                offered = reopen(args, kind, save, changed, killed)
                if kind.offered and offered != kind.owed(killed):
                    raise Failure(f"the reward is {'offered' if offered else 'not offered'} with the save {outcome}")
                outcomes[(kind.name, outcome)] += 1
                shutil.rmtree(save)
            except Failure as failure:
                outcomes[(kind.name, "FAILED")] += 1
                failures.append(f"trial {trial} ({kind.name}, killed after {delay * 1e6:.0f} us): {failure}")
                if not args.keep:
                    shutil.rmtree(save, ignore_errors=True)
    except Failure as failure:
        print(f"cannot run the trials: {failure}", file=sys.stderr)
        return 2
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    for kind in kinds:
        counts = ", ".join(f"{outcome} {outcomes[(kind.name, outcome)]}"
                           for outcome in ("before", "midway", "between", "after", "FAILED", "UNPLAYED"))
        print(f"{kind.name}: {counts}")
    for failure in failures:
        print(failure, file=sys.stderr)
    if args.keep and failures:
        print(f"the failed trials' saves are in {work}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
