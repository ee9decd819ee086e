#!/bin/sh
# Installs a build into a temporary prefix, as the package lays it out, and checks what was
# installed: the files are there, the desktop entry, metainfo, file types and manual pages pass
# their validators, and the installed programs run on the installed sample, the editor keeping
# its files in the user's data folder.
#   check_installed_tree.sh BUILD_DIR
set -eu
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$stage/usr" >/dev/null
usr=$stage/usr
for file in bin/pemo bin/pemo-batch share/pemo/DOG/EXAMPLE1.DOG share/pemo/DOG/EXAMPLE.1c \
  share/pemo/links.ini \
  share/applications/org.tovarin.Pemo.desktop share/metainfo/org.tovarin.Pemo.metainfo.xml \
  share/mime/packages/pemo.xml share/man/man1/pemo.1.gz share/man/man1/pemo-batch.1.gz \
  share/doc/pemo/copyright share/doc/pemo/changelog.Debian.gz; do
  [ -f "$usr/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$usr/share/icons/hicolor/${size}x$size/apps/pemo.png" ] || fail "no ${size}px icon"
done
[ "$(ls "$usr/bin" | tr '\n' ' ')" = "pemo pemo-batch " ] || fail "bin/ holds $(ls "$usr/bin")"

# The validators, where they are installed (./dev deps installs them; CI always has them).
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr/share/applications/org.tovarin.Pemo.desktop" ||
    fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --strict "$usr/share/metainfo/org.tovarin.Pemo.metainfo.xml" \
    >"$stage/appstream.txt" 2>&1 || { cat "$stage/appstream.txt" >&2; fail "appstreamcli"; }
fi
if command -v update-mime-database >/dev/null; then
  update-mime-database "$usr/share/mime" || fail "update-mime-database"
  # No ":cs" after the pattern: the name matches in any letter case.
  for glob in 'application/x-amazon-queen-dialogue:\*\.dog' \
    'application/x-amazon-queen-archive:\*\.1c' 'text/x-pemo-translation:\*\.tmf'; do
    grep -q "^[0-9]*:$glob\$" "$usr/share/mime/globs2" || fail "no case-blind glob $glob"
  done
fi
if command -v groff >/dev/null; then
  for page in pemo pemo-batch; do
    warnings=$(gzip -dc "$usr/share/man/man1/$page.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
  done
fi

# The installed tool on the installed sample.
"$usr/bin/pemo-batch" list "$usr/share/pemo/DOG/EXAMPLE1.DOG" >"$stage/list.tsv" ||
  fail "pemo-batch list"
[ "$(wc -l <"$stage/list.tsv")" -gt 1 ] || fail "pemo-batch list printed no message"

# The installed editor: the first start makes the user's folder from share/pemo, the sample in
# it opens, nothing is written beside the program and the settings are left alone.
home=$stage/home
"$usr/bin/pemo" --version | grep -q '^pemo ' || fail "pemo --version"
XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$stage \
  "$usr/bin/pemo" --self-test "$home/data/Pemo/DOG/EXAMPLE1.DOG" >"$stage/self-test.txt" ||
  { cat "$stage/self-test.txt" >&2; fail "pemo --self-test"; }
grep -q '^File: EXAMPLE1.DOG$' "$stage/self-test.txt" || fail "self-test: $(cat "$stage/self-test.txt")"
# The sample archive too: the self-test answers its chooser instead of waiting for a user.
XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$stage \
  timeout 60 "$usr/bin/pemo" --self-test "$home/data/Pemo/DOG/EXAMPLE.1c" \
  >"$stage/self-test-archive.txt" 2>"$stage/self-test-archive.err" ||
  { cat "$stage/self-test-archive.txt" "$stage/self-test-archive.err" >&2; fail "pemo --self-test EXAMPLE.1c"; }
grep -q '^File: EXAMPLE1.DOG$' "$stage/self-test-archive.txt" ||
  fail "self-test of the archive: $(cat "$stage/self-test-archive.txt")"
grep -q '^Dialogue files in EXAMPLE.1c: EXAMPLE1.DOG$' "$stage/self-test-archive.err" ||
  fail "self-test of the archive chose: $(cat "$stage/self-test-archive.err")"
for entry in DOG/EXAMPLE1.DOG DOG/EXAMPLE.1c Backup smf Pics links.ini; do
  [ -e "$home/data/Pemo/$entry" ] || fail "the user's folder has no $entry"
done
cmp -s "$home/data/Pemo/links.ini" "$usr/share/pemo/links.ini" || fail "links.ini not copied"
[ ! -e "$home/config" ] || fail "the self-test wrote settings"
[ "$(ls "$usr/bin" | tr '\n' ' ')" = "pemo pemo-batch " ] || fail "written beside the program"
echo "installed tree checked"
