"""Game folders with one fault each, for the soak: a picture slot broken, the archive cut short,
the script broken, the rules file a FIFO or far too large, or the archive rewritten in place over
and over while the game plays. Each damage is made from the packed archive and a random
generator, so a session's folder can be made again from its seed.

The archive's layout is read from the game's own tables (src/gfx/ArchiveTables.h), so the soak
and the game can never disagree about where a picture lies.
"""
import os
import re
import threading

FILE_HEADER = 14


def read_layout(tables_header):
    """The offsets of the 37 screen pictures, the five CGs and the script."""
    text = open(tables_header, encoding="utf-8").read()

    def table(name):
        body = re.search(name + r"\s*=\s*\{([^}]*)\}", text).group(1)
        return [int(n) for n in re.findall(r"\d+", body)]

    images = table("ImageOffsets")
    cgs = table("CgOffsets")[1:]  # entry 0 is not a picture
    script = int(re.search(r"ScriptOffset\s*=\s*(\d+)", text).group(1))
    return images, cgs, script


def rle_bomb():
    """60 bytes of RLE8 that declare 16384 x 4096 pixels."""
    header = bytearray(b"BM") + (60).to_bytes(4, "little") + bytes(4) + (58).to_bytes(4, "little")
    info = bytearray(40)
    for offset, value, size in ((0, 40, 4), (4, 16384, 4), (8, 4096, 4), (12, 1, 2), (14, 8, 2),
                                (16, 1, 4), (32, 1, 4)):
        info[offset:offset + size] = value.to_bytes(size, "little")
    return bytes(header + info + bytes(4) + b"\x00\x01")


# Ways of breaking one picture: each keeps the archive's length and touches only its slot's start.
def not_a_bmp(archive, at, rng):
    archive[at:at + 2] = b"XY"


def header_size_zero(archive, at, rng):
    archive[at + FILE_HEADER:at + FILE_HEADER + 4] = bytes(4)


def pixels_past_the_end(archive, at, rng):
    archive[at + 10:at + 14] = (0xFFFFFF00).to_bytes(4, "little")


def declares_too_much(archive, at, rng):
    bomb = rle_bomb()
    archive[at:at + len(bomb)] = bomb


def noisy_header(archive, at, rng):
    archive[at + 2:at + 66] = bytes(rng.randrange(256) for _ in range(64))


PICTURE_BREAKS = [not_a_bmp, header_size_zero, pixels_past_the_end, declares_too_much, noisy_header]


def lines_of(archive, script_at):
    return bytes(archive[script_at:]).split(b"\r\n")


def with_lines(archive, script_at, lines):
    return archive[:script_at] + b"\r\n".join(lines)


# Ways of breaking the script; each returns the new archive.
def lines_removed(archive, at, rng):
    lines = lines_of(archive, at)
    return with_lines(archive, at, [line for line in lines if rng.random() > 0.05])


def numbers_that_are_not(archive, at, rng):
    lines = [("二つ".encode("cp932") if line.strip().isdigit() and rng.random() < 0.5 else line)
             for line in lines_of(archive, at)]
    return with_lines(archive, at, lines)


def a_huge_line(archive, at, rng):
    lines = lines_of(archive, at)
    where = rng.randrange(len(lines) // 2, len(lines))
    return with_lines(archive, at, lines[:where] + ["長".encode("cp932") * 5_000_000] + lines[where:])


def labels_lost(archive, at, rng):
    lines = [line for line in lines_of(archive, at) if not (line.startswith(b"*") and rng.random() < 0.3)]
    return with_lines(archive, at, lines)


def cut_short(archive, at, rng):
    return archive[:rng.randrange(at, len(archive))]


def noise(archive, at, rng):
    for _ in range(200):
        archive[rng.randrange(at, len(archive))] = rng.randrange(256)
    return archive


def header_words(lines):
    """The script's own names: its commands by code, and an argument each one is used with."""
    commands = {}
    for line in lines:
        if line.startswith(b"*"):
            break
        name, _, value = line.partition(b"=")
        if value.strip().isdigit() and int(value) in (1, 5, 8) and int(value) not in commands:
            commands[int(value)] = name
    arguments = {}
    for line in lines:
        for code, name in commands.items():
            if line.startswith(name + b"=") and code not in arguments and line != name + b"=" + str(code).encode():
                arguments[code] = line.partition(b"=")[2]
    return commands, arguments


def story_text_line(lines, rng):
    """The index of a text line somewhere in the story (after the first label)."""
    first = next(i for i, line in enumerate(lines) if line.startswith(b"*"))
    text = [i for i in range(first + 2, len(lines)) if b"=" not in lines[i] and not lines[i].startswith(b"*")]
    return rng.choice(text)


def a_run_of_faces(archive, at, rng):
    lines = lines_of(archive, at)
    (commands, arguments), where = header_words(lines), story_text_line(lines, rng)
    face = commands[5] + b"=" + arguments[5]
    return with_lines(archive, at, lines[:where] + [face] * 2000 + lines[where:])


def a_chain_of_endings(archive, at, rng):
    lines = lines_of(archive, at)
    (commands, arguments), where = header_words(lines), story_text_line(lines, rng)
    jump, first = commands[8] + b"=", 100000
    chain = []
    for k in range(first, first + 5000):
        chain += [b"*end_%d" % k, jump, b"%d" % (k + 1)]
    chain += [b"*end_%d" % (first + 5000), commands[5] + b"=" + arguments[5], "終わり".encode("cp932"), "＜".encode("cp932")]
    return with_lines(archive, at, lines[:where] + [jump, b"%d" % first] + lines[where:] + chain)


def endings_round_a_wipe(archive, at, rng):
    lines = lines_of(archive, at)
    (commands, arguments), where = header_words(lines), story_text_line(lines, rng)
    jump, ending = commands[8] + b"=", b"99999"
    loop = [b"*end_" + ending, commands[1] + b"=" + arguments[1], jump, ending]
    return with_lines(archive, at, lines[:where] + [jump, ending] + lines[where:] + loop)


SCRIPT_BREAKS = [lines_removed, numbers_that_are_not, a_huge_line, labels_lost, cut_short, noise,
                 a_run_of_faces, a_chain_of_endings, endings_round_a_wipe]


README_FIFO, README_TOO_LARGE, REWRITTEN_IN_PLACE = "readme.txt a FIFO", "readme.txt too large", "archive rewritten in place"
FOLDER_BREAKS = [README_FIFO, README_TOO_LARGE, REWRITTEN_IN_PLACE]


def kinds(layout):
    """Every damage the soak goes through, by name: each picture slot, the cut archive, the script,
    the folder around the archive."""
    images, cgs, _ = layout
    return ([f"picture {i}" for i in range(len(images))] + [f"CG {n}" for n in range(1, len(cgs) + 1)] +
            ["archive cut short"] + [f"script: {f.__name__.replace('_', ' ')}" for f in SCRIPT_BREAKS] +
            FOLDER_BREAKS)


def damage_folder(folder, kind, rng):
    """The damage of a folder break done beside the (whole) archive; nothing for the other kinds."""
    readme = os.path.join(folder, "readme.txt")
    if kind == README_FIFO:
        os.remove(readme)
        os.mkfifo(readme)
    elif kind == README_TOO_LARGE:
        with open(readme, "wb") as out:
            if rng.random() < 0.5:
                out.write("遊び方\r\n".encode("cp932") * 1000)
                out.truncate(4 << 30)  # sparse: 4 GB that cost nothing
            else:
                out.write(b"x" * (3 << 20))  # one line of 3 MB


class InPlaceRewrites:
    """Rewrites the archive in place while the game plays, as a copy over it does: cut to nothing,
    then written again a piece at a time, over and over. Once stopped, the file is whole."""

    def __init__(self, path, archive):
        self.path, self.archive = path, archive
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        while not self.stopping.is_set():
            with open(self.path, "r+b") as out:
                out.truncate(0)
                for at in range(0, len(self.archive), 1 << 20):
                    out.write(self.archive[at:at + (1 << 20)])
                    out.flush()
            self.stopping.wait(0.05)

    def stop(self):
        self.stopping.set()
        self.thread.join()


def damaged(archive, kind, layout, rng):
    """The archive's bytes with the damage `kind` done to them (a folder break leaves them whole)."""
    images, cgs, script_at = layout
    if kind in FOLDER_BREAKS:
        return bytes(archive)
    archive = bytearray(archive)
    if kind.startswith("picture ") or kind.startswith("CG "):
        number = int(kind.split()[-1])
        at = images[number] if kind.startswith("picture ") else cgs[number - 1]
        rng.choice(PICTURE_BREAKS)(archive, at, rng)
        return bytes(archive)
    if kind == "archive cut short":
        return bytes(archive[:rng.choice([0, rng.randrange(len(archive))])])
    name = kind.removeprefix("script: ").replace(" ", "_")
    return bytes(next(f for f in SCRIPT_BREAKS if f.__name__ == name)(archive, script_at, rng))


def final_stage(archive, script_at):
    """The stage a player reaches by winning every match: one more than the story's last scene."""
    text = bytes(archive[script_at:]).decode("cp932", "replace")
    scenes = [int(n) for n in re.findall(r"^\*maid_(\d+)\r?$", text, re.MULTILINE)]
    return max(scenes, default=0) + 1
