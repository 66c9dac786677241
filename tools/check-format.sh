#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from the project format (.clang-format).
set -euo pipefail
cd "$(dirname "$0")/.."
off=$(git ls-files '*.cpp' '*.h' | while read -r f; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"
done)
if [ -n "$off" ]; then
    echo "These files are not in the project format (run clang-format -i on them):"
    echo "$off"
    exit 1
fi
echo "format: every C++ file is in the project format"
