#!/usr/bin/env bash
# --batch starts as many row threads as CPUs it may run on (taskset's
# affinity here), or as --threads says: the most threads the process ever
# had, sampled while it runs, is its rows' threads, the main thread and the
# writer.
#   batch_threads_test.sh QUINDRA_CALC
set -u
calc=$1
command -v taskset >/dev/null || { echo "SKIPPED: no taskset"; exit 77; }
[ "$(nproc --all)" -ge 4 ] || { echo "SKIPPED: fewer than 4 CPUs"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq 20000); do echo "10 22.86 10.16 16"; done >"$work/designs"
failed=0

most_threads() { # the CPUs to run on, then quindra-calc's options
  local cpus=$1
  shift
  taskset -c "$cpus" "$calc" --batch "$@" <"$work/designs" >"$work/rows" &
  local pid=$! most=0 now
  while [ -r "/proc/$pid/status" ]; do
    now=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
    [ -n "$now" ] && [ "$now" -gt "$most" ] && most=$now
  done
  wait "$pid" || { echo "FAIL: the batch on CPUs $cpus ended with status $?" >&2; most=-1; }
  [ "$(wc -l <"$work/rows")" -eq 20001 ] || { echo "FAIL: the batch on CPUs $cpus wrote $(wc -l <"$work/rows") lines" >&2; most=-1; }
  echo "$most"
}

check() { # what, the most threads seen, the fewest and most allowed
  if [ "$2" -lt "$3" ] || [ "$2" -gt "$4" ]; then
    echo "FAIL: $1: $2 threads at most, expected $3 to $4"
    failed=1
  else
    echo "ok: $1: $2 threads at most"
  fi
}

check "one CPU" "$(most_threads 3)" 1 3
check "four CPUs" "$(most_threads 0-3)" 3 6
check "four CPUs, --threads 2" "$(most_threads 0-3 --threads 2)" 2 4
exit $failed
