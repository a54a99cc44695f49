#!/usr/bin/env bash
# Runs the window program `quindra` with the arguments of one case folder,
# as tests/cli/run_case.sh runs quindra-calc: status, standard output and
# standard error compared byte for byte. The program gets a home of its own
# (no language chosen yet: it speaks Italian, its usage English), the
# off-screen platform, and at most 30 seconds: a window that opens where
# none should is a failure, not a wait.
#   run_program_case.sh QUINDRA RUN_CASE CASE_FOLDER
set -u
quindra=$1
run_case=$2
case_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/.config" && mkdir -m 0700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
printf '#!/bin/sh\nexec timeout 30 "%s" "$@"\n' "$quindra" >"$work/quindra"
chmod +x "$work/quindra"
bash "$run_case" "$work/quindra" "$case_dir"
status=$?
[ -z "$(ls -A "$work/home/.config")" ] || { echo "files made in the configuration folder:"; find "$work/home/.config"; status=1; }
exit $status
