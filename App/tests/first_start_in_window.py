#!/usr/bin/env python3
"""The built game's first start as shipped and a whole first session, in its window under a virtual X display,
driven by real X input.

It accepts the terms of service and closes the sunset's closing notice, then plays from the main menu: the
tutorial's three guided pieces (the third turned by a tap first), a game to its end with each piece dragged
where it fits (turned when it fits only so), a level's reward when one is given, the second of the share pages
swiped to, home; in the settings the sound switched off and on again and the game put into German and back
into English; a new game paused and played on. Each screen is written as a PNG into the output folder and
checked by its pixels, read from the virtual display's frame buffer (a failure leaves the whole display as
failed.png). Every wait polls the screen (or the process) up to a deadline long enough for a loaded machine.
The game's data and temporary folders are fresh ones inside the output folder.

    first_start_in_window.py PLOVIX_EXECUTABLE OUTPUT_FOLDER

Exit status 0 when it passes, 1 when it fails, 77 (skipped) when xvfb-run or xdotool is missing.
"""

import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

SKIPPED = 77
WAIT_SECONDS = 120
POLL_SECONDS = 0.25
SWIPE_ATTEMPTS = 4

# Where the window's controls are, as fractions of its width and height from the top left: the compliance
# dialogs lay themselves out at the portrait reference resolution of 1080 x 1920.
ACCEPT_BUTTON = (540 / 1080, 1639 / 1920)
CLOSE_CONTROL = (908 / 1080, 258 / 1920)
# Outside the dialog's panel: the dimmed backdrop while a dialog is shown, the menu's background after.
BESIDE_THE_PANEL = (20 / 1080, 960 / 1920)
# The main menu's green Play button, left of its caption.
PLAY_BUTTON = (324 / 1080, 1094 / 1920)
# The game-over screen's green Restart button, its Home button, its share pages and their page dots.
RESTART_BUTTON = (540 / 1080, 1750 / 1920)
HOME_BUTTON = (210 / 1080, 1750 / 1920)
SHARE_PAGES = (540 / 1080, 1250 / 1920)
SHARE_PAGE_WIDTH = 865 / 1080
PAGE_DOTS = [((540 + (page - 2) * 56) / 1080, 1510 / 1920) for page in range(5)]
# The reward popup a new level opens over the game-over screen: its white panel and its close button.
REWARD_PANEL = (200 / 1080, 1080 / 1920)
REWARD_CLOSE = (888 / 1080, 568 / 1920)
# The main menu's settings button; the game's pause button, top left.
SETTINGS_BUTTON = (540 / 1080, 1490 / 1920)
PAUSE_BUTTON = (100 / 1080, 100 / 1920)
# The pause popup: its white panel beside its title, and the green Play button below the board.
PAUSE_PANEL = (200 / 1080, 150 / 1920)
PLAY_ON_BUTTON = (540 / 1080, 1726 / 1920)
# The settings panel, low on its white face; its sound switch with its icon's box, its language button.
SETTINGS_PANEL = (540 / 1080, 1780 / 1920)
SOUND_BUTTON = (540 / 1080, 314 / 1920)
SOUND_ICON = (196 / 1080, 270 / 1920, 110 / 1080, 88 / 1920)
LANGUAGE_BUTTON = (540 / 1080, 666 / 1920)
# The language list and two of its languages; the Play button's caption, which each language words apart.
LANGUAGE_TITLE = (200 / 1080, 460 / 1920)
DEUTSCH_BUTTON = (540 / 1080, 554 / 1920)
ENGLISH_BUTTON = (540 / 1080, 694 / 1920)
PLAY_CAPTION = (520 / 1080, 1030 / 1920, 320 / 1080, 130 / 1920)

# The game scene's world: the camera shows 18 units of height centred on the board, whose 5 x 5 cells of
# one unit lie 1.1 apart; the tray holds the piece to play below it. A dragged piece floats with its
# lowest block 4 units above the finger, centred on it.
WORLD_HEIGHT = 18.0
BOARD_SIZE = 5
CELL_PITCH = 1.1
TRAY = (0.0, -4.3846)
FLOAT_HEIGHT = 4.0
# How far a finger slides up out of the tray before it heads for the cells: past the few tenths of a unit
# a piece waits for before it follows.
LIFT_OFF = 1.5
# Where a block shows its colour: off its centre, clear of its level dots.
BLOCK_SAMPLE = (-0.3, 0.3)
BLOCK_COLOURS = {1: (94, 196, 235), 2: (126, 206, 110), 3: (250, 204, 72), 4: (247, 148, 62),
                 5: (236, 88, 92), 6: (196, 98, 204), 7: (88, 100, 222), 8: (52, 52, 64)}
EMPTY_CELL = (236, 230, 220)


class Failure(Exception):
    pass


# --- The virtual display's frame buffer (an XWD image that Xvfb keeps up to date in a file) -------------

class Screen:
    def __init__(self, path):
        self.path = path

    def read(self):
        with open(self.path, "rb") as file:
            data = file.read()
        fields = struct.unpack(">25I", data[:100])
        header_size, width, height = fields[0], fields[4], fields[5]
        byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
        masks, colours = fields[14:17], fields[19]
        if bits_per_pixel != 32:
            raise Failure("the virtual display keeps %d bits per pixel, not 32" % bits_per_pixel)
        return Frame(data[header_size + 12 * colours:], width, height, bytes_per_line,
                     "<" if byte_order == 0 else ">", masks)


class Frame:
    def __init__(self, pixels, width, height, stride, order, masks):
        self.pixels, self.width, self.height, self.stride, self.order = pixels, width, height, stride, order
        self.shifts = [(mask, (mask & -mask).bit_length() - 1) for mask in masks]

    def at(self, x, y):
        (value,) = struct.unpack_from(self.order + "I", self.pixels, y * self.stride + 4 * x)
        return tuple((value & mask) >> shift for mask, shift in self.shifts)

    def write_png(self, path, left, top, width, height):
        rows = bytearray()
        for y in range(top, top + height):
            rows.append(0)
            for x in range(left, left + width):
                rows.extend(self.at(x, y))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                       chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))


# --- The game's window -------------------------------------------------------------------------------------

def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, check=False).stdout


# Polls until probe answers something; fails when the game (if given) ends first or the deadline passes.
def wait_for(what, probe, game=None, seconds=WAIT_SECONDS):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if game is not None and game.poll() is not None:
            raise Failure("the game ended (status %d) while waiting for %s" % (game.returncode, what))
        found = probe()
        if found:
            return found
        time.sleep(POLL_SECONDS)
    raise Failure("no %s within %d seconds" % (what, seconds))


# Polls until what `observe` answers beside its result (None while not ready) has stayed the same over
# `polls` polls in a row, and answers the last result.
def wait_steady(what, observe, polls, game):
    seen = []

    def probe():
        result, value = observe()
        seen.append(value)
        steady = len(seen) >= polls and value is not None and all(earlier == value for earlier in seen[-polls:])
        return result if steady else None
    return wait_for(what, probe, game)


class Window:
    def __init__(self, game, screen):
        self.game, self.screen = game, screen
        self.id = wait_for("game window", lambda: xdotool("search", "--onlyvisible", "--pid", str(game.pid)).split(), game)[0]
        geometry = dict(line.split("=", 1) for line in xdotool("getwindowgeometry", "--shell", self.id).split())
        self.left, self.top = int(geometry["X"]), int(geometry["Y"])
        self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def point(self, place):
        return int(place[0] * self.width), int(place[1] * self.height)

    def colour(self, frame, place):
        x, y = self.point(place)
        return frame.at(self.left + x, self.top + y)

    def wait_until(self, what, looks_right):
        return wait_for(what, lambda: self.matching(looks_right), self.game)

    def matching(self, looks_right):
        frame = self.screen.read()
        return frame if looks_right(self.view(frame)) else None

    # As wait_until, and the box has come to rest: it shows the same pixels as at the poll before, so a
    # panel still sliding in or a button still changing is not taken for what it ends as.
    def wait_until_still(self, what, looks_right, box):
        def observe():
            frame = self.matching(looks_right)
            return frame, None if frame is None else self.region(frame, box)
        return wait_steady(what, observe, 2, self.game)

    def view(self, frame):
        return View(self, frame)

    def save(self, frame, path):
        frame.write_png(path, self.left, self.top, self.width, self.height)

    # The pixels of a box of the window (its left, top, width and height as fractions of the window's).
    def region(self, frame, box):
        left, top = self.point(box[:2])
        width, height = self.point(box[2:])
        return [frame.at(self.left + x, self.top + y) for y in range(top, top + height) for x in range(left, left + width)]

    # The window's place (fractions of its size) that shows a point of the game's world.
    def world(self, x, y):
        return 0.5 + x * self.height / (WORLD_HEIGHT * self.width), 0.5 - y / WORLD_HEIGHT

    def move_to(self, place):
        x, y = self.point(place)
        xdotool("mousemove", "--window", self.id, str(x), str(y))

    # The held mouse from one place to another in small steps, as a finger slides.
    def slide(self, start, end, steps=20):
        for step in range(1, steps + 1):
            t = step / steps
            self.move_to((start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t))
            time.sleep(0.02)

    # A press and a release a few frames apart, as a finger would, at a point of the window.
    def click(self, place):
        x, y = self.point(place)
        xdotool("mousemove", "--window", self.id, str(x), str(y))
        xdotool("mousedown", "1")
        time.sleep(0.15)
        xdotool("mouseup", "1")


class View:
    """One frame read through the window: called with a place, the colour there; `region` the pixels of a box."""

    def __init__(self, window, frame):
        self.window, self.frame = window, frame

    def __call__(self, place):
        return self.window.colour(self.frame, place)

    def region(self, box):
        return self.window.region(self.frame, box)


# --- What each screen shows -------------------------------------------------------------------------------

def green(colour):
    r, g, b = colour
    return g > r + 40 and g > b + 40


def dimmed(colour):
    return max(colour) < 90


def terms_shown(at):
    return green(at(ACCEPT_BUTTON)) and dimmed(at(BESIDE_THE_PANEL))


def notice_shown(at):
    r, g, b = at(CLOSE_CONTROL)  # the dark close glyph on its white round button
    return 40 < r < 160 and g < 160 and not green(at(ACCEPT_BUTTON)) and dimmed(at(BESIDE_THE_PANEL))


def menu_shown(at):
    return not dimmed(at(BESIDE_THE_PANEL)) and green(at(PLAY_BUTTON))


# --- The game: the board's cells, the tray's piece, and a move made with the mouse ------------------------

def near(colour, reference, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, reference))


def kind_of(colour):
    for kind, reference in BLOCK_COLOURS.items():
        if near(colour, reference, 30):
            return kind
    return None


def cell_centre(x, y):
    first = -(BOARD_SIZE - 1) * CELL_PITCH / 2
    return first + CELL_PITCH * x, -first - CELL_PITCH * y


class Look:
    """One frame of the game scene, read through the window's world mapping."""

    def __init__(self, window, frame):
        self.window, self.frame = window, frame

    def at(self, x, y):
        return self.window.colour(self.frame, self.window.world(x, y))

    def block(self, x, y):
        return kind_of(self.at(x + BLOCK_SAMPLE[0], y + BLOCK_SAMPLE[1]))

    # The kind of block in each cell, None where it is empty, by row from the top.
    def board(self):
        return [[self.block(*cell_centre(x, y)) for x in range(BOARD_SIZE)] for y in range(BOARD_SIZE)]

    # The empty cells the tutorial's mask leaves clear.
    def clear_cells(self):
        return [(x, y) for y in range(BOARD_SIZE) for x in range(BOARD_SIZE)
                if near(self.at(*cell_centre(x, y)), EMPTY_CELL, 12)]

    def dimmed_beside_the_board(self):
        return dimmed(self.at(-4.0, 6.0))

    # The piece in the tray as (column, row, kind) of its blocks from its top left; None while it has none.
    def piece(self):
        half = CELL_PITCH / 2
        tray_x, tray_y = TRAY
        for blocks in (((-half, 0, 0, 0), (half, 0, 1, 0)), ((0, half, 0, 0), (0, -half, 0, 1))):
            kinds = [self.block(tray_x + dx, tray_y + dy) for dx, dy, _, _ in blocks]
            if all(kinds):
                return [(column, row, kind) for (_, _, column, row), kind in zip(blocks, kinds)]
        kind = self.block(tray_x, tray_y)
        return [(0, 0, kind)] if kind else None

    # The game-over screen, or the reward popup a new level opens over it (its backdrop dims the Restart
    # button): a long game reaches a level.
    def game_over(self):
        at = self.window.view(self.frame)
        reward = white(at(REWARD_PANEL)) and dimmed(at(BESIDE_THE_PANEL))
        return (green(at(RESTART_BUTTON)) or reward) and self.piece() is None


def merges(board, placed):
    """Whether the blocks placed on the board would join a group of three or more of one kind."""
    grid = [row[:] for row in board]
    for x, y, kind in placed:
        grid[y][x] = kind
    for x, y, kind in placed:
        group, todo = {(x, y)}, [(x, y)]
        while todo:
            cx, cy = todo.pop()
            for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                if 0 <= nx < BOARD_SIZE and 0 <= ny < BOARD_SIZE and (nx, ny) not in group and grid[ny][nx] == kind:
                    group.add((nx, ny))
                    todo.append((nx, ny))
        if len(group) >= 3:
            return True
    return False


def placements(board, piece):
    """Every place the piece fits, as its blocks' (x, y, kind); those that set off no merge first."""
    fits = []
    for y in range(BOARD_SIZE):
        for x in range(BOARD_SIZE):
            placed = [(x + column, y + row, kind) for column, row, kind in piece]
            if all(px < BOARD_SIZE and py < BOARD_SIZE and board[py][px] is None for px, py, _ in placed):
                fits.append(placed)
    return sorted(fits, key=lambda placed: merges(board, placed))


class Player:
    def __init__(self, window, output):
        self.window, self.output = window, output

    def look(self):
        return Look(self.window, self.window.screen.read())

    def wait_for(self, what, looks_right, seconds=WAIT_SECONDS):
        def probe():
            look = self.look()
            return look if looks_right(look) else None
        return wait_for(what, probe, self.window.game, seconds)

    # Waits until what `read` answers stays the same over a few polls: the board's animations have ended.
    def wait_settled(self, what, read):
        def observe():
            look = self.look()
            return look, read(look)
        return wait_steady(what, observe, 4, self.window.game)

    def save(self, look, name):
        self.window.save(look.frame, os.path.join(self.output, name))

    # Drags the tray's piece so that its blocks lie over the cells, waits until they show there, lets go. The
    # finger first slides up out of the tray, as a player's does: a piece starts to follow it only once it
    # has moved a little way, which the short slide to a cell just above the tray would not reach.
    def move(self, cells, kinds):
        centres = [cell_centre(x, y) for x, y in cells]
        in_the_tray = self.look().piece()
        start, end = self.window.world(*TRAY), self.window.world(*finger_over(centres))
        out_of_the_tray = self.window.world(TRAY[0], TRAY[1] + LIFT_OFF)
        self.window.move_to(start)
        xdotool("mousedown", "1")
        self.window.slide(start, out_of_the_tray, steps=5)
        self.window.slide(out_of_the_tray, end)
        taken = self.hold_until_over(end, centres, kinds, in_the_tray)
        xdotool("mouseup", "1")
        if not taken:
            raise Failure("the press on the tray did not take the piece %s" % (in_the_tray,))

    # The piece rises to its height over a moment, and only while the finger moves: the mouse trembles by a
    # pixel, as a held finger does, until the piece shows over its cells. False when the piece is seen
    # resting in the tray all the while, as over a few polls it would not be while dragged.
    def hold_until_over(self, end, centres, kinds, in_the_tray):
        polls = [0]

        def state():
            look = self.look()
            if [look.block(*centre) for centre in centres] == kinds:
                return "over"
            polls[0] += 1
            if polls[0] > 8 and look.piece() == in_the_tray:
                return "not taken"
            self.window.move_to((end[0] + (polls[0] % 2) / self.window.width, end[1]))
            return None
        return wait_for("the piece over its cells", state, self.window.game) == "over"

    def tap_piece(self):
        self.window.click(self.window.world(*TRAY))

    # A tap on the tray's piece of several blocks turns it a quarter; waits until it lies turned.
    def turn_the_piece(self, piece):
        self.tap_piece()
        return self.wait_settled("the piece turned from %s" % (piece,),
                                 lambda look: look.piece() if look.piece() not in (None, piece) else None)


# Where the finger holds a dragged piece whose blocks lie over the cells' centres.
def finger_over(centres):
    return sum(x for x, _ in centres) / len(centres), min(y for _, y in centres) - FLOAT_HEIGHT


def shape(cells):
    left, top = min(x for x, _ in cells), min(y for _, y in cells)
    return sorted((x - left, y - top) for x, y in cells)


def tutorial_step(look):
    piece, cells = look.piece(), look.clear_cells()
    if not (look.dimmed_beside_the_board() and piece and cells):
        return None
    return tuple(piece), tuple(cells)


# The first game's three guided pieces: the mask leaves the target cells clear; the third piece lies across
# its cells until a tap turns it.
def play_the_tutorial(player):
    for step in (1, 2, 3):
        look = player.wait_settled("tutorial step %d" % step, tutorial_step)
        player.save(look, "4-tutorial-%d.png" % step)
        cells = look.clear_cells()
        if shape([(column, row) for column, row, _ in look.piece()]) != shape(cells):
            player.tap_piece()
            look = player.wait_settled("the turned piece", lambda look: tutorial_step(look) if look.piece() and shape(
                [(column, row) for column, row, _ in look.piece()]) == shape(cells) else None)
            player.save(look, "4-tutorial-%d-turned.png" % step)
        left, top = min(x for x, _ in cells), min(y for _, y in cells)
        kinds = {(left + column, top + row): kind for column, row, kind in look.piece()}
        player.move(cells, [kinds[cell] for cell in cells])


def next_move(look):
    if look.game_over():
        return "over"
    piece = look.piece()
    return (tuple(map(tuple, look.board())), tuple(piece)) if piece else None


# Places each next piece where it fits, where it sets off no merge when it can, until nothing fits.
def play_to_the_end(player):
    for moves in range(1, 200):
        look = player.wait_settled("the next piece or the game's end (move %d)" % moves, next_move)
        if look.game_over():
            player.save(look, "5-game-over.png")
            return look
        options = placements(look.board(), look.piece())
        for _ in range(3):
            if options:
                break
            look = player.turn_the_piece(look.piece())
            options = placements(look.board(), look.piece())
        if not options:
            raise Failure("no place for the piece %s on the board %s, yet the game goes on" % (look.piece(), look.board()))
        player.move([(x, y) for x, y, _ in options[0]], [kind for _, _, kind in options[0]])
    raise Failure("the game did not end within 200 moves")


def white(colour):
    return min(colour) > 225


def panel_white(colour):
    return min(colour) > 246


# The grey of the backdrop a popup dims the main menu's light background to.
def greyed(colour):
    return 60 < min(colour) and max(colour) < 130


def settings_shown(at):
    return panel_white(at(SETTINGS_PANEL)) and not greyed(at(BESIDE_THE_PANEL))


def languages_shown(at):
    return greyed(at(BESIDE_THE_PANEL)) and panel_white(at(LANGUAGE_TITLE))


# Sound off and on again, then the game in German and back in English, each seen on the screen: the
# sound's icon changes and comes back, the Play button's caption is worded apart and then as before.
def change_the_settings(window, output):
    english_caption = window.view(window.wait_until_still("main menu", menu_shown, PLAY_CAPTION)).region(PLAY_CAPTION)
    window.click(SETTINGS_BUTTON)
    frame = window.wait_until_still("the settings", settings_shown, SOUND_ICON)
    window.save(frame, os.path.join(output, "8-settings.png"))
    sound_on = window.region(frame, SOUND_ICON)
    window.click(SOUND_BUTTON)
    sound_off = window.wait_until_still("the sound switched off",
                                        lambda at: at.region(SOUND_ICON) != sound_on, SOUND_ICON)
    window.save(sound_off, os.path.join(output, "9-sound-off.png"))
    window.click(SOUND_BUTTON)
    window.save(window.wait_until("the sound switched on again", lambda at: at.region(SOUND_ICON) == sound_on),
                os.path.join(output, "10-sound-on.png"))
    for language, button, shown, name in (
            ("German", DEUTSCH_BUTTON, lambda caption: caption != english_caption, "11-in-german.png"),
            ("English", ENGLISH_BUTTON, lambda caption: caption == english_caption, "12-in-english.png")):
        if language == "English":
            window.click(SETTINGS_BUTTON)
            window.wait_until("the settings in German", settings_shown)
        window.click(LANGUAGE_BUTTON)
        window.wait_until("the list of languages", languages_shown)
        window.click(button)
        window.save(window.wait_until("the main menu in " + language,
                                      lambda at: menu_shown(at) and shown(at.region(PLAY_CAPTION))),
                    os.path.join(output, name))


def first_share_page(at):
    return white(at(PAGE_DOTS[0])) and not white(at(PAGE_DOTS[1]))


def second_share_page(look):
    at = look.window.view(look.frame)
    return white(at(PAGE_DOTS[1])) and not white(at(PAGE_DOTS[0]))


def turn_to_the_second_share_page(player):
    window = player.window
    # A game that reached a new level shows its reward first.
    shown = window.wait_until("the first share page or a reward",
                              lambda at: first_share_page(at) or white(at(REWARD_PANEL)))
    if not first_share_page(window.view(shown)):
        window.click(REWARD_CLOSE)
        player.save(player.look(), "5-reward-closed.png")
    start = (SHARE_PAGES[0] + SHARE_PAGE_WIDTH / 3, SHARE_PAGES[1])
    end = (SHARE_PAGES[0] - SHARE_PAGE_WIDTH / 3, SHARE_PAGES[1])
    # A swipe the game missed (its frames come slowly on a busy machine, or the screen was still coming in)
    # is swiped again, as a player would, but only while the first page still shows.
    for attempt in range(SWIPE_ATTEMPTS):
        window.wait_until("the first share page", first_share_page)
        window.move_to(start)
        xdotool("mousedown", "1")
        time.sleep(0.15)
        window.slide(start, end)
        time.sleep(0.15)
        xdotool("mouseup", "1")
        try:
            look = player.wait_for("the second share page", second_share_page, WAIT_SECONDS // SWIPE_ATTEMPTS)
            player.save(look, "6-second-share-page.png")
            return
        except Failure:
            if attempt == SWIPE_ATTEMPTS - 1 or not first_share_page(window.view(window.screen.read())):
                raise


# A new game paused and played on: the popup over the game, then the game as it was.
def pause_and_play_on(player):
    window = player.window
    window.click(PLAY_BUTTON)
    before = player.wait_settled("a new game's first piece", lambda look: look.piece())
    player.save(before, "13-new-game.png")
    window.click(PAUSE_BUTTON)
    window.save(window.wait_until("the pause popup", lambda at: panel_white(at(PAUSE_PANEL)) and green(
        at(PLAY_ON_BUTTON))), os.path.join(player.output, "14-paused.png"))
    window.click(PLAY_ON_BUTTON)
    after = player.wait_for("the game played on", lambda look: not green(look.window.colour(
        look.frame, PLAY_ON_BUTTON)) and look.piece() == before.piece() and look.board() == before.board())
    player.save(after, "15-played-on.png")


def drive(executable, output):
    screen = Screen(os.path.join(output, "Xvfb_screen0"))
    wait_for("virtual display", lambda: os.path.exists(screen.path))
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(output, "data"), TMPDIR=os.path.join(output, "temp"),
               SDL_AUDIODRIVER="dummy", SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
    # As shipped nothing is sent; should a request be made all the same, it is refused on this machine.
    for variable in ("http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"):
        env[variable] = "http://127.0.0.1:9"
    for variable in ("SDL_VIDEODRIVER", "STAVO_DATA_DIR", "STAVO_TEMP_DIR", "no_proxy", "NO_PROXY"):
        env.pop(variable, None)
    for folder in ("data", "temp"):
        os.makedirs(os.path.join(output, folder))
    with open(os.path.join(output, "game.log"), "w") as log:
        game = subprocess.Popen([executable], env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            window = Window(game, screen)
            window.save(window.wait_until("terms of service", terms_shown), os.path.join(output, "1-terms.png"))
            window.click(ACCEPT_BUTTON)
            window.save(window.wait_until("closing notice", notice_shown), os.path.join(output, "2-notice.png"))
            window.click(CLOSE_CONTROL)
            window.save(window.wait_until("main menu", menu_shown), os.path.join(output, "3-main-menu.png"))
            player = Player(window, output)
            window.click(PLAY_BUTTON)
            play_the_tutorial(player)
            play_to_the_end(player)
            turn_to_the_second_share_page(player)
            window.click(HOME_BUTTON)
            window.save(window.wait_until("main menu after the game", menu_shown), os.path.join(output, "7-home.png"))
            change_the_settings(window, output)
            window.click(PLAY_BUTTON)
            pause_and_play_on(player)
        except Failure:
            # The whole display as the failure left it, beside the screens that passed.
            frame = screen.read()
            frame.write_png(os.path.join(output, "failed.png"), 0, 0, frame.width, frame.height)
            raise
        finally:
            if game.poll() is None:
                game.terminate()
            game.wait(timeout=WAIT_SECONDS)


def main():
    executable, output = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if os.environ.get("PLOVIX_INSIDE_VIRTUAL_DISPLAY"):
        try:
            drive(executable, output)
        except Failure as failure:
            print("FAILED: %s (screens and the game's log are in %s)" % (failure, output))
            return 1
        print("The first start and a whole first session were played in the window; screens in " + output)
        return 0
    for tool in ("xvfb-run", "xdotool"):
        if shutil.which(tool) is None:
            print("%s is not installed: skipped" % tool)
            return SKIPPED
    shutil.rmtree(output, ignore_errors=True)
    os.makedirs(output)
    # -a takes a free display number, so parallel runs do not collide.
    return subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -fbdir " + output,
                           sys.executable, os.path.abspath(__file__), executable, output],
                          env=dict(os.environ, PLOVIX_INSIDE_VIRTUAL_DISPLAY="1"), check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
