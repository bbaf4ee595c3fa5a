"""Raw X clients for the tests on an X server that resets when its last client
leaves. The server counts a client only once its connection setup is done:
such a client leaving last makes the server reset, and the reset drops every
connection still in its setup.

  x_clients.py churn DISPLAY SECONDS
      A client that completes its setup and leaves, again every SECONDS, until
      it is stopped: whenever it leaves last, the server resets.
  x_clients.py reset-watch DISPLAY
      A connection left in its setup, which the server counts as no client and
      drops only as it resets: prints "reset" when that happens, then ends.

Usage: x_clients.py churn|reset-watch DISPLAY [SECONDS]"""
import select
import socket
import struct
import sys
import time


def socket_path(display):
    number = display.rsplit(":", 1)[1].split(".")[0]
    return f"/tmp/.X11-unix/X{number}"


def connect(display):
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(socket_path(display))
    return connection


def churn(display, seconds):
    # Byte order, protocol 11.0, no authorisation.
    setup = struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0)
    while True:
        try:
            with connect(display) as connection:
                connection.sendall(setup)
                connection.recv(8)
        except OSError:
            pass  # the server was resetting: the next round comes soon
        time.sleep(seconds)


def reset_watch(display):
    with connect(display) as connection:
        select.select([connection], [], [])
        print("reset", flush=True)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "churn":
        churn(sys.argv[2], float(sys.argv[3]))
    elif len(sys.argv) == 3 and sys.argv[1] == "reset-watch":
        reset_watch(sys.argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
