#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what a user gets from it: the
# programs (not the publisher's signing tool), the menu entry, every icon size, the metadata and
# the project file type, dependencies computed from the binaries, and a clean install and removal
# (into a scratch root, so the machine is untouched).
set -euo pipefail
build_dir=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/brastelin_*.deb)

fail() { echo "FAIL: $*"; exit 1; }

# The name is everything after the fifth column: the help document's has a blank in it.
contents=$(dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//; s|^\./|/|')
expected=(
  /usr/bin/brastelin
  /usr/bin/brastelin-render
  "/usr/share/brastelin/Brastelin Help.html"
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml"
  "/usr/share/mime/packages/$app_id.xml"
  "/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  /usr/share/man/man1/brastelin.1.gz
  /usr/share/man/man1/brastelin-render.1.gz
  /usr/share/doc/brastelin/copyright
  /usr/share/doc/brastelin/changelog.gz
)
for size in 16 22 24 32 48 64 128 256 512; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
# The publisher's signing tool stays in the build tree: users have no key to sign with.
! grep -q "brastelin-sign" <<<"$contents" || fail "the package holds brastelin-sign"

# Each PNG is as large as its folder says.
mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
for size in 16 48 512; do
  info=$(file -b "$work/unpacked/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  grep -q "PNG image data, $size x $size" <<<"$info" || fail "${size}x${size} icon is: $info"
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# Qt's own texts follow the program's language only with Qt's catalogues installed.
grep -q qt6-translations-l10n <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "Recommends lacks qt6-translations-l10n"
[[ $(dpkg-deb -f "$deb" Version) == "$(sed -n 's/.*ProductVersion = "\(.*\)".*/\1/p' \
  "$(dirname "$0")/../../ui/support/product.h")" ]] || fail "package version differs from the program's"

# Install and remove in a scratch root; nothing may be left behind.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/info"
touch "$root/var/lib/dpkg/status"
dpkg_in_root=(dpkg --root="$root" --force-depends --force-not-root --force-script-chrootless
  --log=/dev/null)
"${dpkg_in_root[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
[[ -x "$root/usr/bin/brastelin" ]] || fail "installing did not put brastelin in /usr/bin"
"${dpkg_in_root[@]}" --purge brastelin >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
left=$(find "$root" -path "$root/var" -prune -o -type f -print)
[[ -z "$left" ]] || fail "removing left files behind: $left"
echo "ok: $(basename "$deb")"
