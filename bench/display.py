"""The X server as the benchmarks see it: the windows of a process, found in the server's own tree, and their pixels.
Asking another program each time would cost more than a look. Used by first_content.py and screens.py."""
import ctypes
import ctypes.util

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetSubImage.restype = ctypes.c_void_p
x11.XGetSubImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                             ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_void_p, ctypes.c_int, ctypes.c_int]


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


def open_display():
    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit("no display")
    return display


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
    """The windows that carry the program's process id, two levels deep (a window manager puts each window in a frame
    of its own)."""
    atom = x11.XInternAtom(display, b"_NET_WM_PID", 0)
    found = []
    for top in children_of(display, x11.XDefaultRootWindow(display)):
        for window in [top] + children_of(display, top):
            if pid_of(display, window, atom) == pid:
                found.append(window)
    return found


def size_if_shown(display, window):
    """The window's width and height while it is mapped and viewable, else None."""
    attributes = XWindowAttributes()
    if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)) or attributes.map_state != IS_VIEWABLE:
        return None
    return attributes.width, attributes.height


class Grabber:
    """Reads a window's pixels again and again into one image of the server's, made anew only when the size changes."""

    def __init__(self, display):
        self.display = display
        self.images = {}

    def pixels(self, window):
        """The window's pixels as (width, height, bytes with four a pixel, blue green red and one unused), or None
        while it is not shown."""
        size = size_if_shown(self.display, window)
        if size is None:
            return None
        width, height = size
        image = self.images.get(window)
        if image is None or (image.contents.width, image.contents.height) != (width, height):
            pointer = x11.XGetImage(self.display, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
            if not pointer:
                return None
            image = self.images[window] = ctypes.cast(pointer, ctypes.POINTER(XImage))
        elif not x11.XGetSubImage(self.display, window, 0, 0, width, height, ALL_PLANES, Z_PIXMAP, image, 0, 0):
            return None
        if image.contents.bits_per_pixel != 32:
            raise SystemExit("the display does not keep 32 bits a pixel")
        stride = image.contents.bytes_per_line // 4
        pixels = ctypes.cast(image.contents.data, ctypes.POINTER(ctypes.c_uint32 * (stride * height))).contents
        data = bytes(memoryview(pixels).cast("B"))
        if stride != width:
            data = b"".join(data[row * stride * 4:(row * stride + width) * 4] for row in range(height))
        return width, height, data
