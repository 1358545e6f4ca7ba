"""Plays the game as a screen reader sees it: through AT-SPI only, from outside.

Started by ctest inside a private D-Bus session under a virtual X server:
    screen_reader_check.py PROGRAM EDITION
EDITION is the program's edition number, 0 English or 1 Dutch.  It turns the
accessibility bus on as a screen reader does, starts PROGRAM and checks the
board's 81 cells and their names, the names of the buttons and level options,
the focus event of an arrow key, the name change of a typed digit, Check's
mark and report, the info text's name after a new deal, and the About dialog's
texts and the board's focus after it.  Keys and clicks are the player's,
through the X server.
"""
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

# By edition number.
WORDS = {
    "0": {"row": "Row", "column": "column", "empty": "empty", "given": "given",
          "wrong": "marked wrong", "board": "Sudoku board", "check": "Check",
          "new": "New puzzle", "hint": "Hint", "solution": "Show solution",
          "about": "About Sudoku", "levels": ["Easy", "Medium", "Hard", "Expert"],
          "report": "1 cell(s) wrong, marked red.",
          "info": r"^(\d+) given digits\nHardest technique:\n",
          "about title": "About", "created using": "Created using:", "close": "Close"},
    "1": {"row": "Rij", "column": "kolom", "empty": "leeg", "given": "gegeven",
          "wrong": "fout gemarkeerd", "board": "Sudokubord", "check": "Controleer",
          "new": "Nieuwe puzzel", "hint": "Hint", "solution": "Toon oplossing",
          "about": "Over Sudoku", "levels": ["Makkelijk", "Gemiddeld", "Moeilijk", "Expert"],
          "report": "1 vakje(s) fout, rood gemarkeerd.",
          "info": r"^(\d+) gegeven cijfers\nZwaarste techniek:\n",
          "about title": "Over", "created using": "Gemaakt met:", "close": "Sluiten"},
}
# The About dialog's texts that read the same in both editions; the build-tool
# line is known only by its shape ("GCC 12.02 (Linux-x64)").
ABOUT_TEXTS = ["Sudoku 1.00", "Brightfold 2026", "Lead Concept & Design: Jorien Haak",
               "Lead Programmer & Debugger: Mira Kessel"]
BUILD_TOOL_LINE = r"^\S.* \d+\.\d\d \(.+\)$"

failures = []
events = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def turn_accessibility_on():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for prop in ("IsEnabled", "ScreenReaderEnabled"):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", prop, GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, 5000, None)


def pump(seconds):
    """Lets AT-SPI deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(find, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.2)
    raise SystemExit("FAIL never saw " + what)


def descendants(node, role, depth=0):
    if node is None or depth > 8:
        return
    try:
        if node.getRole() == role:
            yield node
        children = list(node)
    except Exception:  # a node that went away while walking
        return
    for child in children:
        yield from descendants(child, role, depth + 1)


def named(app, role, name):
    return next((n for n in descendants(app, role) if n.name == name), None)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def click(node):
    x, y = centre(node)
    xdotool("mousemove", str(x), str(y), "click", "1")


def record(event):
    events.append((event.type, event.source.name if event.source else ""))


def events_since(start, kind):
    return [name for type_, name in events[start:] if type_.startswith(kind)]


def main():
    program, edition = sys.argv[1], sys.argv[2]
    words = WORDS[edition]
    turn_accessibility_on()
    pyatspi.Registry.registerEventListener(record, "focus", "object:state-changed:focused",
                                           "object:property-change:accessible-name")
    game = subprocess.Popen([program])
    try:
        play(game, words)
    finally:
        game.terminate()
        game.wait(10)
    if failures:
        raise SystemExit("%d check(s) failed" % len(failures))


def play(game, words):
    desktop = pyatspi.Registry.getDesktop(0)
    def started_game():
        if game.poll() is not None:
            raise SystemExit("FAIL the game ended at start with exit code %d" % game.returncode)
        return next((a for a in desktop if a and a.get_process_id() == game.pid), None)

    # A sanitizer build on a loaded machine can take a while to show its window.
    app = wait_for(started_game, "the game on the accessibility bus", seconds=90)
    board = wait_for(lambda: named(app, pyatspi.ROLE_TABLE, words["board"]), "the board")
    wait_for(lambda: any(c.name.endswith(", " + words["given"]) for c in board), "a dealt board")
    cells = list(board)
    check(len(cells) == 81, "81 cells")
    check(all(c.getRole() == pyatspi.ROLE_TABLE_CELL for c in cells), "every child is a cell")
    prefix = re.compile(r"^%s (\d), %s (\d), (.*)$" % (words["row"], words["column"]))
    parsed = [prefix.match(c.name) for c in cells]
    check(all(parsed), "every name in the edition's words: " + cells[0].name)
    check(all(m and (int(m[1]), int(m[2])) == (i // 9 + 1, i % 9 + 1)
              for i, m in enumerate(parsed)), "rows and columns in row order")
    givens = {i: int(m[3].split(",")[0]) for i, m in enumerate(parsed)
              if m and m[3].endswith(", " + words["given"])}
    info = next(n for n in descendants(app, pyatspi.ROLE_LABEL) if re.match(words["info"], n.name))
    check(len(givens) == int(re.match(words["info"], info.name)[1]),
          "%d given cells, as the info text says" % len(givens))
    check(all(1 <= d <= 9 for d in givens.values()), "the givens' digits")
    buttons = sorted(n.name for n in descendants(app, pyatspi.ROLE_PUSH_BUTTON))
    check(buttons == sorted(words[k] for k in ("new", "check", "hint", "solution", "about")),
          "the buttons' names: %s" % ", ".join(buttons))
    options = [n.name for n in descendants(app, pyatspi.ROLE_RADIO_BUTTON)]
    check(options == words["levels"], "the level options' names: %s" % ", ".join(options))

    window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.pid)],
                            capture_output=True, text=True, check=True).stdout.split()
    for w in window:
        subprocess.run(["xdotool", "windowfocus", w], check=False)
    pump(0.5)
    start = len(events)
    xdotool("key", "Right")
    wait_for(lambda: any(n.startswith("%s 1, %s 2," % (words["row"], words["column"]))
                         for n in events_since(start, "focus") + events_since(start, "object:state")),
             "a focus event on row 1, column 2")
    check(True, "Right focuses row 1, column 2")

    # An empty cell whose row holds a given (that given's digit is surely wrong
    # there), away from the selected row 1, column 2, so that the click moves.
    target = next(i for i, m in enumerate(parsed) if i != 1 and m[3] == words["empty"] and
                  any(g // 9 == i // 9 for g in givens))
    digit = next(d for g, d in givens.items() if g // 9 == target // 9)
    start = len(events)
    click(cells[target])
    wait_for(lambda: any(n == cells[target].name for n in events_since(start, "focus")),
             "a focus event on the clicked cell")
    check(True, "a click focuses " + cells[target].name)
    start = len(events)
    xdotool("type", str(digit))
    expected = "%s %d, %s %d, %d" % (words["row"], target // 9 + 1, words["column"],
                                     target % 9 + 1, digit)
    wait_for(lambda: expected in events_since(start, "object:property-change:accessible-name"),
             "the name change to " + expected)
    check(cells[target].name == expected, "the typed digit renames its cell: " + expected)

    start = len(events)
    click(named(app, pyatspi.ROLE_PUSH_BUTTON, words["check"]))
    marked = expected + ", " + words["wrong"]
    wait_for(lambda: marked in events_since(start, "object:property-change:accessible-name"),
             "the name change to " + marked)
    check(True, "Check marks it: " + marked)
    report = wait_for(lambda: next((n for n in descendants(app, pyatspi.ROLE_LABEL)
                                    if n.name == words["report"]), None), "Check's report")
    check(report is not None, "the report reads " + words["report"])
    press_while_box_open(app, board, info, words)
    xdotool("key", "Return")
    wait_for(lambda: not any(n.name == words["report"] for n in descendants(app, pyatspi.ROLE_LABEL)),
             "the report closed")

    before = info.name
    click(named(app, pyatspi.ROLE_PUSH_BUTTON, words["new"]))
    wait_for(lambda: cells[target].name != marked, "the new deal's names")
    info = next(n for n in descendants(app, pyatspi.ROLE_LABEL) if re.match(words["info"], n.name))
    dealt = sum(1 for c in board if c.name.endswith(", " + words["given"]))
    check(int(re.match(words["info"], info.name)[1]) == dealt,
          "after a new deal the info text names its %d givens (was: %r)" % (dealt, before))
    read_about(app, board, words)


def press_while_box_open(app, board, info, words):
    """A screen reader can press the window's controls through their actions
    while a box is open; none of them may do anything then."""
    names, info_text = [c.name for c in board], info.name
    option = named(app, pyatspi.ROLE_RADIO_BUTTON, words["levels"][1])
    for control in (named(app, pyatspi.ROLE_PUSH_BUTTON, words["hint"]),
                    named(app, pyatspi.ROLE_PUSH_BUTTON, words["new"]), option,
                    named(app, pyatspi.ROLE_PUSH_BUTTON, words["check"])):
        action = control.queryAction()
        names_of_actions = [action.getName(i).lower() for i in range(action.nActions)]
        action.doAction(next((i for i, n in enumerate(names_of_actions)
                              if n in ("press", "click", "toggle")), 0))
    pump(1.5)
    check([c.name for c in board] == names, "pressed while the report is open, the board stays")
    check(not option.getState().contains(pyatspi.STATE_CHECKED),
          "pressed while the report is open, %s stays unchecked" % words["levels"][1])
    reports = [n for n in descendants(app, pyatspi.ROLE_LABEL) if n.name == words["report"]]
    check(len(reports) == 1, "pressed while the report is open, Check opens no second report")
    check(info.name == info_text, "pressed while the report is open, the info text stays")


def read_about(app, board, words):
    """Opens About, reads its texts and closes it; the board has the focus again."""
    focused = wait_for(lambda: next((c.name for c in board
                                     if c.getState().contains(pyatspi.STATE_FOCUSED)), None),
                       "a focused cell")
    click(named(app, pyatspi.ROLE_PUSH_BUTTON, words["about"]))
    dialog = wait_for(lambda: named(app, pyatspi.ROLE_DIALOG, words["about title"]),
                      "the About dialog named " + words["about title"])
    texts = [n.name for n in descendants(dialog, pyatspi.ROLE_LABEL) if n.name]
    check(texts[:5] == ABOUT_TEXTS + [words["created using"]] and len(texts) == 6 and
          re.match(BUILD_TOOL_LINE, texts[5]) is not None,
          "the About dialog's texts in order: %s" % " | ".join(texts))
    close = named(dialog, pyatspi.ROLE_PUSH_BUTTON, words["close"])
    check(close is not None, "its button " + words["close"])
    start = len(events)
    click(close)
    wait_for(lambda: named(app, pyatspi.ROLE_DIALOG, words["about title"]) is None,
             "the About dialog closed")
    wait_for(lambda: focused in events_since(start, "focus") + events_since(start, "object:state"),
             "a focus event on " + focused)
    check(True, "after About the board's cell has the focus again: " + focused)


if __name__ == "__main__":
    main()
