#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Glimmerdeck team <team@quillfen.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that building, running and testing Glimmerdeck need.
# Only missing packages are installed; apt-get update runs at most once.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libpango1.0-dev libcairo2-dev libarchive-dev
  libvorbis-dev libogg-dev zlib1g-dev libjpeg62-turbo-dev libpng-dev libfontconfig-dev libx11-dev
  # the player's own photos: gdk-pixbuf (JPEG, PNG, GIF, BMP, TIFF) and the loaders
  # Debian 12 has for WebP, HEIF/HEIC and AVIF
  libgdk-pixbuf-2.0-dev webp-pixbuf-loader heif-gdk-pixbuf libavif-gdk-pixbuf
  # tests, benchmarks, fuzzing, the format check
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev clang-format-14
  # djpeg, the photo benchmark's baseline
  libjpeg-turbo-progs
  # fonts the game and the art generator draw with
  fontconfig fonts-lato fonts-noto-color-emoji fonts-dejavu-core fonts-noto-cjk fonts-noto-core
  # running under X as a person would, in the end-to-end tests
  xvfb xauth openbox xdotool libxtst6 x11-utils wmctrl imagemagick
  libgl1-mesa-dri libglx-mesa0 sox zip
  # checking the install and the Debian package
  desktop-file-utils appstream lintian man-db dpkg-dev file reuse python3-debian
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
