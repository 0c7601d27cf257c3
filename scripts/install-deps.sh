#!/usr/bin/env bash
# Installs the Debian 12 packages the editor needs to build, run and test
# (acl and attr: the tests set an ACL and an extended attribute on a file),
# or the packages named as arguments (scripts/install-deps.sh pkg...).
# Skips the install when everything is already there.
set -euo pipefail

PKGS=(qt6-base-dev libqt6opengl6-dev libqt6sql6-sqlite cmake ninja-build g++
      libsqlite3-dev sqlite3 xvfb xauth libgl1-mesa-dri libgl-dev
      libglu1-mesa-dev fonts-dejavu-core qt6-translations-l10n acl attr)
if [ $# -gt 0 ]; then PKGS=("$@"); fi

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
