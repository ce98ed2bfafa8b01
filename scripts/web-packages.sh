#!/usr/bin/env bash
# What the browser build and its test need from Debian's archive, installed when missing:
# the compiler, the tools to unpack source packages, the packer's picture and sound shrinkers,
# Chromium, and Node with npm.
set -euo pipefail
missing=()
dpkg-query -W -f='${Status}' emscripten 2>/dev/null | grep -q "install ok installed" || missing+=(emscripten)
command -v dpkg-source >/dev/null || missing+=(dpkg-dev)
command -v chromium >/dev/null || missing+=(chromium)
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
command -v pngquant >/dev/null || missing+=(pngquant)
command -v sox >/dev/null || missing+=(sox)
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
