#!/usr/bin/env bash
# Runs quindra-calc with the arguments of one case folder and compares its
# exit status, standard output and standard error byte for byte.
#   run_case.sh PROGRAM CASE_FOLDER
# The folder holds: args (one argument a line; an empty line is an empty
# argument), status, stdout, stderr.
set -u
program=$1
case_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t args <"$case_dir/args"
"$program" "${args[@]}" >"$work/stdout" 2>"$work/stderr"
status=$?

failed=0
expected_status=$(cat "$case_dir/status")
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
for stream in stdout stderr; do
  if ! cmp -s "$case_dir/$stream" "$work/$stream"; then
    echo "$stream differs (expected, then got):"
    diff "$case_dir/$stream" "$work/$stream"
    failed=1
  fi
done
exit $failed
