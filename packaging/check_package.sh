#!/usr/bin/env bash
# Installs the Debian package built by `./dev package` on this machine, checks the installed
# programs as a new user would meet them, and removes the package again.
#   packaging/check_package.sh [PACKAGE.deb]   (by default the one in build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(ls build/package/pemo_*.deb)}
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The spelling check links nuspell: the package must bring it in, and recommend the dictionaries.
fields=$(dpkg-deb -f "$deb" Depends Recommends)
grep -q 'libnuspell' <<<"$fields" || fail "the package does not depend on nuspell"
grep -q 'hunspell-el' <<<"$fields" || fail "the package does not recommend the dictionaries"

echo "== installing $deb"
if ! "${sudo[@]}" dpkg -i "$deb"; then
  # dpkg leaves the package unconfigured when a dependency is missing; apt brings it in.
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -f install -y -q
fi
dpkg-query -W -f='${Status}\n' pemo | grep -q "install ok installed" || fail "pemo is not installed"

# The menu entry, its icon and the file types, where the desktop looks for them.
desktop-file-validate /usr/share/applications/org.tovarin.Pemo.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.tovarin.Pemo.metainfo.xml
[ -f /usr/share/icons/hicolor/48x48/apps/pemo.png ] || fail "no icon"
grep -q ':application/x-amazon-queen-dialogue:\*\.dog$' /usr/share/mime/globs2 ||
  fail "the dialogue file type is not registered"
man -w pemo-batch >/dev/null || fail "no manual page for pemo-batch"

# Built with Debian's hardening flags: fortified functions, bound at start, relocations read-only.
for program in /usr/bin/pemo /usr/bin/pemo-batch; do
  # (No grep -q after a pipe: its early exit would fail the pipe.)
  readelf --dyn-syms -W "$program" | grep -o ' __[a-z0-9_]*_chk@' | grep -v __stack_chk >/dev/null ||
    fail "$program calls no fortified function"
  grep -Eq '\((FLAGS|FLAGS_1)\).*\bNOW\b' <<<"$(readelf -d -W "$program")" ||
    fail "$program is not bound at start"
  grep -q GNU_RELRO <<<"$(readelf -l -W "$program")" || fail "$program has no read-only relocations"
done

# A fresh user: no data folder, no settings.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home
unset XDG_DATA_HOME XDG_CONFIG_HOME

echo "== pemo-batch on the installed sample"
pemo-batch list /usr/share/pemo/DOG/EXAMPLE1.DOG | head -3
pemo-batch extract /usr/share/pemo/DOG/EXAMPLE1.DOG "$home/work.tmf"
pemo-batch check /usr/share/pemo/DOG/EXAMPLE1.DOG "$home/work.tmf"
pemo-batch spell /usr/share/pemo/DOG/EXAMPLE1.DOG "$home/work.tmf" --language en

echo "== pemo, headless, on the sample its first start copies in"
sample=$home/.local/share/Pemo/DOG/EXAMPLE1.DOG
if command -v xvfb-run >/dev/null; then
  report=$(xvfb-run -a pemo --self-test "$sample")
else
  report=$(QT_QPA_PLATFORM=offscreen pemo --self-test "$sample")
fi
echo "$report"
grep -q '^File: EXAMPLE1.DOG$' <<<"$report" || fail "the sample was not shown"
for entry in DOG Backup smf Pics links.ini; do
  [ -e "$home/.local/share/Pemo/$entry" ] || fail "the user's folder has no $entry"
done
[ ! -e /usr/bin/DOG ] && [ ! -e /usr/bin/Backup ] || fail "files were written beside the program"

echo "== removing the package"
"${sudo[@]}" dpkg -r pemo
[ ! -e /usr/bin/pemo ] || fail "/usr/bin/pemo is still there"
[ -f "$sample" ] || fail "removing the package took the user's files"
echo "package checked"
