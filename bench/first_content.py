#!/usr/bin/env python3
"""Starts a program and waits for its window to show anything but one flat colour. Prints the program's process id
at once, then the milliseconds from its start to that first content. The program goes on running. Used by idle.sh:
    first_content.py SECONDS COMMAND..."""
import ctypes
import ctypes.util
import subprocess
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetSubImage.restype = ctypes.c_void_p
x11.XGetSubImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                             ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormaps", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("colormap", ctypes.c_ulong), ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_uint32)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
IGNORE_ERRORS = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)
x11.XSetErrorHandler(IGNORE_ERRORS)
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
IS_VIEWABLE = 2


x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                   ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
ANY_PROPERTY_TYPE = 0


def children_of(display, window):
    root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                          ctypes.byref(count)):
        return []
    found = [children[index] for index in range(count.value)]
    if children:
        x11.XFree(children)
    return found


def pid_of(display, window, atom):
    kind, size, count, left, value = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    if x11.XGetWindowProperty(display, window, atom, 0, 1, 0, ANY_PROPERTY_TYPE, ctypes.byref(kind), ctypes.byref(size),
                              ctypes.byref(count), ctypes.byref(left), ctypes.byref(value)) != 0 or not value:
        return None
    pid = ctypes.cast(value, ctypes.POINTER(ctypes.c_long))[0] if count.value == 1 and size.value == 32 else None
    x11.XFree(value)
    return pid


def windows_of(display, pid):
    """The windows that carry the program's process id, found in the server's own tree, two levels deep (a window
    manager puts each window in a frame of its own): asking another program would cost more than a poll."""
    atom = x11.XInternAtom(display, b"_NET_WM_PID", 0)
    found = []
    for top in children_of(display, x11.XDefaultRootWindow(display)):
        for window in [top] + children_of(display, top):
            if pid_of(display, window, atom) == pid:
                found.append(window)
    return found


def shows_content(display, window, images):
    attributes = XWindowAttributes()
    if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)) or attributes.map_state != IS_VIEWABLE:
        return False
    width, height = attributes.width, attributes.height
    image = images.get(window)
    if image is None or (image.contents.width, image.contents.height) != (width, height):
        pointer = x11.XGetImage(display, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
        if not pointer:
            return False
        image = images[window] = ctypes.cast(pointer, ctypes.POINTER(XImage))
    elif not x11.XGetSubImage(display, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP, image, 0, 0):
        return False
    if image.contents.bits_per_pixel != 32:
        return True
    stride = image.contents.bytes_per_line // 4
    pixels = ctypes.cast(image.contents.data, ctypes.POINTER(ctypes.c_uint32 * (stride * height))).contents
    # Each pixel without its unused byte; one flat colour repeats the first pixel throughout.
    data = bytearray(memoryview(pixels).cast("B"))
    data[3::4] = bytes(len(data) // 4)
    return data != data[:4] * (len(data) // 4)


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    start = time.monotonic()
    deadline = start + float(sys.argv[1])
    program = subprocess.Popen(sys.argv[2:], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    print(program.pid, flush=True)
    images = {}
    while time.monotonic() < deadline and program.poll() is None:
        for window in windows_of(display, program.pid):
            if shows_content(display, window, images):
                print(round(1000 * (time.monotonic() - start)), flush=True)
                return
        time.sleep(0.001)
    print("-", flush=True)


main()
