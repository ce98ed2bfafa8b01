#!/usr/bin/env bash
# The game and the runtime reach the engine and the SDK stand-ins only through platform/.
set -u
src=$1
bad=$(grep -rnE '#include\s+"(engine|sdk|app)/' "$src/game" "$src/monetization" 2>/dev/null)
if [ -n "$bad" ]; then
  echo "game/ or monetization/ includes an implementation header:"
  echo "$bad"
  exit 1
fi
echo "layering ok"
