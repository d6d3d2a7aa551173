#!/usr/bin/env python3
"""Asks the program that shows an X window for the window manager's ping, and waits for its answer.

A program answers events in the order in which they reached it, so once the answer is back, it has
handled every event that its window had been sent before. A window that goes meanwhile has nothing
left to handle. Usage: ping-window.py WINDOW
"""
import ctypes
import ctypes.util
import sys
import time

NO_EVENT_MASK = 0
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
CLIENT_MESSAGE = 33
PATIENCE_SECONDS = 45


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("padding", ctypes.c_long * 24)]


ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
errors = []
# The window may go at any time; the only error that can come is that it has.
on_error = ErrorHandler(lambda display, error: errors.append(error) or 0)


def main(window):
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XInternAtom.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x.XSendEvent.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
    x.XSetErrorHandler(on_error)

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    exists = lambda: x.XGetWindowAttributes(display, window, ctypes.byref(Event())) != 0
    root = x.XDefaultRootWindow(display)
    protocols = x.XInternAtom(display, b"WM_PROTOCOLS", False)
    ping = x.XInternAtom(display, b"_NET_WM_PING", False)
    # The answer goes to the root window, as the window manager hears it.
    x.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)

    stamp = int(time.monotonic() * 1000) & 0x7FFFFFFF
    event = Event()
    event.client.type = CLIENT_MESSAGE
    event.client.window = window
    event.client.message_type = protocols
    event.client.format = 32
    event.client.data[:] = [ping, stamp, window, 0, 0]
    x.XSendEvent(display, window, False, NO_EVENT_MASK, ctypes.byref(event))
    x.XSync(display, False)

    deadline = time.monotonic() + PATIENCE_SECONDS
    answer = Event()
    while time.monotonic() < deadline:
        if errors or not exists():
            return
        while x.XPending(display):
            x.XNextEvent(display, ctypes.byref(answer))
            message = answer.client
            if (message.type == CLIENT_MESSAGE and message.window == root
                    and message.message_type == protocols
                    and list(message.data[:3]) == [ping, stamp, window]):
                return
        time.sleep(0.01)
    sys.exit(f"window {window} did not answer a ping")


main(int(sys.argv[1], 0))
