"""Starts the Orca screen reader as its own command does, with its debug log
written to a file, from which a test reads what Orca speaks.

Usage (run with /usr/bin/python3, which has Orca's modules):
  orca-launch.py DEBUG_LOG PREFERENCES_FOLDER

The command itself refuses to start while any other process of this user is
called orca, and renames itself so: test runs in parallel, and anyone's Orca on
the same machine, would stop one another. Each run here has its own session,
so that check is left out; everything else is Orca's own start, as Orca 43
(Debian 12) and Orca 48 (Debian 13) each do it.
"""
import sys

from orca import debug

if len(sys.argv) != 3:
    sys.exit(__doc__)
debug.debugLevel = debug.LEVEL_ALL
# Orca 43 would log every event besides; later versions have no such level.
debug.eventDebugLevel = debug.LEVEL_OFF
# Line by line, so the test reads what was spoken as soon as it is spoken
# (Orca's own --debug-file is written in blocks).
debug.debugFile = open(sys.argv[1], "w", encoding="utf-8", buffering=1)

try:
    # Orca 48's command loads these first, in this order, and reaches the
    # settings through their manager before it loads the screen reader.
    from orca import debugging_tools_manager, messages, settings, script_manager  # noqa: E402, F401
    from orca import settings_manager  # noqa: E402
except ImportError:
    # Orca 43 has none of these managers: the screen reader's module holds the
    # settings' manager.
    from orca import messages, settings  # noqa: E402, F401
    from orca import orca  # noqa: E402

    manager = orca.getSettingsManager()
    manager.activate(sys.argv[2], {})
    sys.path.insert(0, manager.getPrefsDir())
else:
    manager = settings_manager.get_manager()
    manager.activate(sys.argv[2], {})
    sys.path.insert(0, manager.get_prefs_dir())
    from orca import orca  # noqa: E402

sys.exit(orca.main())
