#!/usr/bin/env bash
# Builds the release build and starts the app in a window. Arguments go to the app.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sansu4  # only the app: scripts/test.sh builds the tests
exec build/release/app/sansu4 "$@"
