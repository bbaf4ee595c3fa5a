"""Starts the Orca screen reader as its own command does, with its debug log
written to a file, from which a test reads what Orca speaks.

Usage (run with /usr/bin/python3, which has Orca's modules):
  orca-launch.py DEBUG_LOG PREFERENCES_FOLDER

The command itself refuses to start while any other process of this user is
called orca, and renames itself so: test runs in parallel, and anyone's Orca on
the same machine, would stop one another. Each run here has its own session,
so that check is left out; everything else is Orca's own start.
"""
import sys

from orca import debug

if len(sys.argv) != 3:
    sys.exit(__doc__)
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
# Line by line, so the test reads what was spoken as soon as it is spoken.
debug.debugFile = open(sys.argv[1], "w", encoding="utf-8", buffering=1)

from orca import orca  # noqa: E402  (reads the debug settings as it loads)

manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
