#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, with a session bus of its own and the window
# manager Openbox, so that what it types and reads stays between it and the programs that it
# starts, and windows are framed and placed as on a desktop. The screen is 1280x1024 unless
# VELMORA_SCREEN says otherwise (1920x1080).
set -euo pipefail
if [[ ${1-} == --with-window-manager ]]; then
    shift
    ready=$(mktemp -u)
    openbox --sm-disable --startup "touch $ready" &
    manager=$!
    for _ in $(seq 200); do
        [[ -e $ready ]] && break
        sleep 0.05
    done
    rm -f "$ready"
    status=0
    "$@" || status=$?
    kill "$manager"
    wait "$manager" || true
    exit "$status"
fi
exec xvfb-run -a -s "-screen 0 ${VELMORA_SCREEN:-1280x1024}x24" dbus-run-session -- \
    "$0" --with-window-manager "$@"
