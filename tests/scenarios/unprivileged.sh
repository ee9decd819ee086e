#!/bin/sh
# Runs a scenario that needs directory permissions to hold. Root writes anywhere, so as root the
# scenario runs as the unprivileged user nobody instead, where the system can switch to it.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null 2>&1 && id nobody >/dev/null 2>&1; then
  exec setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups \
    env HOME=/tmp TMPDIR=/tmp "$@"
fi
exec "$@"
