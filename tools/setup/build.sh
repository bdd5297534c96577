#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures and builds
# a Release build in build/. Shared by run.sh and test.sh. GIRDERIX_WERROR=ON in the environment
# (as CI sets it) makes any compiler warning fail the build.
set -euo pipefail
cd "$(dirname "$0")/../.."

packages=(g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-speech-dev qt6-declarative-dev
  qt6-speech-speechd-plugin qt6-speech-flite-plugin
  libsqlcipher-dev libgtest-dev libgmock-dev libbenchmark-dev poppler-utils
  fonts-dejavu-core fonts-dejavu-extra)
tools/setup/install_packages.sh "${packages[@]}"

werror=()
[ -n "${GIRDERIX_WERROR:-}" ] && werror=("-DGIRDERIX_WERROR=$GIRDERIX_WERROR")
if [ ! -f build/build.ninja ] || [ ${#werror[@]} -gt 0 ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${werror[@]}"
fi
cmake --build build --parallel
