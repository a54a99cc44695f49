#!/usr/bin/env bash
# The field solver's speed on this machine: the coarse 4-slot and the normal
# 16-slot WR90 models at 1, 2, 4 and 8 threads; the wall time of each run and
# the engine's own speed (the median of its progress lines, million cells a
# second), so that the default of 4 threads can be checked on another
# machine. Needs openEMS (apt install openems python3-openems).
#   solver_bench.sh QUINDRA_CALC [SLOTS:MESH ...]
set -u
program=$1
shift
runs=("$@")
[ ${#runs[@]} -eq 0 ] && runs=(4:coarse 16:normal)
if ! /usr/bin/python3 -c 'import openEMS' 2>/dev/null; then
  echo "solver_bench: openEMS is not installed: nothing measured"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-18s %8s %10s %12s\n' design threads "wall s" "MCells/s"
for run in "${runs[@]}"; do
  slots=${run%%:*}
  mesh=${run##*:}
  for threads in 1 2 4 8; do
    folder="$work/$slots-$mesh-$threads"
    start=$(date +%s.%N)
    "$program" --simulate "$folder" --mesh "$mesh" --threads "$threads" --guide WR90 10 "$slots" \
      >"$folder.out" 2>"$folder.err"
    end=$(date +%s.%N)
    speed=$(grep -o '[0-9.]* milioni di celle' "$folder.err" | cut -d' ' -f1 | sort -n |
            awk '{v[NR] = $1} END {print NR ? v[int((NR + 1) / 2)] : "-"}')
    printf '%-18s %8s %10.1f %12s\n' "WR90 $slots $mesh" "$threads" "$(echo "$end - $start" | bc)" "$speed"
  done
done
