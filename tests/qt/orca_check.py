"""Plays the game with the Orca screen reader and checks what Orca said.

Started by ctest inside a private D-Bus session:
    orca_check.py PROGRAM EDITION
EDITION is the program's edition number, 0 English or 1 Dutch.  Orca runs with
its default settings on a virtual desktop (orca_desktop.py); keys go through
the X server, and the controls without a key are clicked where they are.  The
board is read through AT-SPI only to choose cells and to solve the puzzle; every
check is on Orca's own speech: a typed digit, a clear, a key on a given, Hint,
Check's report and the marked cell, Show solution, each deal's title and info
text, Orca's "read title" and "where am I", flat review after a deal, the
About dialog's every text and the congratulation.
"""
import re
import subprocess
import sys
import time

import pyatspi

from orca_desktop import OrcaDesktop, OrcaDidNotStart
from screen_reader_check import (ABOUT_TEXTS, BUILD_TOOL_LINE, WORDS, centre, check,
                                 descendants, failures, named)

# Orca's desktop layout: Insert is the Orca key.
READ_TITLE = "Insert+KP_Enter"
WHERE_AM_I = "KP_Enter"
REVIEW_CURRENT_LINE = "KP_Up"
# What a deal says: its title, its info text as sentences, the selected cell.
DEAL = r"notification Sudoku - %s #\d+\. \d+ [^.]*\. [^.]*: [^.]+\. %s \d, %s \d, "


class Player:
    def __init__(self, desktop, game, words):
        self.desktop, self.game, self.words = desktop, game, words
        self.app = self.board = None

    # What Orca said ------------------------------------------------------

    def mark(self):
        return len(self.desktop.spoken())

    def said_since(self, mark):
        return self.desktop.spoken()[mark:]

    def hear(self, mark, wanted, what, seconds=15):
        """Waits until Orca says something that wanted(utterance) accepts."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            heard = [u for u in self.said_since(mark) if wanted(u)]
            if heard:
                check(True, "%s: %r" % (what, heard[0]))
                return heard[0]
            time.sleep(0.2)
        check(False, "%s; Orca said %r" % (what, self.said_since(mark)))
        return None

    def hear_name(self, mark, name, what):
        return self.hear(mark, lambda u: u.rstrip(".") == name, what + " speaks " + name)

    # The game as AT-SPI shows it ----------------------------------------

    def find(self, role, name=None, root=None):
        root = root or self.app
        if name is None:
            return next(descendants(root, role), None)
        return named(root, role, name)

    def wait_for_game(self):
        desktop = pyatspi.Registry.getDesktop(0)
        end = time.monotonic() + 90
        while time.monotonic() < end:
            if self.game.poll() is not None:
                raise SystemExit("FAIL the game ended with exit code %d" % self.game.returncode)
            self.app = next((a for a in desktop if a and a.get_process_id() == self.game.pid), None)
            self.board = self.app and self.find(pyatspi.ROLE_TABLE, self.words["board"])
            if self.board and any(self.given(c) for c in self.cells()):
                return
            time.sleep(0.5)
        raise SystemExit("FAIL the game's board never showed a dealt puzzle")

    def focus_window(self):
        found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.game.pid)],
                               env=self.desktop.env, capture_output=True, text=True, timeout=30)
        for window in found.stdout.split():
            subprocess.run(["xdotool", "windowactivate", "--sync", window], env=self.desktop.env,
                           check=False, timeout=30)
        time.sleep(1)

    def cells(self):
        return list(self.board)

    def name_of(self, index):
        return self.board[index].name

    def given(self, cell):
        return cell.name.endswith(", " + self.words["given"])

    def digits(self):
        """The board as 81 digits (0 empty), read from the cells' names."""
        pattern = re.compile(r", (\d)(,|$)")
        return [int(m[1]) if (m := pattern.search(c.name)) else 0 for c in self.cells()]

    def selected(self):
        return next(i for i, c in enumerate(self.cells())
                    if c.getState().contains(pyatspi.STATE_SELECTED))

    def click(self, node):
        x, y = centre(node)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                       env=self.desktop.env, check=True)

    def click_button(self, key):
        self.click(self.find(pyatspi.ROLE_PUSH_BUTTON, self.words[key]))

    def press_button(self, key):
        """Presses a button through its action, as Orca's flat review click
        may.  For a button that opens a box: a mouse click that Orca handles
        only once the box is up makes Orca take the box as seen, unspoken."""
        self.find(pyatspi.ROLE_PUSH_BUTTON, self.words[key]).queryAction().doAction(0)

    # Moving with the arrow keys ------------------------------------------

    def go_to(self, target):
        """Moves the selection to a cell with the arrow keys, the shortest way round."""
        here = self.selected()
        for delta, forward, back in ((target % 9 - here % 9, "Right", "Left"),
                                     (target // 9 - here // 9, "Down", "Up")):
            steps = delta % 9
            keys = [forward] * steps if steps <= 4 else [back] * (9 - steps)
            if keys:
                self.desktop.key(*keys)
        end = time.monotonic() + 10
        while self.selected() != target and time.monotonic() < end:
            time.sleep(0.1)

    def cell_name(self, index, digit=None, suffix=None):
        words = self.words
        name = "%s %d, %s %d, " % (words["row"], index // 9 + 1, words["column"], index % 9 + 1)
        if digit is None:
            return name + words["empty"]
        return name + str(digit) + (", " + words[suffix] if suffix else "")


def solve(grid):
    """The solution of a sudoku (81 digits, 0 empty), by backtracking."""
    grid = list(grid)

    def allowed(i):
        r, c = divmod(i, 9)
        seen = {grid[r * 9 + k] for k in range(9)} | {grid[k * 9 + c] for k in range(9)}
        br, bc = r - r % 3, c - c % 3
        seen |= {grid[(br + a) * 9 + bc + b] for a in range(3) for b in range(3)}
        return [d for d in range(1, 10) if d not in seen]

    def fill():
        open_cells = [i for i in range(81) if grid[i] == 0]
        if not open_cells:
            return True
        i = min(open_cells, key=lambda k: len(allowed(k)))
        for digit in allowed(i):
            grid[i] = digit
            if fill():
                return True
        grid[i] = 0
        return False

    return grid if fill() else None


def play(player):
    words = player.words
    player.wait_for_game()
    player.focus_window()
    player.hear(0, lambda u: re.match(DEAL % (words["levels"][0], words["row"], words["column"]), u),
                "the first deal speaks its title, info text and selected cell")

    digits = player.digits()
    solution = solve(digits)
    check(solution is not None, "the dealt puzzle has a solution")
    empty = next(i for i in range(81) if digits[i] == 0 and i != player.selected())
    wrong = next(d for d in range(1, 10) if d != solution[empty] and
                 d in digits[empty - empty % 9:empty - empty % 9 + 9])

    mark = player.mark()
    player.go_to(empty)
    player.hear_name(mark, player.cell_name(empty), "moving to an empty cell")

    for keys, digit, what in (([str(wrong)], wrong, "a typed digit"),
                              (["0"], None, "0"),
                              (["Delete"], None, "Delete on an empty cell"),
                              ([str(solution[empty])], solution[empty], "another digit"),
                              (["BackSpace"], None, "Backspace"),
                              (["space"], None, "space on an empty cell")):
        mark = player.mark()
        player.desktop.key(*keys)
        player.hear_name(mark, player.cell_name(empty, digit), what)

    given = next(i for i in range(81) if digits[i] and i // 9 == empty // 9)
    player.go_to(given)
    mark = player.mark()
    player.desktop.key("5")
    player.hear_name(mark, player.cell_name(given, digits[given], "given"), "5 on a given")
    time.sleep(1)
    mark = player.mark()
    player.desktop.key("Delete")
    player.hear_name(mark, player.cell_name(given, digits[given], "given"), "Delete on a given")

    check_and_hint(player, empty, wrong, solution)
    orca_commands(player)
    deals(player)
    about(player)
    congratulation(player)


def check_and_hint(player, empty, wrong, solution):
    words = player.words
    player.go_to(empty)
    player.desktop.key(str(wrong))
    time.sleep(1)
    mark = player.mark()
    player.press_button("check")
    player.hear(mark, lambda u: words["report"] in u, "Check's report")
    mark = player.mark()
    player.desktop.key("Return")
    player.hear_name(mark, player.cell_name(empty, wrong, "wrong"),
                     "after the report the marked cell")
    mark = player.mark()
    player.click_button("hint")
    player.hear_name(mark, player.cell_name(empty, solution[empty], "revealed"),
                     "Hint on the selected cell")


def orca_commands(player):
    title = player.app[0].name
    mark = player.mark()
    player.desktop.key(READ_TITLE)
    player.hear(mark, lambda u: u.startswith(title), "Orca's read title")
    time.sleep(1)
    name = player.name_of(player.selected())
    mark = player.mark()
    player.desktop.key(WHERE_AM_I)
    player.hear(mark, lambda u: u.rstrip(".") == "table", "where am I names the table")
    player.hear_name(mark, name, "where am I names the cell")


def deals(player):
    words = player.words
    time.sleep(1)
    mark = player.mark()
    player.click_button("new")
    player.hear(mark, lambda u: re.match(DEAL % (words["levels"][0], words["row"],
                                                 words["column"]), u),
                "New puzzle speaks its title, info text and selected cell")
    time.sleep(1)
    # Flat review starts from the new board, not from the last one Orca saw.
    names = [c.name for c in player.cells()]
    mark = player.mark()
    player.desktop.key(REVIEW_CURRENT_LINE)
    if not player.said_since(mark):
        time.sleep(3)
        player.desktop.key(REVIEW_CURRENT_LINE)
    player.hear(mark, lambda u: any(n in u for n in names), "flat review reads the new board")
    player.desktop.key("Escape")
    time.sleep(1)

    option = player.find(pyatspi.ROLE_RADIO_BUTTON, words["levels"][1])
    mark = player.mark()
    player.click(option)
    player.hear(mark, lambda u: re.match(DEAL % (words["levels"][1], words["row"],
                                                 words["column"]), u),
                "a level option speaks the new level's title, info text and cell")
    time.sleep(1)
    empty = next(i for i, d in enumerate(player.digits()) if d == 0)
    player.go_to(empty)
    mark = player.mark()
    player.click_button("solution")
    # The button has the focus now: the cell is spoken as a notification.
    player.hear(mark, lambda u: u.startswith("notification " +
                                             player.cell_name(empty)[:-len(words["empty"])]) and
                u.rstrip(".").endswith(", " + words["revealed"]),
                "Show solution speaks the selected cell's digit")


def about(player):
    words = player.words
    time.sleep(1)
    mark = player.mark()
    player.press_button("about")
    said = lambda: " ".join(player.said_since(mark))
    end = time.monotonic() + 15
    wanted = ABOUT_TEXTS + [words["created using"]]
    while time.monotonic() < end and not all(t in said() for t in wanted):
        time.sleep(0.2)
    missing = [t for t in wanted if t not in said()]
    check(not missing, "About speaks every text (missing: %r) in %r" % (missing, said()))
    tool = re.search(re.escape(words["created using"]) + r" (\S.* \d+\.\d\d \(.+?\))", said())
    check(tool is not None and re.match(BUILD_TOOL_LINE, tool[1]) is not None,
          "About speaks the build tool line")
    player.desktop.key("Escape")
    time.sleep(1)


def congratulation(player):
    words = player.words
    mark = player.mark()
    player.click_button("new")
    player.hear(mark, lambda u: u.startswith("notification Sudoku"), "the deal to solve")
    time.sleep(1)
    digits = player.digits()
    solution = solve(digits)
    open_cells = [i for i in range(81) if digits[i] == 0]
    for index in open_cells[:-1]:
        player.go_to(index)
        player.desktop.key(str(solution[index]))
    last = open_cells[-1]
    player.go_to(last)
    time.sleep(1)
    mark = player.mark()
    player.desktop.key(str(solution[last]))
    player.hear(mark, lambda u: words["congratulations"] in u, "the congratulation")
    player.desktop.key("Return")


def main():
    program, edition = sys.argv[1], sys.argv[2]
    words = dict(WORDS[edition], **EXTRA_WORDS[edition])
    desktop = OrcaDesktop()
    try:
        try:
            desktop.start()
        except OrcaDidNotStart as problem:
            raise SystemExit("FAIL Orca itself did not start: %s" % problem)
        game = desktop.launch(program)
        try:
            play(Player(desktop, game, words))
        finally:
            game.terminate()
            game.wait(10)
    finally:
        desktop.stop()
    if failures:
        raise SystemExit("%d check(s) failed; Orca's log: %s" % (len(failures), desktop.log))
    desktop.remove()


# Words the AT-SPI check does not need.
EXTRA_WORDS = {
    "0": {"revealed": "revealed", "congratulations": "Congratulations, the puzzle is solved!"},
    "1": {"revealed": "onthuld", "congratulations": "Gefeliciteerd, de puzzel is opgelost!"},
}

if __name__ == "__main__":
    main()
