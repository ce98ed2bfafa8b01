#!/usr/bin/env bash
# Prints the browser's goal lines from what the browser test measured (build/web/measured.json)
# and what the build packed (build/web/size.json), running that test first when they are
# missing. "goal NAME RATIO TARGET", as ./bench prints the others:
#   web_first_frame_vs_1s       first frame after load, served locally, against 1 s
#   web_play_frame_vs_native    the frames of "01 puppy" being played in Chromium against the
#                               same frames headless natively (ms per frame)
#   web_download_vs_8mb         the page's gzip-compressed download against 8 MB
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/web/measured.json ] || [ ! -f build/web/size.json ]; then
  scripts/web-test.sh >&2 || true
fi
python3 - <<'PY'
import json
def read(path):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}
m, s = read("build/web/measured.json"), read("build/web/size.json")
def goal(name, value, target):
    print(f"goal {name} {value:.2f} {target}" if value is not None else f"goal {name} n/a {target} (not measured)")
first = m.get("firstFrameMs")
goal("web_first_frame_vs_1s", first / 1000 if first is not None else None, "<=1")
web, native = m.get("webMsPerFrame"), m.get("nativeMsPerFrame")
goal("web_play_frame_vs_native", web / native if web and native else None, "<=3")
goal("web_download_vs_8mb", s["gzip"] / 8e6 if "gzip" in s else None, "<=1")
if m or s:
    print(f"web: first frame {first:.0f} ms; {web:.2f} ms a frame in Chromium, {native:.2f} natively; "
          f"download {s.get('gzip', 0) / 1e6:.2f} MB gzip ({s.get('raw', 0) / 1e6:.2f} MB raw, {s.get('levels', 0)} levels)"
          if first and web and native else "web: some figures are missing")
PY
