#!/usr/bin/env bash
# Builds the Debian package (CPack) from the program's build folder (build/,
# configured as scripts/run.sh does when it is not there yet), and checks what the package holds and
# needs with dpkg-deb: the program folder, the bin link, the desktop entry,
# the icons, the sample files and the reference database, and dependencies
# on the libraries the program links. Prints the package's path last.
#
# Usage: scripts/package.sh [build folder]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
# dpkg-shlibdeps (dpkg-dev) finds the package dependencies; fakeroot gives
# the files root as owner.
bash scripts/install-deps.sh
bash scripts/install-deps.sh dpkg-dev fakeroot
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -G Ninja -DLUMSET_BUILD_TESTS=OFF -DLUMSET_BUILD_BENCH=OFF >/dev/null
fi
# Everything the install rules install.
cmake --build "$build" --target lumset
rm -f "$build"/lumset_*.deb
(cd "$build" && fakeroot cpack -G DEB >/dev/null)
debs=("$build"/lumset_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || { echo "package: no .deb in $build" >&2; exit 1; }

failed=0
fail() { echo "package: $*" >&2; failed=1; }

contents="$(dpkg-deb -c "$deb")"
program=./usr/lib/lumset
for path in "$program/lumset" "$program/Data/vodb.db" "$program/control/config.txt" \
            "$program/control/items_control.txt" "$program/tables/servers.txt" \
            "$program/tables/skills.txt" "$program/tables/items.txt" "$program/tables/maps.txt" \
            ./usr/share/applications/lumset.desktop; do
    grep -q " $path\$" <<<"$contents" || fail "missing $path"
done
for side in 16 32 48 128; do
    icon="./usr/share/icons/hicolor/${side}x${side}/apps/lumset.png"
    grep -q " $icon\$" <<<"$contents" || fail "missing $icon"
done
grep -q " ./usr/bin/lumset -> ../lib/lumset/lumset\$" <<<"$contents" ||
    fail "no link ./usr/bin/lumset -> ../lib/lumset/lumset"
# Everything below /usr, owned by root.
awk '$6 !~ /^\.\/(usr(\/|$))?$/ && $6 !~ /^\.\/usr\// { print "outside /usr: " $6; bad=1 }
     $2 != "root/root" { print "not root/root: " $6; bad=1 }
     END { exit bad }' <<<"$contents" >&2 || fail "files outside /usr or not owned by root"

info="$(dpkg-deb -I "$deb")"
depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
for lib in libqt6widgets6 libqt6openglwidgets6 libqt6gui6 libqt6core6 libsqlite3-0 libglu1-mesa \
           libopengl0 libc6; do
    grep -Eq "(^|, )$lib( |,|\$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
grep -q "^ Package: lumset$" <<<"$info" || fail "not named lumset"

if [ $failed -ne 0 ]; then
    echo "$info" >&2
    echo "$contents" >&2
    exit 1
fi
echo "package: contents and dependencies as expected"
echo "$deb"
