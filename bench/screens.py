#!/usr/bin/env python3
"""Brings the game's real window to one of the screens that a player can leave open, by the mouse, and checks that the
window shows it. Used by idle.sh:

    screens.py saves BUILD FOLDER                  prepares the saves that the screens start from, in FOLDER
    screens.py save SCREEN                         the name of the save that SCREEN starts from
    screens.py reach SCREEN BUILD FOLDER PID       drives the window of PID, started on a copy of that save, there

The game is played twice at once: in the window, and in the driver (`BUILD/vork-drive`) on another copy of the same
save, its twin. Each click and drag goes to both, at the same place and after the same wait. The twin tells where a
button is, what is on the board and which screen shows, and draws that screen: the window must show the same picture.
The twin draws its random numbers as the window's game does once it has the same seed, which the game takes from the
clock as it loads, in seconds; where that matters, one twin runs for each second that it may have been, and the board
that the window shows after a chain tells which. `reach` prints "ok" and how alike the pictures are, or why the screen
was not reached, on its last line, and leaves the window alone from then on; "not reached, dealt against" where the
seed dealt a board that leaves no way there (five seeds of 159 on the way to running out of steps), so
that the caller can start again.

The saves are made by the driver, which plays the real game on them: a first start ("first"), a new player who has
taken the first start's gift ("bare"), and a player at level 8 who has been through the start's dialogs ("seasoned").
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import display
import pixels
from drive import Drive, DriveError

HALL, LEVEL = 1, 2
GAME_WIN, PAUSE, DIAMOND_SHOP, POWER_SHOP, SKILL_SELECT = 2001, 2003, 2007, 2005, 2008
GOON_BAG, ROLE_HUB, NEW_ALERT, NEW_PLAYER_BAG, AWARD_CHEST, GAME_FAIL = 2011, 2015, 2032, 2046, 2060, 2002

DESIGN = (480, 800)
# A touch here moves a tip or the goal banner on, and does nothing else.
SKY = (240, 680)
# Where level 1's board lies in design space: the middle of the cell at column 0, row 0 (from the top), and the step.
CELL_ORIGIN, CELL_STEP = (-22.1, 424.84), 52.32
# Level 1's tutorial links three leaves and then the four berries that their going brings together; three leaves at
# the board's left edge, which neither moves, then win it.
TUTORIAL_CHAINS = [[(4, 2), (5, 2), (6, 2)], [(3, 3), (4, 3), (5, 2), (6, 2)]]
LAST_LEAVES = [(2, 1), (2, 2), (2, 3)]
LEAF, GRASS = 4, 25
# The plain colours whose chains collect nothing that level 1 asks for, the best first: red, blue and purple charge no
# hero's skill there, and yellow only the one that turns pieces yellow.
IDLE_COLOURS = (0, 8, 12, 16)
# The seconds after a start within which the game may have taken its seed from the clock.
SEED_SECONDS = 6
# How alike the window and the twin's picture must be: a screen and its twin's picture measured 0.91 to 1 alike (the
# won screen's turning rays the least), two different screens at most 0.6.
ALIKE = 0.85
# The share of the board's cells that must show the twin's pieces: a twin of another seed differs wherever pieces have
# fallen in.
CELLS_ALIKE = 0.9
SYNC_SECONDS = 30
MOST_STEPS = 40


class NotReached(Exception):
    pass


class DealtAgainst(NotReached):
    """The board that the seed dealt leaves no way there: a start on another second deals another."""


def cell_point(cell):
    column, row = cell
    return CELL_ORIGIN[0] + CELL_STEP * column, CELL_ORIGIN[1] - CELL_STEP * row


class Window:
    """The game's window, and the real mouse over it (through xdotool)."""

    def __init__(self, pid):
        self.display = display.open_display()
        self.grabber = display.Grabber(self.display)
        deadline = time.monotonic() + SYNC_SECONDS
        while time.monotonic() < deadline:
            for window in display.windows_of(self.display, pid):
                size = display.size_if_shown(self.display, window)
                if size:
                    self.id, self.size = window, size
                    return
            time.sleep(0.1)
        raise NotReached("the game's window never showed")

    def pixel(self, point):
        x, y = point
        return round(x * self.size[0] / DESIGN[0]), round((DESIGN[1] - y) * self.size[1] / DESIGN[1])

    def mouse(self, *actions):
        command = ["xdotool"]
        for action in actions:
            command += action
        if subprocess.run(command, stderr=subprocess.DEVNULL).returncode != 0:
            raise NotReached("the window is gone")

    def move(self, point):
        x, y = self.pixel(point)
        return ["mousemove", "--window", str(self.id), str(x), str(y), "sleep", "0.05"]

    def click(self, point):
        self.mouse(self.move(point), ["click", "1"])

    def drag(self, points):
        self.mouse(self.move(points[0]), ["mousedown", "1"], *[self.move(point) for point in points[1:]],
                   ["mouseup", "1"])

    def picture(self):
        shown = self.grabber.pixels(self.id)
        if shown is None:
            raise NotReached("the window is not shown")
        return pixels.Picture.from_window(*shown)


class Twins:
    """The game in the driver, once for each seed that the window's game may have, all fed the same input."""

    def __init__(self, build, save, started, seeds):
        self.scratch = tempfile.mkdtemp()
        self.drives = []
        for seed in seeds:
            folder = os.path.join(self.scratch, str(seed))
            shutil.copytree(save, folder)
            self.drives.append(Drive(build, folder, started, seed=seed))

    @property
    def lead(self):
        return self.drives[0]

    def ask(self, line):
        return [drive.ask(line) for drive in self.drives][0]

    def shot(self, drive=None):
        file = os.path.join(self.scratch, "shot.png")
        (drive or self.lead).ask(f"window_shot {file} {DESIGN[0]} {DESIGN[1]}")
        return pixels.read_png(file)

    def keep(self, drives):
        for other in self.drives:
            if other not in drives:
                other.close()
        self.drives = drives

    def close(self):
        for drive in self.drives:
            drive.close()
        shutil.rmtree(self.scratch, ignore_errors=True)


def board_cells(drive):
    answer = drive.ask("board")
    return answer["cells"], answer["steps"]


def cells_alike(seen, wanted, cells, tolerance=28, side=9):
    """How many of the cells show about the same colours in both pictures, on average over a square in the middle."""
    def mean(picture, point):
        x0, y0 = round(point[0]) - side, round(DESIGN[1] - point[1]) - side
        sums = [0, 0, 0]
        for y in range(y0, y0 + 2 * side, 3):
            for x in range(x0, x0 + 2 * side, 3):
                for channel, value in enumerate(picture.at(x * picture.width // DESIGN[0],
                                                           y * picture.height // DESIGN[1])):
                    sums[channel] += value
        return [total / ((2 * side // 3) ** 2) for total in sums]

    return sum(all(abs(a - b) <= tolerance for a, b in zip(mean(seen, cell_point(cell)), mean(wanted, cell_point(cell))))
               for cell in cells)


class Player:
    """Does each gesture in the window and in its twins alike, and waits as long in both."""

    def __init__(self, window, twins):
        self.window = window
        self.twins = twins

    def wait(self, seconds):
        self.twins.ask(f"wait {seconds}")
        time.sleep(seconds)

    def touch(self, point):
        self.twins.ask(f"touch {point[0]} {point[1]}")
        self.window.click(point)

    def tap(self, path):
        answer = self.twins.lead.ask(f"widget {path}")
        if not answer["visible"]:
            raise NotReached(f"\"{path}\" is not shown")
        x, y, width, height = answer["box"]
        self.touch((x + width / 2, y + height / 2))

    def swipe(self, start, end):
        self.twins.ask(f"swipe {start[0]} {start[1]} {end[0]} {end[1]}")
        self.window.drag([start, ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2), end])

    def chain(self, cells):
        self.twins.ask("chain " + " ".join(f"{column},{row}" for column, row in cells))
        self.window.drag([cell_point(cell) for cell in cells])

    def sync(self):
        """Waits for the window to show what the twin shows, and gives how alike they are then."""
        wanted = self.twins.shot()
        deadline = time.monotonic() + SYNC_SECONDS
        best = 0
        while True:
            best = max(best, pixels.likeness(self.window.picture(), wanted))
            if best >= ALIKE or time.monotonic() > deadline:
                return best, wanted
            time.sleep(0.5)

    def follow_board(self):
        """Keeps the twins whose board the window shows, once chains have been drawn; the others go."""
        cells, _ = board_cells(self.twins.lead)
        on_board = [(column, row) for row, line in enumerate(cells) for column, kind in enumerate(line)
                    if kind not in (GRASS, -1)]
        seen = self.window.picture()
        scores = [(cells_alike(seen, self.twins.shot(drive), on_board), drive) for drive in self.twins.drives]
        best = max(score for score, _ in scores)
        if best < len(on_board) * CELLS_ALIKE:
            raise NotReached(f"the window's board is like none of the driver's ({best} of {len(on_board)} cells)")
        self.twins.keep([drive for score, drive in scores if score == best])


# The ways to the screens, each from the start of its save.

def into_level_1(play):
    play.tap("level_btn1")
    play.wait(4)


def through_tutorial(play):
    into_level_1(play)
    for chain in TUTORIAL_CHAINS:
        play.chain(chain)
        play.wait(3)
    play.touch(SKY)
    play.wait(2)


def win_level_1(play):
    through_tutorial(play)
    play.chain(LAST_LEAVES)
    play.wait(8)


def pause_level_1(play):
    through_tutorial(play)
    play.tap("click_quyu")
    play.wait(2)


def idle_chain(cells):
    """Three touching pieces of the first idle colour that has them, or nothing."""
    def kind(cell):
        column, row = cell
        return cells[row][column] if 0 <= row < len(cells) and 0 <= column < len(cells[row]) else None

    def touching(cell):
        return [(cell[0] + dx, cell[1] + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1) if dx or dy]

    places = [(column, row) for row, line in enumerate(cells) for column in range(len(line))]
    for colour in IDLE_COLOURS:
        for first in (cell for cell in places if kind(cell) == colour):
            for second in (cell for cell in touching(first) if kind(cell) == colour):
                for third in touching(second):
                    if third != first and kind(third) == colour:
                        return [first, second, third]
    return []


def run_out_of_steps(play):
    through_tutorial(play)
    play.follow_board()
    for _ in range(MOST_STEPS):
        cells, steps = board_cells(play.twins.lead)
        if steps == 0:
            play.wait(3)
            return
        chain = idle_chain(cells)
        if not chain:
            raise DealtAgainst("level 1's board has no chain that collects nothing")
        play.chain(chain)
        play.wait(3)
        play.follow_board()
    raise NotReached("the steps did not run out")


def lose_level_1(play):
    run_out_of_steps(play)
    play.tap("close")
    play.wait(4)


def open_from_hall(button):
    def route(play):
        play.tap(button)
        play.wait(3)
    return route


def replay_level_1(play):
    # One long upward drag brings the map to its bottom, where level 1 is.
    play.swipe((240, 150), (240, 650))
    play.wait(3)
    win_level_1(play)


def unreachable(play):
    raise NotReached("no way leads there: the hall hides its lottery button at every level, and nothing opens the "
                     "notice of a new prop, whose closing would open the boxes")


class Screen:
    def __init__(self, save, route, scene, popups, seeded=False):
        self.save, self.route, self.scene, self.popups, self.seeded = save, route, scene, popups, seeded


SCREENS = {
    "first-start": Screen("first", None, HALL, [NEW_PLAYER_BAG]),
    "hall": Screen("bare", None, HALL, []),
    "level": Screen("bare", into_level_1, LEVEL, [NEW_ALERT]),
    "won": Screen("bare", win_level_1, LEVEL, [GAME_WIN]),
    "pause": Screen("bare", pause_level_1, LEVEL, [PAUSE]),
    "out-of-steps": Screen("bare", run_out_of_steps, LEVEL, [GOON_BAG], seeded=True),
    "lost": Screen("bare", lose_level_1, LEVEL, [GAME_FAIL], seeded=True),
    "role-hub": Screen("seasoned", open_from_hall("role_btn"), HALL, [ROLE_HUB]),
    "skills": Screen("seasoned", open_from_hall("level_btn8"), HALL, [SKILL_SELECT]),
    "diamond-shop": Screen("seasoned", open_from_hall("diamond_item_bg"), HALL, [DIAMOND_SHOP]),
    "energy-shop": Screen("seasoned", open_from_hall("power_item_bg"), HALL, [POWER_SHOP]),
    "lottery": Screen("seasoned", replay_level_1, LEVEL, [GAME_WIN, AWARD_CHEST]),
    "boxes": Screen("seasoned", unreachable, HALL, []),
}


def started_at(pid):
    """When the process began, in Unix seconds."""
    with open(f"/proc/{pid}/stat") as stat:
        ticks = int(stat.read().rsplit(")", 1)[1].split()[19])
    with open("/proc/stat") as stat:
        boot = next(int(line.split()[1]) for line in stat if line.startswith("btime"))
    return boot + ticks / os.sysconf("SC_CLK_TCK")


def keep_shots(screen, seen, wanted):
    folder = os.environ.get("IDLE_SHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        pixels.write_png(os.path.join(folder, f"{screen}-window.png"), seen)
        pixels.write_png(os.path.join(folder, f"{screen}-driver.png"), wanted)


def reach(name, build, folder, pid):
    screen = SCREENS[name]
    started = started_at(pid)
    seeds = range(int(started), int(started) + SEED_SECONDS) if screen.seeded else [int(started)]
    twins = Twins(build, folder, started, seeds)
    try:
        play = Player(Window(pid), twins)
        play.wait(3)
        play.sync()
        if screen.route:
            screen.route(play)
        shown = twins.lead.screens()
        if shown != (screen.scene, screen.popups):
            raise NotReached(f"the driver's game shows scene {shown[0]} and popups {shown[1]}")
        alike, wanted = play.sync()
        keep_shots(name, play.window.picture(), wanted)
        if alike < ALIKE:
            raise NotReached(f"the window is only {alike:.0%} like the screen")
        return f"ok {alike:.3f}"
    finally:
        twins.close()


# The saves.

def settle_hall(drive):
    """Taps the start's dialogs away, as a player would, until the bare hall shows."""
    for _ in range(8):
        if not drive.screens()[1]:
            return
        button = next((name for name in ("assure_btn", "close", "back") if drive.shows(name)), None)
        if button is None:
            raise DriveError(f"the start shows popups {drive.screens()[1]} without a way out")
        drive.ask(f"tap {button}")
        drive.ask("wait 2")
    raise DriveError("the start's dialogs do not end")


def make_saves(build, folder):
    now = time.time()
    for save in ("first", "bare", "seasoned"):
        os.makedirs(os.path.join(folder, save), exist_ok=True)
    bare = Drive(build, os.path.join(folder, "bare"), now)
    for line in ("wait 3", "tap assure_btn", "wait 2"):
        bare.ask(line)
    bare.close()
    seasoned = Drive(build, os.path.join(folder, "seasoned"), now, reached=8)
    seasoned.ask("wait 3")
    settle_hall(seasoned)
    seasoned.close()


def report_reach(name, build, folder, pid):
    """Whatever goes wrong on the way is a screen not reached; the run goes on with the next."""
    try:
        print(reach(name, build, folder, pid))
    except DealtAgainst as reason:
        print(f"not reached, dealt against: {reason}")
    except NotReached as reason:
        print(f"not reached: {reason}")
    except DriveError as error:
        print(f"not reached: the driver refused {error}")
    except Exception as error:  # noqa: BLE001 - reported, and the benchmark goes on
        traceback.print_exc()
        print(f"not reached: {error!r}")


def main():
    command = sys.argv[1:2]
    if command == ["saves"] and len(sys.argv) == 4:
        make_saves(sys.argv[2], sys.argv[3])
    elif command == ["save"] and len(sys.argv) == 3 and sys.argv[2] in SCREENS:
        print(SCREENS[sys.argv[2]].save)
    elif command == ["reach"] and len(sys.argv) == 6 and sys.argv[2] in SCREENS:
        report_reach(sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5]))
    else:
        sys.exit(__doc__ + "\nScreens: " + " ".join(SCREENS))


if __name__ == "__main__":
    main()
