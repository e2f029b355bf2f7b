#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the system on the bundled sample
# programs through the root program.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh --for-running build
exec bash scripts/run-samples.sh build "$@"
