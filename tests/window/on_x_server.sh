#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, with a session bus of its own, so that what it
# types and reads stays between it and the programs that it starts.
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$@"
