"""Asks a window's program whether it still answers, the way window managers
do: a _NET_WM_PING client message to the window, which the program's event
loop sends back to the root window. Talks to the X server through libX11."""
import ctypes
import ctypes.util
import time

_CLIENT_MESSAGE = 33
# Toolkits send the answer to the root window for either of these masks.
_STRUCTURE_NOTIFY = 1 << 17
_SUBSTRUCTURE_NOTIFY = 1 << 19
_NO_EVENT_MASK = 0


class _ClientMessage(ctypes.Structure):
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


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Pinger:
    """One connection to the X server, kept for every ping."""

    def __init__(self):
        self._x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XDefaultRootWindow.restype = ctypes.c_ulong
        self._x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self._x.XInternAtom.restype = ctypes.c_ulong
        self._x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self._x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self._x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                       ctypes.POINTER(_Event)]
        self._x.XFlush.argtypes = [ctypes.c_void_p]
        self._x.XPending.argtypes = [ctypes.c_void_p]
        self._x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
        self._x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x.XSetErrorHandler.argtypes = [_ErrorHandler]
        # The window may be gone by the time a ping reaches the server: the error
        # is expected, and Xlib's default handler would end this program.
        self._ignore_errors = _ErrorHandler(lambda display, error: 0)
        self._x.XSetErrorHandler(self._ignore_errors)
        self._display = self._x.XOpenDisplay(None)
        if not self._display:
            raise OSError("cannot connect to the X server")
        self._root = self._x.XDefaultRootWindow(self._display)
        self._protocols = self._x.XInternAtom(self._display, b"WM_PROTOCOLS", 0)
        self._ping = self._x.XInternAtom(self._display, b"_NET_WM_PING", 0)
        self._x.XSelectInput(self._display, self._root, _STRUCTURE_NOTIFY | _SUBSTRUCTURE_NOTIFY)
        self._stamp = 0

    def close(self):
        if self._display:
            self._x.XCloseDisplay(self._display)
            self._display = None

    def answers(self, window, seconds):
        """True once the program behind the window sends the ping back, False
        if it has not within the seconds given."""
        self._stamp += 1
        event = _Event()
        event.client.type = _CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = self._protocols
        event.client.format = 32
        event.client.data[:3] = [self._ping, self._stamp, window]
        self._x.XSendEvent(self._display, window, 0, _NO_EVENT_MASK, ctypes.byref(event))
        self._x.XFlush(self._display)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self._x.XPending(self._display):
                reply = _Event()
                self._x.XNextEvent(self._display, ctypes.byref(reply))
                if (reply.type == _CLIENT_MESSAGE and reply.client.data[0] == self._ping
                        and reply.client.data[1] == self._stamp):
                    return True
            time.sleep(0.01)
        return False
