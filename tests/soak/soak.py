#!/usr/bin/env python3
"""A long random play of the whole game through tesserine-sim, over whole and damaged game folders.

Usage: soak.py SIM GAME_DIR TABLES SECONDS WORK_DIR WORKER JOBS [SESSIONS [STEPS]]
       soak.py --summary WORK_DIR

A worker plays until SECONDS have passed (0: no time limit) or, given SESSIONS, until its share
of SESSIONS sessions is played (worker W of JOBS plays sessions W, W + JOBS, ... of them); STEPS
caps the steps of each session, whole or damaged.

The sim is driven a line at a time through its standard input. Each step reads the game's state,
chooses something a restless player might do on the current screen (a click on one of its
hotspots or anywhere, a press released elsewhere, a wait, a menu command, the right button) and
then checks the answer. Random draws are queued by the driver, so a session's command log
(session-N.sim beside its folder) replays it exactly.

Sessions take turns: a whole game folder, then one with one fault (damage.py: each picture slot
broken in turn, the archive cut short, the script broken, the rules file a FIFO or far too large,
the archive rewritten in place while the game plays), then a whole one again. Worker W of
JOBS starts at damage W and takes every JOBS-th, so parallel workers share the list out.

A fault, which stops the worker with exit code 1 and the last commands:
- the sim crashes, hangs (no answer in ANSWER_TIMEOUT) or refuses a command;
- the state is not the game's (an unknown screen, the clock going back);
- a report that a whole folder should not give (an error), or more than MAX_BOXES error boxes
  from one step of a damaged one;
- a dead end: the player cannot leave by 戻る (after a failed step, now and then, and whenever the
  game has stopped moving), or a whole game that stops moving at all;
- memory that grows through a session.
Each worker writes what it reached to WORKER.json; --summary adds them up and fails unless the
whole games moved the story on to its last stage and its end notice (unless STEPS cut the sessions
short). Every session is profiled (the sim's --profile: each handler's thread CPU and wall time),
and the summary gives the longest handler of all the sessions in thread CPU, where it was, the
share of handlers over the 1.5 ms budget, and the longest hold of the UI thread in wall time with
the number over 2 ms. The command logs of the whole-folder sessions with a handler over either
budget are kept in WORK_DIR/over-budget, to be replayed alone (in a copy of the game folder, with
--profile) to tell the game's own slowness from the machine's noise.
"""
import collections
import json
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import time

import damage

SCREENS = {"Logo", "Title", "Gallery", "Match", "Choice", "CgShow", "Story", "EndNotice",
           "GalleryView", "Retry", "MatchIntro"}
# What the game may show without anything being wrong: the CG export's notice and the dialogs.
EXPECTED_EVENTS = {("Message", "CG作成終了。 \n\n制作：星空タイル工房"),
                   ("Dialog", "AboutBox"), ("Dialog", "Mes_Form"),
                   ("Question", "設定と記録（開いたCG、続きから）をすべて消去します。よろしいですか？")}
ANSWER_TIMEOUT = 60  # seconds one command may take before the sim counts as hung
SHOWN_COMMANDS = 40
MAX_BOXES = 3  # error boxes one step of a damaged game may give: one fault, a few sources
STALL_STEPS = 300  # steps without any change in where the game stands
STEPS_WHOLE, STEPS_DAMAGED = 6000, 800
EXIT_PROBE_CHANCE = 0.2  # after a failed step
MEMORY_SAMPLE_STEPS = 100
MEMORY_GROWTH_MB = 24

# Where each screen's hotspots lie (left, top, right, bottom; right and bottom exclusive).


def cell(left, top, width, height):
    return (left, top, left + width, top + height)


def column(x, y, width, height, gap, count):
    return [cell(x, y + k * (height + gap), width, height) for k in range(count)]


def row(x, y, width, height, gap, count):
    return [cell(x + k * (width + gap), y, width, height) for k in range(count)]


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


def resident_mb(pid):
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return None


def check_memory_flat(samples, what):
    """Fails when the late samples stand clearly above the early ones (the first two warm up)."""
    samples = samples[2:]
    if len(samples) < 6:
        return
    third = len(samples) // 3
    early, late = max(samples[:third]), max(samples[-third:])
    if late - early > MEMORY_GROWTH_MB:
        raise Fault(f"{what}: memory grew from {early:.0f} MB to {late:.0f} MB")


class Session:
    """One run of the sim in one game folder, from start-up until its window closes."""

    def __init__(self, sim, folder, log_path, history):
        self.log = open(log_path, "w", encoding="utf-8")
        self.log_path = log_path
        self.history = history
        self.stderr = open(log_path + ".stderr", "w", encoding="utf-8")
        self.profile_path = log_path + ".profile.json"
        self.proc = subprocess.Popen([sim, "--game-dir", folder, "--profile", self.profile_path, "-"],
                                     stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=self.stderr, text=True,
                                     encoding="utf-8", bufsize=1)
        self.pending = b""
        self.memory = []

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

    def sample_memory(self):
        mb = resident_mb(self.proc.pid)
        if mb is not None:
            self.memory.append(mb)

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


def check(state, events, notes, last_clock, damaged):
    screen = state.get("CurrentScreen")
    if screen not in SCREENS:
        raise Fault(f"CurrentScreen is {screen!r}, not one of the game's screens")
    if state["Clock"] < last_clock:
        raise Fault(f"the clock went back from {last_clock} to {state['Clock']}")
    errors = [e for e in events if e["Kind"] == "Error"]
    unexpected = [e for e in events if (e["Kind"], e["Text"]) not in EXPECTED_EVENTS and not (damaged and e in errors)]
    if unexpected:
        raise Fault("unexpected report(s): " + json.dumps(unexpected, ensure_ascii=False))
    if len(errors) > MAX_BOXES:
        raise Fault(f"{len(errors)} error boxes from one step: " + json.dumps(errors[:6], ensure_ascii=False))
    failures = [n for n in notes if "failed" in n or n.startswith("line ")]
    if failures:
        raise Fault("the sim refused a command: " + "; ".join(failures))
    return bool(errors)


def where(state):
    """Everything that tells whether the game has moved on."""
    board = state["Board"]["Squares"]
    return (state["CurrentScreen"], state["SceneNumber"], state["ScriptCursor"], state["Stage"],
            state["MatchPhase"], state["CurrentCg"], sum(v != 0 for col in board for v in col),
            state["Timers"]["Cha_Timer"]["Enabled"])


def leave_by_reset(session):
    """The way out the player always has: once any screen change has run out, 戻る to the title."""
    for _ in range(10):
        events, state, notes = session.query()
        if not state["Timers"]["Cha_Timer"]["Enabled"]:
            break
        session.send("wait 3000")
    else:
        raise Fault("dead end: a screen change never ends, so the menu never comes back")
    if state["Closed"] or state["CurrentScreen"] == "Title":
        return
    if not state["Menu"]["ReSet_Btn"]["Enabled"]:
        raise Fault(f"dead end: 戻る is disabled on the {state['CurrentScreen']} screen")
    session.send("menu ReSet_Btn")
    session.send("wait 2000")
    events, state, notes = session.query()
    if state["CurrentScreen"] != "Title" or state["Timers"]["Cha_Timer"]["Enabled"]:
        raise Fault(f"dead end: 戻る did not lead to the title (the screen is {state['CurrentScreen']})")


class Worker:
    def __init__(self, sim, game, tables, work, index, jobs, steps=None):
        self.sim, self.game, self.work, self.index, self.jobs = sim, game, work, index, jobs
        self.steps = steps
        self.layout = damage.read_layout(tables)
        with open(os.path.join(game, "data", "kelbo_t.red"), "rb") as archive:
            self.archive = archive.read()
        self.kinds = damage.kinds(self.layout)
        self.summary = {"steps": 0, "sessions": 0, "damaged": 0, "errors": 0, "exits": 0,
                        "furthest": 0, "final": damage.final_stage(self.archive, self.layout[2]),
                        "screens": collections.Counter(), "memory_mb": [0, 0],
                        "handlers": 0, "over_budget": 0, "worst_us": 0, "worst_at": "",
                        "wall_over_budget": 0, "worst_wall_us": 0, "worst_wall_at": "",
                        "sessions_over_budget": 0, "cut_short": steps is not None, "worst_search_us": 0}

    def folder(self, number, kind, rng):
        path = os.path.join(self.work, f"session-{number}")
        os.makedirs(os.path.join(path, "data"))
        os.symlink(os.path.join(self.game, "data", "wav"), os.path.join(path, "data", "wav"))
        shutil.copy(os.path.join(self.game, "readme.txt"), path)
        # A whole folder's archive is the packed one: the game never writes it.
        if kind is None:
            os.symlink(os.path.join(self.game, "data", "kelbo_t.red"), os.path.join(path, "data", "kelbo_t.red"))
        else:
            with open(os.path.join(path, "data", "kelbo_t.red"), "wb") as out:
                out.write(damage.damaged(self.archive, kind, self.layout, rng))
        damage.damage_folder(path, kind, rng)
        return path

    def kind_for(self, number):
        """Whole folders and damaged ones take turns; the damages go round the list."""
        if number % 2 == 1:
            return None
        return self.kinds[(self.index + (number // 2 - 1) * self.jobs) % len(self.kinds)]

    def run(self, seconds, seed, sessions=None):
        rng = random.Random(seed)
        player = Player(rng)
        history = collections.deque(maxlen=SHOWN_COMMANDS)
        end = time.monotonic() + seconds if seconds > 0 else float("inf")
        share = None if sessions is None else len(range(self.index, sessions, self.jobs))
        number, session = 0, None
        try:
            while time.monotonic() < end and (share is None or number < share):
                number += 1
                kind = self.kind_for(number)
                path = self.folder(number, kind, random.Random(rng.randrange(1 << 32)))
                log_path = path + ".sim"
                history.append(f"# session {number} ({kind or 'whole folder'}; {log_path})")
                session = Session(self.sim, path, log_path, history)
                rewrites = (damage.InPlaceRewrites(os.path.join(path, "data", "kelbo_t.red"), self.archive)
                            if kind == damage.REWRITTEN_IN_PLACE else None)
                try:
                    self.play(session, player, kind, end, rng)
                finally:
                    if rewrites:
                        rewrites.stop()
                session.close()
                slow = self.add_profile(session.profile_path, f"session {number} ({kind or 'whole folder'})")
                if slow and kind is None:
                    os.makedirs(os.path.join(self.work, "over-budget"), exist_ok=True)
                    shutil.copy(log_path, os.path.join(self.work, "over-budget", f"worker-{self.index}-session-{number}.sim"))
                session = None
                shutil.rmtree(path)
                self.summary["sessions"] += 1
                self.summary["damaged"] += kind is not None
        except Fault as fault:
            if session:
                session.kill()
            print(f"soak: FAULT in worker {self.index}, session {number} ({kind or 'whole folder'}) "
                  f"after {self.summary['steps']} steps: {fault}")
            print(f"soak: seed {seed}; the session replays with:")
            print(f"    {self.sim} --game-dir {path} {log_path}")
            print("soak: the last commands:")
            for command in history:
                print("    " + command)
            stderr_tail = open(log_path + ".stderr", encoding="utf-8", errors="replace").read()[-3000:]
            if stderr_tail:
                print("soak: the sim's error output (end):\n" + stderr_tail)
            return 1
        finally:
            with open(os.path.join(self.work, f"{self.index}.json"), "w", encoding="utf-8") as out:
                json.dump(self.summary, out)
        return 0

    def add_profile(self, path, session_name):
        """Adds a session's profile to the figures; whether a handler in it went over a budget."""
        with open(path, encoding="utf-8") as f:
            profile = json.load(f)
        os.remove(path)
        if "All" not in profile:
            return False
        every = profile["All"]
        self.summary["handlers"] += every["Count"]
        self.summary["over_budget"] += every["Over1500Us"]
        self.summary["wall_over_budget"] += every["WallOver2000Us"]
        for time_key, worst_key, at_key in (("MaxUs", "worst_us", "worst_at"),
                                            ("WallMaxUs", "worst_wall_us", "worst_wall_at")):
            if every[time_key] > self.summary[worst_key]:
                kind = max(profile["Handlers"].items(), key=lambda item: item[1][time_key])[0]
                self.summary[worst_key] = every[time_key]
                self.summary[at_key] = f"{kind}, {session_name} of worker {self.index}"
        search = profile.get("Search", {}).get("SearchWaitMaxUs", 0)
        self.summary["worst_search_us"] = max(self.summary["worst_search_us"], search)
        slow = every["Over1500Us"] > 0 or every["WallOver2000Us"] > 0
        self.summary["sessions_over_budget"] += slow
        return slow

    def play(self, session, player, kind, end, rng):
        damaged = kind is not None
        events, state, notes = session.query()
        check(state, events, notes, 0, damaged)
        steps, still, last = 0, 0, None
        limit = min(STEPS_DAMAGED if damaged else STEPS_WHOLE, self.steps or STEPS_WHOLE)
        while time.monotonic() < end and not state["Closed"] and steps < limit:
            last_clock = state["Clock"]
            for command in player.commands(state):
                session.send(command)
            events, state, notes = session.query()
            failed = check(state, events, notes, last_clock, damaged)
            self.summary["errors"] += sum(e["Kind"] == "Error" for e in events)
            steps += 1
            still = still + 1 if where(state) == last else 0
            last = where(state)
            if not damaged:
                self.summary["screens"][state["CurrentScreen"]] += 1
                self.summary["furthest"] = max(self.summary["furthest"], state["Stage"])
                if still >= STALL_STEPS:
                    raise Fault(f"the game has not moved for {still} steps on the {state['CurrentScreen']} screen")
            elif not state["Closed"] and (still >= STALL_STEPS or (failed and rng.random() < EXIT_PROBE_CHANCE)):
                leave_by_reset(session)
                self.summary["exits"] += 1
                events, state, notes = session.query()
                still = 0
            if steps % MEMORY_SAMPLE_STEPS == 0:
                session.sample_memory()
        self.summary["steps"] += steps
        check_memory_flat(session.memory, "the sim")
        if session.memory:
            low, high = self.summary["memory_mb"]
            self.summary["memory_mb"] = [min(session.memory + ([low] if low else [])), max(session.memory + [high])]


def summarise(work):
    total = collections.Counter()
    screens = collections.Counter()
    furthest, final, memory = 0, 0, []
    worst_us, worst_at = 0, ""
    worst_wall_us, worst_wall_at = 0, ""
    worst_search_us = 0
    for name in sorted(os.listdir(work)):
        if not name.endswith(".json") or not name[:-5].isdigit():
            continue
        with open(os.path.join(work, name), encoding="utf-8") as f:
            s = json.load(f)
        for key in ("steps", "sessions", "damaged", "errors", "exits", "handlers", "over_budget",
                    "wall_over_budget", "sessions_over_budget", "cut_short"):
            total[key] += s[key]
        if s["worst_us"] > worst_us:
            worst_us, worst_at = s["worst_us"], s["worst_at"]
        worst_search_us = max(worst_search_us, s["worst_search_us"])
        if s["worst_wall_us"] > worst_wall_us:
            worst_wall_us, worst_wall_at = s["worst_wall_us"], s["worst_wall_at"]
        screens.update(s["screens"])
        furthest, final = max(furthest, s["furthest"]), max(final, s["final"])
        memory += [m for m in s["memory_mb"] if m]
    seen = ", ".join(f"{name} {count}" for name, count in screens.most_common())
    print(f"soak: {total['steps']} steps in {total['sessions']} sessions ({total['damaged']} over damaged "
          f"folders: {total['errors']} error boxes, {total['exits']} ways out by 戻る checked); sim memory "
          f"{min(memory, default=0):.0f}-{max(memory, default=0):.0f} MB; furthest stage {furthest} of "
          f"{final}; whole games' screens after a step: {seen}")
    share = total["over_budget"] / total["handlers"] if total["handlers"] else 0
    print(f"soak: handlers in thread CPU: the longest {worst_us} us ({worst_at}); "
          f"{total['over_budget']} of {total['handlers']} over 1.5 ms ({share:.3%})")
    print(f"soak: the UI thread held in wall time: the longest {worst_wall_us} us ({worst_wall_at}); "
          f"{total['wall_over_budget']} handlers over 2 ms; {total['sessions_over_budget']} sessions with a "
          f"handler over either budget; the strong opponent's search, which the window gives the 500 ms "
          f"pause before its move, took up to {worst_search_us} us")
    if total["cut_short"]:
        print("soak: the sessions were cut short (STEPS), so the end of the story is not asked for")
    elif furthest < final or "EndNotice" not in screens:
        print("soak: FAULT: the whole games never got to the end of the story (the last stage and "
              "the end notice)")
        return 1
    return 0


def main():
    if sys.argv[1] == "--summary":
        return summarise(sys.argv[2])
    sim, game, tables, seconds, work, index, jobs = sys.argv[1:8]
    sessions = int(sys.argv[8]) if len(sys.argv) > 8 and sys.argv[8] else None
    steps = int(sys.argv[9]) if len(sys.argv) > 9 and sys.argv[9] else None
    seed = int(os.environ.get("SOAK_SEED", random.randrange(1 << 32))) + int(index)
    worker = Worker(sim, os.path.abspath(game), tables, os.path.abspath(work), int(index), int(jobs), steps)
    print(f"soak: worker {index}: {float(seconds):.0f} s, sessions {sessions or 'any'}, steps {steps or 'any'}, "
          f"seed {seed}, in {work}", flush=True)
    return worker.run(float(seconds), seed, sessions)


if __name__ == "__main__":
    sys.exit(main())
