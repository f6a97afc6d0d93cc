#!/usr/bin/env python3
"""Plays the game in the real window from the keyboard alone.

It reads the window's picture from the X server and presses keys with xdotool, nothing else: on
the match screen it reads the board and the turn marker from the pixels and plays its move with
the board cursor and Return (P when it must pass); elsewhere it presses Return, which turns a
story page, and on a screen with buttons first shows the focus and then presses the first one
(はじめる, a choice's first option, the introduction's first square, もう一度). The opponent's
draws come from the clock, so no two matches are alike: to win, the player searches a few moves
ahead, which beats every stage's opponent nearly always; to lose, it gives its discs away.

Usage: key_player.py COMMAND LEFT TOP ARGUMENT TIMEOUT, where LEFT, TOP is the 800x600 picture's
place on the root window and each command fails after TIMEOUT seconds:
  pages PICTURE   Return until the picture matches PICTURE (a PNG), which it does not press
  match win|lose  Return until a match is under way, then play it out to its result, one line
  game PICTURE    the whole game to PICTURE, the end notice: every match won (a lost one retried),
                  one line per match
"""
import subprocess
import sys
import time

WIDTH, HEIGHT = 800, 600
DIRECTIONS = [(dc, dr) for dc in (-1, 0, 1) for dr in (-1, 0, 1) if dc or dr]
# Square weights: corners are worth holding, the squares that give a corner away are not.
WEIGHTS = [
    [100, -20, 10, 5, 5, 10, -20, 100],
    [-20, -50, -2, -2, -2, -2, -50, -20],
    [10, -2, 1, 1, 1, 1, -2, 10],
    [5, -2, 1, 0, 0, 1, -2, 5],
    [5, -2, 1, 0, 0, 1, -2, 5],
    [10, -2, 1, 1, 1, 1, -2, 10],
    [-20, -50, -2, -2, -2, -2, -50, -20],
    [100, -20, 10, 5, 5, 10, -20, 100],
]
SEARCH_DEPTH = 3
EXACT_EMPTIES = 7


def grab(left, top):
    """The picture's bytes: red, green and blue of each pixel, row after row."""
    return subprocess.run(["import", "-window", "root", "-crop", f"{WIDTH}x{HEIGHT}+{left}+{top}",
                           "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


def pixel(picture, x, y):
    at = (y * WIDTH + x) * 3
    return picture[at], picture[at + 1], picture[at + 2]


def is_green(p):
    r, g, b = p
    return g > r + 40 and g > b + 20


def is_warm(p):  # the orange of the star that marks the player's turn
    r, g, b = p
    return r > 170 and r > b + 60


def square_centre(col, row):  # columns and rows 0..7
    return 56 * (col + 1) + 19, 56 * (row + 1) + 17


def disc_at(p):
    """0 for an empty square, 1 for the dark disc, 2 for the light one."""
    if is_green(p):
        return 0
    return 1 if sum(p) < 3 * 110 else 2


# The two badges below the board show the player's disc and the opponent's; the board's corners
# stay green under any disc. Together they tell the match screen from every other one, the
# introduction's empty board included (its opponent's face covers the badges).
PLAYER_BADGE, OPPONENT_BADGE = (86, 557), (589, 557)
PLAYER_TURN = (213, 557)


def read_match(picture):
    """(board, whether it is the player's turn) on the match screen; None on any other screen.
    The board is 8 columns of 8 rows: 0 empty, 1 the player's disc, 2 the opponent's."""
    for col in range(8):
        for row in range(8):
            x, y = 56 * (col + 1) - 4, 56 * (row + 1) - 6
            if not is_green(pixel(picture, x, y)):
                return None
    mine, theirs = (pixel(picture, *PLAYER_BADGE), pixel(picture, *OPPONENT_BADGE))
    if is_green(mine) or is_green(theirs):
        return None
    me, them = disc_at(mine), disc_at(theirs)
    if {me, them} != {1, 2}:
        return None
    board = [[disc_at(pixel(picture, *square_centre(c, r))) for r in range(8)] for c in range(8)]
    board = [[0 if v == 0 else (1 if v == me else 2) for v in column] for column in board]
    return board, is_warm(pixel(picture, *PLAYER_TURN))


def flips(board, col, row, side):
    if board[col][row]:
        return []
    other = 3 - side
    turned = []
    for dc, dr in DIRECTIONS:
        line = []
        c, r = col + dc, row + dr
        while 0 <= c < 8 and 0 <= r < 8 and board[c][r] == other:
            line.append((c, r))
            c, r = c + dc, r + dr
        if line and 0 <= c < 8 and 0 <= r < 8 and board[c][r] == side:
            turned += line
    return turned


def moves(board, side):
    return [(c, r) for c in range(8) for r in range(8) if flips(board, c, r, side)]


def play(board, move, side):
    after = [column[:] for column in board]
    col, row = move
    after[col][row] = side
    for c, r in flips(board, col, row, side):
        after[c][r] = side
    return after


def empties(board):
    return sum(column.count(0) for column in board)


def score(board):
    """The position for side 1: the weights while the board is open, the discs at the end."""
    if empties(board) == 0:
        return 1000 * sum(column.count(1) - column.count(2) for column in board)
    weighted = sum(WEIGHTS[r][c] * (1 if board[c][r] == 1 else -1)
                   for c in range(8) for r in range(8) if board[c][r])
    return weighted + 5 * (len(moves(board, 1)) - len(moves(board, 2)))


def search(board, side, depth, alpha, beta, passed=False):
    """Negamax with alpha-beta: the value of the position for `side`."""
    sign = 1 if side == 1 else -1
    if depth == 0:
        return sign * score(board)
    options = moves(board, side)
    if not options:
        if passed:
            discs = sum(column.count(1) - column.count(2) for column in board)
            return sign * 1000 * discs
        return -search(board, 3 - side, depth, -beta, -alpha, True)
    best = -10 ** 9
    for move in options:
        value = -search(play(board, move, side), 3 - side, depth - 1, -beta, -alpha)
        best = max(best, value)
        alpha = max(alpha, value)
        if alpha >= beta:
            break
    return best


def choose(board, to_win):
    """The player's move: to win, the best by the search; to lose, the one that leaves the fewest
    discs of the player's once the opponent has taken the most it can in reply."""
    if not to_win:
        def left_after_reply(move):
            after = play(board, move, 1)
            replies = moves(after, 2)
            if replies:
                after = play(after, max(replies, key=lambda r: len(flips(after, *r, 2))), 2)
            return sum(column.count(1) for column in after)
        return min(moves(board, 1), key=left_after_reply)
    depth = 64 if empties(board) <= EXACT_EMPTIES else SEARCH_DEPTH
    return max(moves(board, 1), key=lambda m: -search(play(board, m, 1), 2, depth - 1, -10 ** 9, 10 ** 9))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "15", *names], check=True)


def play_square(cursor, move):
    """Moves the board cursor from `cursor` to `move` and plays it."""
    (c0, r0), (c1, r1) = cursor, move
    steps = (["Right"] * (c1 - c0) + ["Left"] * (c0 - c1) + ["Down"] * (r1 - r0) + ["Up"] * (r0 - r1))
    keys(*steps, "Return")


def differing(picture, reference):
    """How many pixels differ noticeably between two pictures of the same size."""
    count = 0
    for at in range(0, len(picture), 3 * 7):  # every seventh pixel is enough to tell screens apart
        if max(abs(picture[at + i] - reference[at + i]) for i in range(3)) > 24:
            count += 1
    return count * 7


def read_picture(path):
    return subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout


class Window:
    def __init__(self, left, top, timeout):
        self.left, self.top = left, top
        self.deadline = time.monotonic() + timeout
        self.cursor = (3, 3)  # the board cursor starts in the middle and stays where it was left

    def waiting(self):
        return time.monotonic() < self.deadline

    def look(self):
        return grab(self.left, self.top)

    def settled(self):
        """The picture once two looks a moment apart agree: a wipe under way has ended, and a
        key pressed now reaches the screen it was meant for."""
        picture = self.look()
        while self.waiting():
            time.sleep(0.12)
            again = self.look()
            if differing(picture, again) < 600:
                return again
            picture = again
        return picture

    def pages(self, reference):
        """Return until the picture is `reference`; True once it is."""
        while self.waiting():
            if differing(self.settled(), reference) < 600:
                return True
            keys("Return")
        return False

    def match(self, to_win):
        """Return until a match is under way, then its moves until it is over: 'won 40-24' or
        'lost ...' from the final board; None when time ran out."""
        last_board = None
        while self.waiting():
            match = read_match(self.look())
            # The empty board of the opening is not yet a match to play.
            if match is None or sum(sum(map(bool, column)) for column in match[0]) < 4:
                if last_board is None:
                    keys("Return")
                time.sleep(0.25)
                continue
            board, my_turn = match
            if board != last_board:  # still moving: wait until two looks agree
                last_board = board
                time.sleep(0.15)
                continue
            mine, theirs = moves(board, 1), moves(board, 2)
            if not mine and not theirs:
                ours, others = (sum(column.count(side) for column in board) for side in (1, 2))
                return f"{'won' if ours > others else 'lost'} {ours}-{others}"
            if my_turn and mine:
                move = choose(board, to_win)
                play_square(self.cursor, move)
                self.cursor = move
                last_board = None
                time.sleep(0.3)
            elif my_turn:
                keys("p")
                time.sleep(0.5)
            else:
                time.sleep(0.1)
        return None

    def game(self, ending):
        """The whole game to the `ending` picture; the matches' results, or None."""
        results = []
        while self.waiting():
            picture = self.settled()
            if differing(picture, ending) < 600:
                return results
            if read_match(picture) is None:
                keys("Return")
                continue
            result = self.match(to_win=True)
            if result is None:
                break
            results.append(result)
            while self.waiting() and read_match(self.look()) is not None:  # the result, clicked away
                keys("Return")
                time.sleep(0.5)
        return None


def main():
    command, left, top, argument, timeout = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], float(sys.argv[5])
    window = Window(left, top, timeout)
    if command == "pages":
        done = window.pages(read_picture(argument))
    elif command == "match":
        result = window.match(to_win=argument == "win")
        done = result is not None
        print(result)
    else:
        results = window.game(read_picture(argument))
        done = results is not None
        print("\n".join(results or []))
    if not done:
        print(f"key_player.py {command}: not done within {timeout} s", file=sys.stderr)
    return 0 if done else 1


if __name__ == "__main__":
    sys.exit(main())
