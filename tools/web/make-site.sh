#!/usr/bin/env bash
# Assembles the browser game's static site in OUT: the page (platform/backend/web/site), the game's
# wasm and js, the assets, the asset index, font table and icons (web_manifest), and a service
# worker that caches every file of the site for offline play.
#
#   make-site.sh GAME_DIR WEB_MANIFEST ASSETS_DIR OUT
#     GAME_DIR      where crayon-meadow.js and .wasm were built (build/web/app)
#     WEB_MANIFEST  the native tool (build/dev/tools/web/web_manifest)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
game="$1" tool="$2" assets="$3" out="$4"
page="$root/platform/backend/web/site"

mkdir -p "$out"
rm -rf "$out/assets" "$out/icons"
cp "$page"/index.html "$page"/*.js "$page"/manifest.webmanifest "$out/"
cp "$game/crayon-meadow.js" "$game/crayon-meadow.wasm" "$out/"
# The built assets without the generator's bookkeeping (its stamps and lock).
mkdir -p "$out/assets"
(cd "$assets" && find . -type f ! -path '*/.*' -print0 | tar --null -cf - -T -) | (cd "$out/assets" && tar -xf -)
"$tool" "$assets" "$out" >/dev/null

# The worker's list is every file but itself; its cache is named after their contents.
files="$(cd "$out" && find . -type f ! -name sw.js ! -name '*.gz' | sed 's|^\./||' | LC_ALL=C sort)"
version="$(cd "$out" && echo "$files" | tr '\n' '\0' | xargs -0 sha256sum | sha256sum | cut -c1-16)"
list="$(printf '%s\n' "./" $files | node -e 'let s="";process.stdin.on("data",d=>s+=d).on("end",()=>console.log(JSON.stringify(s.trim().split("\n"))))')"
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$list|" "$page/sw.js.in" >"$out/sw.js"
rm -f "$out/sw.js.in"
