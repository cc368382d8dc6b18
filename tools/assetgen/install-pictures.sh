#!/bin/sh
# Installs the pinned Noto Emoji icon set (npm package @iconify-json/noto) next to this script,
# unless it is already there. The project's setup calls this; so does the assets build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ -f "$here/node_modules/@iconify-json/noto/icons.json" ]; then
  exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "install-pictures.sh: npm is missing; install Debian's npm (apt-get install npm)" >&2
  exit 1
fi
cd "$here"
npm ci --no-audit --no-fund
