#!/usr/bin/env python3
"""A warp tour: every scene of the story, each played alone through tesserine-sim with --profile.

Usage: tour.py SIM GAME_DIR SCRIPT [WORK_DIR]

For each label of SCRIPT (the script's source, assets/script.txt) the sim starts in a copy of
GAME_DIR, waits for the title, warps to the label and plays the scene as a reader would: it turns
the pages, takes the first choice, clicks a CG away, and stops where the scene hands over to a
match, the end notice or the title, or after MAX_STEPS steps. A label that is no scene to warp to
(the match introduction's texts) is named and left out. Each scene's profile gives a line (its handlers, the longest in thread CPU and
in wall time, and how many went over 1.5 ms of thread CPU and 2 ms of wall time), and the last
line sums them up as the soak's summary does. Exits 1 if a scene's play fails, or a handler goes
over either budget (replay that scene alone to tell the game's own slowness from the machine's
noise: its command log is kept in WORK_DIR).
"""
import collections
import json
import os
import re
import shutil
import sys
import tempfile

import soak

MAX_STEPS = 400
# Where a scene hands over to what the tour does not play.
SCENE_ENDS = {"MatchIntro", "Match", "EndNotice", "Title", "Gallery", "Retry"}
CENTRE = (400, 300)


def labels(script):
    with open(script, encoding="utf-8") as f:
        return [m.group(1) for line in f if (m := re.match(r"(\*\w+)\s*$", line))]


def step(state):
    """What a reader does next on the scene's screen: commands, or None where the scene ends."""
    screen = state["CurrentScreen"]
    if state["Closed"] or screen in SCENE_ENDS:
        return None
    if state["Timers"]["Cha_Timer"]["Enabled"]:
        return ["wait 100"]
    if screen == "Choice":
        left, top, right, bottom = soak.HOTSPOTS["Choice"][0]
        return [f"click {(left + right) // 2} {(top + bottom) // 2}", "wait 300"]
    return ["click %d %d" % CENTRE, "wait 300"]


def play(sim, game, work, label):
    """Plays the scene at `label`; its profile, or None when the story does not reach it."""
    folder = os.path.join(work, label[1:])
    shutil.copytree(game, folder, symlinks=True)
    session = soak.Session(sim, folder, folder + ".sim", collections.deque(maxlen=soak.SHOWN_COMMANDS))
    try:
        session.send("until Title")
        session.send("warp " + label)
        events, state, notes = session.query()
        if any("failed" in note or note.startswith("line ") for note in notes):
            return None
        for _ in range(MAX_STEPS):
            commands = step(state)
            if commands is None:
                break
            for command in commands:
                session.send(command)
            events, state, notes = session.query()
            soak.check(state, events, notes, 0, False)
        session.close()
    finally:
        session.kill()
        shutil.rmtree(folder)
    with open(session.profile_path, encoding="utf-8") as f:
        profile = json.load(f)
    os.remove(session.profile_path)
    return profile


def worst(profile, key):
    kind, figures = max(profile["Handlers"].items(), key=lambda item: item[1][key])
    return figures[key], kind


def main():
    sim, game, script = sys.argv[1:4]
    work = sys.argv[4] if len(sys.argv) > 4 else tempfile.mkdtemp(prefix="tess-tour-")
    os.makedirs(work, exist_ok=True)
    total = collections.Counter()
    longest, longest_wall = (0, ""), (0, "")
    unreached, status = [], 0
    for label in labels(script):
        try:
            profile = play(os.path.abspath(sim), os.path.abspath(game), work, label)
        except soak.Fault as fault:
            print(f"tour: {label}: FAULT: {fault} (the commands: {work}/{label[1:]}.sim)")
            status = 1
            continue
        if profile is None:
            unreached.append(label)
            for log in (".sim", ".sim.stderr"):
                os.remove(os.path.join(work, label[1:] + log))
            continue
        every = profile["All"]
        cpu, wall = worst(profile, "MaxUs"), worst(profile, "WallMaxUs")
        print(f"tour: {label}: {every['Count']} handlers; the longest {cpu[0]} us thread CPU ({cpu[1]}), "
              f"{wall[0]} us wall ({wall[1]}); over 1.5 ms CPU {every['Over1500Us']}, over 2 ms wall "
              f"{every['WallOver2000Us']}")
        total.update(handlers=every["Count"], over=every["Over1500Us"], wall_over=every["WallOver2000Us"],
                     scenes=1)
        longest = max(longest, (cpu[0], f"{cpu[1]} in {label}"))
        longest_wall = max(longest_wall, (wall[0], f"{wall[1]} in {label}"))
        if every["Over1500Us"] or every["WallOver2000Us"]:
            status = 1
        else:
            for log in (".sim", ".sim.stderr"):
                os.remove(os.path.join(work, label[1:] + log))
    if unreached:
        print("tour: no scene to warp to, left out: " + ", ".join(unreached))
    print(f"tour: {total['scenes']} scenes, {total['handlers']} handlers; the longest {longest[0]} us thread CPU "
          f"({longest[1]}), {total['over']} over 1.5 ms; the longest {longest_wall[0]} us wall "
          f"({longest_wall[1]}), {total['wall_over']} over 2 ms")
    if status == 0:
        shutil.rmtree(work)
    else:
        print(f"tour: the command logs of the scenes over a budget or failed are in {work}")
    return status


if __name__ == "__main__":
    sys.exit(main())
