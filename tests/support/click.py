#!/usr/bin/env python3
"""Clicks a mouse button where the pointer is, a number of times in a row, as a hand does.

A window manager that focuses a window on a click holds the pointer from each press on it until it
lets the press through. When the input that comes meanwhile ends in another press, the X server
delivers none of that input: a quick double click sent while the manager is held up would reach the
window as one press and one release. So each press waits until the X server has played the release
before it, which it does only once the manager has let the last press through; while the manager
holds a press, only that click's release can come. Usage: click.py BUTTON TIMES DELAY_MS
"""
import ctypes
import ctypes.util
import sys
import time

BUTTON_MASKS = 0x1F << 8
PATIENCE_SECONDS = 5


def main(button, times, delay_ms):
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    xtest = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    ulong, int_ = ctypes.c_ulong, ctypes.c_int
    x.XQueryPointer.argtypes = [ctypes.c_void_p, ulong] + [ctypes.POINTER(ulong)] * 2 + [
        ctypes.POINTER(int_)] * 4 + [ctypes.POINTER(ctypes.c_uint)]
    xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, int_, ulong]

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    root = x.XDefaultRootWindow(display)

    def buttons_held():
        windows, places, mask = [ulong(), ulong()], [int_() for _ in range(4)], ctypes.c_uint()
        x.XQueryPointer(display, root, *map(ctypes.byref, windows + places + [mask]))
        return mask.value & BUTTON_MASKS

    for click in range(times):
        if click:
            deadline = time.monotonic() + PATIENCE_SECONDS
            while buttons_held():
                if time.monotonic() > deadline:
                    sys.exit(f"the X server held the release of click {click} for {PATIENCE_SECONDS} s")
                time.sleep(0.001)
            time.sleep(delay_ms / 1000)
        xtest.XTestFakeButtonEvent(display, button, True, 0)
        xtest.XTestFakeButtonEvent(display, button, False, 0)
        x.XFlush(display)
    buttons_held()  # A round trip: the server has taken the last click when this returns.


main(*map(int, sys.argv[1:]))
