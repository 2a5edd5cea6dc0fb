#!/usr/bin/env bash
# make bench: builds the 64-bit module, layoutsim and the benchmark with
# optimisation (preset "bench") and runs the benchmark under Wine, with a
# slow file server mounted for its slow-storage table when this machine has
# FUSE, whose own time for lookups at once is printed first.  The table goes
# to the console, the same figures to build/bench/results.json.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench -- -j"$(nproc)"
source scripts/wine-env.sh
wine_start_server
mkdir -p build/bench

# Every lookup on the slow server answers after this many milliseconds.
lookup_delay=20
slow=()
if [ -e /dev/fuse ]; then
  server=$(mktemp -d "$PWD/build/bench/slow-server.XXXXXX")
  mkdir -p "$server/backing" "$server/mount"
  touch "$server/backing/mounted"
  build/bench-build/build-machine/slow_fs "$server/backing" "$server/mount" "$lookup_delay" 3600 \
    "$server/lookups" >"$server/slow_fs.log" 2>&1 </dev/null &
  # Lets the lookups held in the silent folder answer, unmounts, and removes it all.
  stop_server() {
    touch "$server/lookups.release"
    fusermount3 -u -z "$server/mount" 2>/dev/null || true
    wait
    rm -rf "$server"
  }
  trap stop_server EXIT
  for _ in $(seq 200); do [ -e "$server/mount/mounted" ] && break; sleep 0.05; done
  if [ -e "$server/mount/mounted" ]; then
    slow=("Z:${server//\//\\}\\backing" "Z:${server//\//\\}\\mount" "Z:${server//\//\\}\\lookups"
          "$lookup_delay")
    # What the server itself takes: a stat of each of 100 or 1,000 names at
    # once, from as many threads, on names it has not met and then again.
    for count in 100 1000; do
      mkdir "$server/backing/lookups-$count"
      (cd "$server/backing/lookups-$count" && seq "$count" | xargs touch)
      for round in "names not met" "again"; do
        echo "bench: slow server, $round: $(build/bench-build/build-machine/parallel_lookups \
          "$server/mount/lookups-$count" "$count")"
      done
    done
  else
    echo "bench: the slow file server did not mount; no slow-storage table" >&2
    cat "$server/slow_fs.log" >&2
  fi
else
  echo "bench: this machine has no FUSE device (/dev/fuse); no slow-storage table" >&2
fi

"$WINE" build/bench-build/dirvane_bench.exe "Z:$PWD/build/bench/results.json" "${slow[@]}"
echo "bench: figures in build/bench/results.json"
