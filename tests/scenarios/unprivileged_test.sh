#!/bin/sh
# unprivileged.sh plays a scenario as nobody even when the program and the scenario sit in a
# folder nobody cannot enter, as a checkout under /root (mode 700) does.
#   unprivileged_test.sh UNPRIVILEGED.SH PEMO-SCENARIO FILE.scn
# Only root switches users: elsewhere the test is skipped (77).
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null 2>&1 || ! id nobody >/dev/null 2>&1; then
  echo "skipped: only root runs scenarios as nobody"
  exit 77
fi
private=$(mktemp -d) || exit 1
chmod 700 "$private"
cp "$2" "$private/pemo-scenario" && cp "$3" "$private/$(basename "$3")" || exit 1
"$1" "$private/pemo-scenario" "$private/$(basename "$3")"
status=$?
rm -rf "$private"
if [ "$status" -ne 0 ]; then
  echo "FAILED: the scenario ended with $status as nobody" >&2
  exit 1
fi
