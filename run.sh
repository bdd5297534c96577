#!/usr/bin/env bash
# Installs what Girderix needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup/build.sh
exec build/girderix "$@"
