#!/usr/bin/env bash
# The layer check: reads every #include of the game's sources and fails, naming the file and the line,
# where a file includes a higher layer than its own, or the detail/ folder of another folder.
#
#   scripts/check-layers.sh [ROOT]     ROOT is the repository by default (the self-test passes a fixture)
#
# Layers, lowest first: engine, foundation, farm_map, puzzle, farm_actors, features, guidance, scenes,
# then app and tools side by side. A file may include its own layer and those below. The helpers in
# X/detail/ belong to folder X: only files under X include them. tests/ and bench/ include anything,
# and nothing else includes them.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Lowest first; folders joined by a comma share a rank.
order="engine foundation farm_map puzzle farm_actors features guidance scenes app,tools tests,bench"

folders=()
for folder in ${order//,/ }; do
  case $folder in tests | bench) continue ;; esac
  [ -d "$folder" ] && folders+=("$folder")
done
sources=$(mktemp)
trap 'rm -f "$sources"' EXIT
if [ ${#folders[@]} -gt 0 ]; then
  find "${folders[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.cpp' -o -name '*.cc' \) |
    LC_ALL=C sort >"$sources"
fi

# Every include of every file, judged in POSIX awk (Debian's mawk has no extensions).
awk -v list="$sources" -v order="$order" '
    BEGIN {
      while ((getline name <list) > 0) ARGV[ARGC++] = name
      files = ARGC - 1
      ranks = split(order, rank, " ")
      for (r = 1; r <= ranks; r++) {
        count = split(rank[r], names, ",")
        for (i = 1; i <= count; i++) rank_of[names[i]] = r
      }
      bad = 0
      includes = 0
    }

    # The path without "." and ".." parts, or "" where it climbs out of the tree.
    function tidy(path,   parts, kept, count, depth, i) {
      count = split(path, parts, "/")
      depth = 0
      for (i = 1; i <= count; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] != "..") kept[++depth] = parts[i]
        else if (depth-- == 0) return ""
      }
      path = kept[1]
      for (i = 2; i <= depth; i++) path = path "/" kept[i]
      return path
    }

    function top(path) {
      sub(/\/.*/, "", path)
      return path
    }

    function fail(message) {
      print file ":" line ": includes \"" target "\": " message > "/dev/stderr"
      bad++
    }

    /^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]*"|<[^>]*>)/ {
      file = FILENAME
      line = FNR
      match($0, /include[[:space:]]*("[^"]*"|<[^>]*>)/)
      target = substr($0, RSTART, RLENGTH)
      sub(/^include[[:space:]]*/, "", target)
      quoted = target ~ /^"/
      target = substr(target, 2, length(target) - 2)
      includes++

      # Our headers are named from the root ("engine/core/ref.h"). A quoted name that starts with no
      # top folder is looked for beside the including file first, as the compiler does.
      path = tidy(target)
      if (index(path, "/") == 0 || !(top(path) in rank_of)) {
        if (!quoted) next
        dir = file
        sub(/\/[^\/]*$/, "", dir)
        path = tidy(dir "/" target)
        if (!(top(path) in rank_of)) next
      }

      from = top(file)
      to = top(path)
      if (rank_of[to] > rank_of[from]) {
        fail(to " is a higher layer than " from)
        next
      }
      # The folder that owns the innermost detail/ on the path: only files under it may include it.
      if (match(path, /.*\/detail\//)) {
        owner = substr(path, 1, RLENGTH - length("/detail/"))
        if (index(file, owner "/") != 1) fail("the detail/ of " owner ", for that folder alone")
      }
    }

    END {
      if (bad > 0) {
        print "layer check: " bad " of " includes " includes break the layers" > "/dev/stderr"
        exit 1
      }
      print "layer check: ok, " includes " includes in " files " files"
    }' </dev/null
