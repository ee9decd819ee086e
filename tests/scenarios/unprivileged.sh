#!/bin/sh
# Runs a scenario that needs directory permissions to hold:
#   unprivileged.sh PEMO-SCENARIO FILE.scn
# Root writes anywhere, so as root the scenario runs as the unprivileged user nobody instead,
# where the system can switch to it. The checkout may sit where nobody cannot enter (a home
# folder of mode 700), so nobody runs copies of the program and the scenario, in a folder of
# their own under /tmp; the scenario keeps its name for the messages.
if [ "$#" -ne 2 ]; then
  echo "usage: unprivileged.sh PEMO-SCENARIO FILE.scn" >&2
  exit 2
fi
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null 2>&1 || ! id nobody >/dev/null 2>&1; then
  exec "$@"
fi
work=$(mktemp -d /tmp/pemo-unprivileged-XXXXXX) || exit 1
scenario=$(basename "$2")
if ! { chmod 755 "$work" && cp "$1" "$work/pemo-scenario" && chmod 755 "$work/pemo-scenario" &&
  cp "$2" "$work/$scenario" && chmod 644 "$work/$scenario"; }; then
  rm -rf "$work"
  exit 1
fi
(cd "$work" && setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups \
  env HOME=/tmp TMPDIR=/tmp ./pemo-scenario "$scenario")
status=$?
rm -rf "$work"
exit "$status"
