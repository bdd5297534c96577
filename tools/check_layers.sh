#!/usr/bin/env bash
# Checks the include rule between the folders of src/ (docs/ARCHITECTURE.md): a folder includes
# only its own headers and those of the folders below it. Every include that breaks the rule is
# printed with its file and line, and the script then fails; CI runs it before the build.
#   tools/check_layers.sh [source folder, default src]
set -euo pipefail
cd "$(dirname "$0")/.."
src=${1:-src}

# The folders of the pages. They sit on pagekit, shapedata and platform, and may use each other's
# tables and fillers (Find shows View All's tables), never the main window.
pages="browse find viewall beamload connection weight calculator"

# What a file of `folder` may include, as folder names; "*" is any folder.
allowed() {
  case $1 in
    platform) echo "platform" ;;
    shapedata) echo "shapedata platform" ;;
    pagekit) echo "pagekit shapedata platform" ;;
    shell) echo "shell $pages pagekit shapedata platform" ;;
    app) echo "*" ;;
    *) if [[ " $pages " == *" $1 "* ]]; then echo "$pages pagekit shapedata platform"; fi ;;
  esac
}

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

while IFS= read -r file; do
  rel=${file#"$src"/}
  folder=${rel%%/*}
  rules=$(allowed "$folder")
  if [ -z "$rules" ]; then
    fail "$file: folder src/$folder has no place in the layers; give it one in tools/check_layers.sh and docs/ARCHITECTURE.md"
    continue
  fi
  dir=$(dirname "$rel")
  while IFS=: read -r line include; do
    # The included file, as a path below src/, found as the compiler finds it: beside the
    # including file first, then from src/. Generated files (.moc) and system headers are not ours.
    if [ -e "$src/$dir/$include" ]; then
      path=$(realpath -m --relative-to="$src" "$src/$dir/$include")
    elif [ -e "$src/$include" ]; then
      path=$(realpath -m --relative-to="$src" "$src/$include")
    else
      continue
    fi
    target=${path%%/*}
    if [ "$rules" != "*" ] && [[ " $rules " != *" $target "* ]]; then
      fail "$file:$line: includes \"$include\", a header of src/$target; src/$folder may include only: $rules"
    fi
    # The calculator's engine is built without widgets: it never includes its windows.
    if [[ $rel == calculator/engine/* && $path == calculator/windows/* ]]; then
      fail "$file:$line: includes \"$include\"; the calculator's engine may not include its windows"
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" \
    | sed 's/^\([0-9]*\):[^"]*"\([^"]*\)".*/\1:\2/' || true)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

if [ "$failures" -gt 0 ]; then
  echo "check_layers: $failures place(s) break the layer rule of docs/ARCHITECTURE.md" >&2
  exit 1
fi
echo "check_layers: every include of $src/ follows the layer rule"
