#!/usr/bin/env bash
# Installs what Girderix needs, builds it and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
