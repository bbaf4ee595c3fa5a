#!/usr/bin/env python3
"""Monkey test of the real calculator: random events from a seed it prints,
sent only through the X server, and the checks that the program survives them.

Usage: monkey.py RARUVID (--events N | --seconds N) [--seed N] --work DIR
(run-monkey.sh starts the virtual X server and calls this.)

After every event a message box that came up is dismissed; every few events
the program must answer a ping within 5 seconds; a program that ended (Enter,
Escape, OK, Close, or keys that reached them) must have ended with status 0
and a log without a sanitizer's report, and is started again. A run of the
program that lasts 1000 events or more must not hold more resident memory
at its end than after its first 500 events (the least over 100 events each
time), with a small margin.

A finding stops the run with the seed, the events that led to it and the
program's log; the same seed sends the same events again."""
import argparse
import collections
import itertools
import pathlib
import random
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "lib"))

import events  # noqa: E402
import x11ping  # noqa: E402
import xtools  # noqa: E402
from program import Failure, Program  # noqa: E402

PING_EVERY = 10
ANSWER_SECONDS = 5
BOX_SECONDS = 5
END_SECONDS = 60
SETTLED_AFTER = 500
# Resident memory is compared by its floor, the least over 100 events: a
# 100,000-character paste lifts it for a while, a leak lifts the floor.
FLOOR_EVENTS = 100
# Growth allowed between the first 500 events and the end of a run of the program.
MEMORY_MARGIN = 0.10
MEMORY_SLACK_KIB = 8 * 1024


class Monkey:
    def __init__(self, program, seed):
        self.program = program
        self.rng = random.Random(seed)
        self.clipboard = xtools.Clipboard()
        # Not drawn from rng: boxes come and go with timing, the events must not.
        self.dismissal_keys = itertools.cycle(["Return", "space", "Escape"])
        self.pinger = x11ping.Pinger()
        self.events = 0
        self.ends = 0
        self.boxes = 0
        self.pings = 0
        self.memory = []  # (run, events, KiB after 500 events, KiB at its end)
        self.history = collections.deque(maxlen=25)
        self.resident_kib = []  # after each event of the running program

    def step(self):
        weights, actions = zip(*events.EVENTS)
        action = self.rng.choices(actions, weights=weights)[0]
        self.history.append(f"{self.events + 1}: {action(self.rng, self.program, self.clipboard)}")
        self.events += 1
        self.program.events += 1
        self.dismiss_boxes()
        if not self.program.window_shows():
            self.restart()
            return
        if self.program.events % PING_EVERY == 0:
            self.expect_answer()
        self.sample_memory()

    def dismiss_boxes(self):
        """Dismisses each message box that shows with a key, and waits for it to
        go before the next key, which would reach the window beneath it."""
        while boxes := self.program.message_boxes():
            box = boxes[0]
            self.boxes += 1
            key = next(self.dismissal_keys)
            self.history.append(f"   dismiss a message box with {key}")
            xtools.xdotool("windowfocus", box, "key", key)
            deadline = time.monotonic() + BOX_SECONDS
            while box in self.program.message_boxes():
                if time.monotonic() > deadline:
                    raise Failure(f"a message box would not go away ({key} did not dismiss it)")
                time.sleep(0.05)

    def expect_answer(self):
        self.pings += 1
        if not self.pinger.answers(self.program.window, ANSWER_SECONDS) and self.program.running():
            raise Failure(f"the program did not answer within {ANSWER_SECONDS} s")

    def sample_memory(self):
        kib = self.program.resident_kib()
        if kib is not None:
            self.resident_kib.append(kib)

    def close_run(self):
        """Checks a run of the program that has ended; its memory if it lasted."""
        self.program.check_end()
        self.ends += 1
        samples, self.resident_kib = self.resident_kib, []
        if len(samples) < 2 * SETTLED_AFTER:
            return
        settled = min(samples[SETTLED_AFTER:SETTLED_AFTER + FLOOR_EVENTS])
        last = min(samples[-FLOOR_EVENTS:])
        self.memory.append((self.program.starts, self.program.events, settled, last))
        if last > settled * (1 + MEMORY_MARGIN) + MEMORY_SLACK_KIB:
            raise Failure(f"resident memory grew from {settled} KiB after {SETTLED_AFTER} events "
                          f"to {last} KiB at the end of {self.program.events}")

    def restart(self):
        """The window has closed: the program must end (a sanitizer build checks
        for leaks first, which takes a while) and is started again."""
        self.history.append(f"   the window closed after {self.program.events} events")
        self.await_end()
        self.program.start()

    def await_end(self):
        if not self.program.wait_for_end(END_SECONDS):
            raise Failure(f"the window closed, but the program still runs after {END_SECONDS} s")
        self.close_run()

    def finish(self):
        """Ends the program with Escape, as a person would, and checks how it ended."""
        for _ in range(3):
            self.dismiss_boxes()
            if not self.program.window_shows():
                break
            # A second Escape when the first only closed a context menu.
            xtools.xdotool("windowfocus", self.program.window, "key", "Escape")
            time.sleep(0.5)
        if self.program.window_shows():
            raise Failure("Escape did not close the window")
        self.await_end()

    def report(self):
        print(f"monkey: {self.events} events, {self.program.starts} starts, {self.ends} ends with status 0, "
              f"{self.boxes} message boxes dismissed, {self.pings} pings answered")
        if not self.memory:
            print(f"monkey: resident memory not compared: no run of the program lasted {2 * SETTLED_AFTER} events")
        for run, count, settled, last in self.memory:
            print(f"monkey: run {run}: {count} events, least resident memory {settled} KiB over the "
                  f"{FLOOR_EVENTS} events after the first {SETTLED_AFTER}, {last} KiB over its last "
                  f"{FLOOR_EVENTS} ({(last - settled) / settled:+.1%})")

    def close(self):
        self.clipboard.close()
        self.pinger.close()
        self.program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program")
    limit = parser.add_mutually_exclusive_group(required=True)
    limit.add_argument("--events", type=int)
    limit.add_argument("--seconds", type=float)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--work", required=True)
    arguments = parser.parse_args()
    seed = arguments.seed if arguments.seed is not None else random.SystemRandom().randrange(2**32)
    print(f"monkey: seed {seed} (the same events again: --seed {seed})", flush=True)

    monkey = Monkey(Program(arguments.program, arguments.work), seed)
    stop_at = time.monotonic() + arguments.seconds if arguments.seconds is not None else None
    try:
        monkey.program.start()
        while (monkey.events < arguments.events if arguments.events is not None
               else time.monotonic() < stop_at):
            monkey.step()
            if monkey.events % 1000 == 0:
                resident = monkey.resident_kib[-1] if monkey.resident_kib else "?"
                print(f"monkey: {monkey.events} events, {monkey.program.starts} starts, {monkey.boxes} boxes, "
                      f"{resident} KiB", flush=True)
        monkey.finish()
    except Failure as failure:
        print(f"FAIL: {failure}")
        print(f"monkey: seed {seed}, after {monkey.events} events; the last ones:")
        print("\n".join(monkey.history))
        print(f"monkey: the end of the log of run {monkey.program.starts}:\n{monkey.program.log_tail()}")
        monkey.report()
        return 1
    finally:
        monkey.close()
    monkey.report()
    return 0


if __name__ == "__main__":
    sys.exit(main())
