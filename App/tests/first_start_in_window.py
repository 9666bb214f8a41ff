#!/usr/bin/env python3
"""The built game's first start as shipped, in its window under a virtual X display, driven by real X input.

It waits for the terms of service, accepts them with a click on the accept button, waits for the sunset's
closing notice, closes it with a click on its close control and waits for the main menu; each of the three
screens is written as a PNG into the output folder and checked by a few of its pixels, read from the virtual
display's frame buffer. Every wait polls the screen (or the process) up to a deadline long enough for a loaded
machine. The game's data and temporary folders are fresh ones inside the output folder.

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

# Where the window's controls are, as fractions of its width and height from the top left: the compliance
# dialogs lay themselves out at the portrait reference resolution of 1080 x 1920.
ACCEPT_BUTTON = (540 / 1080, 1639 / 1920)
CLOSE_CONTROL = (908 / 1080, 258 / 1920)
# Outside the dialog's panel: the dimmed backdrop while a dialog is shown, the menu's background after.
BESIDE_THE_PANEL = (20 / 1080, 960 / 1920)
# The main menu's green Play button, left of its caption.
PLAY_BUTTON = (324 / 1080, 1094 / 1920)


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
def wait_for(what, probe, game=None):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        if game is not None and game.poll() is not None:
            raise Failure("the game ended (status %d) while waiting for %s" % (game.returncode, what))
        found = probe()
        if found:
            return found
        time.sleep(POLL_SECONDS)
    raise Failure("no %s within %d seconds" % (what, WAIT_SECONDS))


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
        return frame if looks_right(lambda place: self.colour(frame, place)) else None

    def save(self, frame, path):
        frame.write_png(path, self.left, self.top, self.width, self.height)

    # A press and a release a few frames apart, as a finger would, at a point of the window.
    def click(self, place):
        x, y = self.point(place)
        xdotool("mousemove", "--window", self.id, str(x), str(y))
        xdotool("mousedown", "1")
        time.sleep(0.15)
        xdotool("mouseup", "1")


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
        print("The terms, the closing notice and the main menu were shown and answered; screens in " + output)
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
