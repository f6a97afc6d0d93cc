#!/usr/bin/env python3
"""A long random play of the whole game through tesserine-sim.

Usage: soak.py SIM SECONDS LOG_DIR

The sim is driven a line at a time through its standard input. Each step reads the game's state,
chooses something a restless player might do on the current screen (a click on one of its
hotspots or anywhere, a press released elsewhere, a wait, a menu command, the right button) and
then checks that the sim still answers, that its state parses, that the screen is one of the
game's screens and that nothing but the expected messages and dialogs was reported. Random draws
are queued by the driver, so a session's command log (LOG_DIR/session-N.sim) replays it exactly.
When the game closes its window a new session starts. Exits 1 at the first fault, showing the
last commands; 0 when SECONDS of real time have passed without one.
"""
import collections
import json
import os
import random
import select
import signal
import subprocess
import sys
import time

SCREENS = {"Logo", "Title", "Gallery", "Match", "Choice", "CgShow", "Story", "EndNotice",
           "GalleryView", "Retry", "MatchIntro"}
# What the game may show without anything being wrong: the CG export's notice and the dialogs.
EXPECTED_EVENTS = {("Message", "CG作成終了。 \n\n制作：星空タイル工房"),
                   ("Dialog", "AboutBox"), ("Dialog", "Mes_Form")}
ANSWER_TIMEOUT = 60  # seconds one command may take before the sim counts as hung
SHOWN_COMMANDS = 40


def cell(left, top, width, height):
    return (left, top, left + width, top + height)


def column(x, y, width, height, gap, count):
    return [cell(x, y + k * (height + gap), width, height) for k in range(count)]


def row(x, y, width, height, gap, count):
    return [cell(x + k * (width + gap), y, width, height) for k in range(count)]


# Where each screen's hotspots lie (left, top, right, bottom; right and bottom exclusive).
HOTSPOTS = {
    "Title": column(477, 200, 125, 24, 10, 4),
    "Gallery": row(122, 120, 46, 30, 10, 5) + [cell(686, 541, 64, 22)],
    "GalleryView": row(671, 553, 29, 22, 1, 3),
    "Retry": column(530, 161, 81, 29, 13, 2) + [cell(530, 288, 81, 29)],
    "MatchIntro": row(161, 215, 53, 53, 115, 2),
    "Choice": column(200, 520, 200, 18, 2, 3),
}
PASS_BUTTON = cell(429, 558, 54, 18)
TITLE_EXIT = 3  # index of the title's "おわる"; the window closes
# Menu commands that end the session or leave the story, chosen less often than the others.
RARE_MENU_ITEMS = {"Exit_Btn", "Start_Btn", "ReStart_Btn", "ReSet_Btn", "Text_Btn"}


def square(col, row_):
    return (56 * col - 7, 56 * row_ - 9, 56 * col + 46, 56 * row_ + 44)


class Fault(Exception):
    pass


class Session:
    """One run of the sim, from start-up until its window closes."""

    def __init__(self, sim, log_path, history):
        self.log = open(log_path, "w", encoding="utf-8")
        self.history = history
        self.stderr = open(log_path + ".stderr", "w", encoding="utf-8")
        self.proc = subprocess.Popen([sim, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.stderr, text=True, encoding="utf-8", bufsize=1)
        self.pending = b""

    def send(self, command, logged=True):
        if logged:
            self.log.write(command + "\n")
            self.log.flush()
            self.history.append(command)
        try:
            self.proc.stdin.write(command + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise Fault(self.death())

    def read_line(self):
        deadline = time.monotonic() + ANSWER_TIMEOUT
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Fault(f"the sim gave no answer in {ANSWER_TIMEOUT} s (hung?)")
            ready, _, _ = select.select([self.proc.stdout], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                raise Fault(self.death())
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode("utf-8", "replace")

    def death(self):
        code = self.proc.wait(timeout=ANSWER_TIMEOUT)
        if code < 0:
            return f"the sim was killed by {signal.Signals(-code).name}"
        return f"the sim ended unasked, exit code {code}"

    def query(self):
        """The events since the last query, the state, and any other lines the commands printed."""
        self.send("messages", logged=False)
        self.send("state", logged=False)
        notes, events = [], None
        while True:
            line = self.read_line()
            if line.startswith("[") and events is None:
                events = self.parse(line, "messages")
            elif line.startswith("{"):
                return events or [], self.parse(line, "state"), notes
            else:
                notes.append(line)

    @staticmethod
    def parse(line, what):
        try:
            return json.loads(line)
        except json.JSONDecodeError as error:
            raise Fault(f"the {what} output does not parse ({error}): {line[:200]}")

    def close(self):
        self.log.write("state\nmessages\n")
        self.log.close()
        self.proc.stdin.close()
        code = self.proc.wait(timeout=ANSWER_TIMEOUT)
        self.stderr.close()
        if code != 0:
            raise Fault(f"the sim exited with code {code} at the end of the session")

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class Player:
    """Chooses the next commands from the state, at random."""

    def __init__(self, rng):
        self.rng = rng

    def point_in(self, rect):
        left, top, right, bottom = rect
        # Now and then an edge pixel: the first belongs to the hotspot, the last one does not.
        if self.rng.random() < 0.1:
            return self.rng.choice([left, right - 1, right]), self.rng.choice([top, bottom - 1, bottom])
        return self.rng.randrange(left, right), self.rng.randrange(top, bottom)

    def targets(self, state):
        screen = state["CurrentScreen"]
        if screen == "Match":
            if state["MatchPhase"] == 11:
                return [PASS_BUTTON]
            marks = state["Board"]["Marks"]
            legal = [square(c + 1, r + 1) for c in range(8) for r in range(8) if marks[c][r] == 1]
            return legal or [square(self.rng.randint(1, 8), self.rng.randint(1, 8))]
        if screen == "Title" and self.rng.random() < 0.97:
            return HOTSPOTS["Title"][:TITLE_EXIT]
        return HOTSPOTS.get(screen, [(0, 0, 800, 600)])

    def anywhere(self):
        return self.rng.randint(-20, 820), self.rng.randint(-20, 620)

    def commands(self, state):
        draws = " ".join(str(self.rng.randrange(1000)) for _ in range(4))
        roll = self.rng.random()
        x, y = self.point_in(self.rng.choice(self.targets(state)))
        if roll < 0.50:
            action = [f"click {x} {y}"]
        elif roll < 0.58:
            u, v = self.anywhere() if self.rng.random() < 0.5 else self.point_in(self.rng.choice(self.targets(state)))
            action = [f"move {x} {y}", f"down {x} {y}", f"move {u} {v}", f"up {u} {v}"]
        elif roll < 0.66:
            action = ["click %d %d" % self.anywhere()]
        elif roll < 0.84:
            action = [f"wait {self.rng.choice([30, 100, 400, 900, 2000, 5000])}"]
        elif roll < 0.96:
            action = [self.menu_command(state)]
        else:
            action = [self.rng.choice(["rdown", "rup"]) + f" {x} {y}"]
        return [f"draw {draws}"] + action

    def menu_command(self, state):
        # Mostly commands that leave the story where it is, so that the play gets far into it; on
        # the match screen mostly the hidden test items that end the match.
        if state["CurrentScreen"] == "Match" and self.rng.random() < 0.6:
            return "menu " + self.rng.choice(["Game_Btn1", "Game_Btn4", "Game_Btn1", "Game_Btn3", "Game_Btn2"])
        roll = self.rng.random()
        if roll < 0.02:
            return "menu Exit_Btn"
        if roll < 0.15:
            return "menu " + self.rng.choice(["Start_Btn", "ReStart_Btn", "ReSet_Btn", "Text_Btn"])
        return "menu " + self.rng.choice([name for name in state["Menu"] if name not in RARE_MENU_ITEMS])


def check(state, events, notes, last_clock):
    screen = state.get("CurrentScreen")
    if screen not in SCREENS:
        raise Fault(f"CurrentScreen is {screen!r}, not one of the game's screens")
    if state["Clock"] < last_clock:
        raise Fault(f"the clock went back from {last_clock} to {state['Clock']}")
    unexpected = [e for e in events if (e["Kind"], e["Text"]) not in EXPECTED_EVENTS]
    if unexpected:
        raise Fault("unexpected report(s): " + json.dumps(unexpected, ensure_ascii=False))
    failures = [n for n in notes if "failed" in n or n.startswith("line ")]
    if failures:
        raise Fault("the sim refused a command: " + "; ".join(failures))


def main():
    sim, seconds, log_dir = sys.argv[1], float(sys.argv[2]), os.path.abspath(sys.argv[3])
    os.makedirs(log_dir, exist_ok=True)
    seed = int(os.environ.get("SOAK_SEED", random.randrange(1 << 32)))
    rng = random.Random(seed)
    player = Player(rng)
    history = collections.deque(maxlen=SHOWN_COMMANDS)
    seen = collections.Counter()
    end = time.monotonic() + seconds
    sessions = steps = furthest = 0
    print(f"soak: {seconds:.0f} s, seed {seed}, logs in {log_dir}", flush=True)
    session = None
    try:
        while time.monotonic() < end:
            sessions += 1
            log_path = os.path.join(log_dir, f"session-{sessions}.sim")
            session = Session(sim, log_path, history)
            history.append(f"# session {sessions} ({log_path})")
            events, state, notes = session.query()
            check(state, events, notes, 0)
            while time.monotonic() < end and not state["Closed"]:
                last_clock = state["Clock"]
                for command in player.commands(state):
                    session.send(command)
                events, state, notes = session.query()
                check(state, events, notes, last_clock)
                seen[state["CurrentScreen"]] += 1
                furthest = max(furthest, state["Stage"])
                steps += 1
            session.close()
            session = None
    except Fault as fault:
        if session:
            session.kill()
        print(f"soak: FAULT in session {sessions} after {steps} steps: {fault}")
        print(f"soak: seed {seed}; the whole session replays with:")
        print(f"    cd {os.getcwd()} && {sim} {log_path}")
        print("soak: the last commands:")
        for command in history:
            print("    " + command)
        stderr_tail = open(log_path + ".stderr", encoding="utf-8", errors="replace").read()[-3000:]
        if stderr_tail:
            print("soak: the sim's error output (end):\n" + stderr_tail)
        return 1
    summary = ", ".join(f"{name} {count}" for name, count in seen.most_common())
    print(f"soak: passed: {steps} steps in {sessions} session(s), furthest stage {furthest}; "
          f"screens after a step: {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
