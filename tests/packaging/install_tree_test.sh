#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree a desktop reads.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > /dev/null

for f in bin/lbtrough share/applications/lbtrough.desktop share/mime/packages/lbtrough.xml \
  share/man/man1/lbtrough.1 share/icons/hicolor/64x64/apps/lbtrough.png \
  share/icons/hicolor/128x128/apps/lbtrough.png share/icons/hicolor/256x256/apps/lbtrough.png \
  share/doc/lbtrough/README.md; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/lbtrough" ] || fail "bin/lbtrough is not executable"

# Nothing of the build's tools, tests or benchmarks goes with it.
module='^./lib/python3\.[0-9]*/\(dist\|site\)-packages/lbtrough\.cpython-[^/]*\.so$'
extra=$(cd "$prefix" && find . -type f |
  grep -v -e '^./bin/lbtrough$' -e '^./share/' -e "$module" || true)
[ -z "$extra" ] || fail "unexpected files installed: $extra"

# The Python module, when the build made one: in the interpreter's folder for the prefix, and
# for /usr where Debian's python3 takes the distribution's modules from.
if compgen -G "$build/python/lbtrough.cpython-*.so" > /dev/null; then
  (cd "$prefix" && find . -type f | grep -q "$module") || fail "the Python module is not installed"
  staged=$(mktemp -d)
  DESTDIR=$staged cmake --install "$build" --prefix /usr > /dev/null
  compgen -G "$staged/usr/lib/python3/dist-packages/lbtrough.cpython-*.so" > /dev/null ||
    { rm -rf "$staged"; fail "the Python module is not in lib/python3/dist-packages for /usr"; }
  rm -rf "$staged"
fi

"$prefix/bin/lbtrough" --version | grep -q '^lbtrough [0-9]' || fail "--version"

desktop-file-validate "$prefix/share/applications/lbtrough.desktop" || fail "desktop entry"
grep -q '^Exec=lbtrough %F$' "$prefix/share/applications/lbtrough.desktop" || fail "Exec line"

# The record types, by extension in either case; isotherms are left to the disc-image type.
mime=$prefix/share/mime/packages/lbtrough.xml
for glob in '*.dps' '*.p_t' '*.hys'; do
  grep -qF "pattern=\"$glob\"" "$mime" || fail "no glob $glob"
done
grep -qi 'pattern="\*\.iso"' "$mime" && fail "claims .iso"
if command -v update-mime-database > /dev/null; then
  update-mime-database "$prefix/share/mime" || fail "update-mime-database"
  grep -q 'application/x-lbtrough-deposition' "$prefix/share/mime/globs2" || fail "globs"
fi

warnings=$(man --warnings -E UTF-8 -l "$prefix/share/man/man1/lbtrough.1" 2>&1 > /dev/null)
[ -z "$warnings" ] || fail "man page warnings: $warnings"

file "$prefix/share/icons/hicolor/64x64/apps/lbtrough.png" | grep -q '64 x 64' || fail "icon size"
echo "install tree ok"
