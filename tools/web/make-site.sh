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
rm -rf "$out/assets"
cp "$page"/index.html "$page"/*.js "$page"/manifest.webmanifest "$out/"
cp "$game/crayon-meadow.js" "$game/crayon-meadow.wasm" "$out/"
# The built assets without the generator's bookkeeping (its stamps and lock).
mkdir -p "$out/assets"
(cd "$assets" && find . -type f ! -path '*/.*' -print0 | tar --null -cf - -T -) | (cd "$out/assets" && tar -xf -)
# The index and font table take a while to measure: only again when the tool or an asset changed.
if [[ ! -f "$out/font-metrics.bin" || "$tool" -nt "$out/font-metrics.bin" ||
      -n "$(find "$assets" -type f ! -path '*/.*' -newer "$out/font-metrics.bin" -print -quit)" ]]; then
    rm -f "$out/font-metrics.bin"
    "$tool" "$assets" "$out" >/dev/null
fi

# The worker's list is every file but itself; its cache is named after their contents.
(cd "$out" && find . -type f ! -name sw.js -print0 | LC_ALL=C sort -z | xargs -0 sha256sum) |
    node -e '
        const fs = require("fs");
        const [template, target] = process.argv.slice(1);
        let listing = "";
        process.stdin.on("data", (d) => (listing += d)).on("end", () => {
            const lines = listing.trim().split("\n");
            const files = lines.map((l) => l.slice(l.indexOf("  ") + 2).replace(/^\.\//, ""));
            const version = require("crypto").createHash("sha256").update(listing).digest("hex").slice(0, 16);
            const worker = fs.readFileSync(template, "utf8")
                .replace("@VERSION@", version).replace("@FILES@", () => JSON.stringify(["./", ...files]));
            fs.writeFileSync(target, worker);
        });' "$page/sw.js.in" "$out/sw.js"
