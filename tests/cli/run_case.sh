#!/usr/bin/env bash
# Runs quindra-calc with the arguments of one case folder, in a fresh working
# folder, and compares its exit status, standard output, standard error and
# the files it leaves byte for byte.
#   run_case.sh PROGRAM CASE_FOLDER [VERSION]
# Where the program writes its version, the expected streams say @VERSION@:
# VERSION, the project's, stands there when given.
# The case folder holds: args (one argument a line; an empty line is an empty
# argument), status, stdout, stderr, and optionally stdin (what the program
# reads), input/ (files copied into the working folder first) and output/
# (files the working folder must hold afterwards; no other file may appear).
set -u
program=$1
case_dir=$2
version=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/cwd"
[ -d "$case_dir/input" ] && cp -p "$case_dir/input/." "$work/cwd/" -R

mapfile -t args <"$case_dir/args"
stdin=/dev/null
[ -f "$case_dir/stdin" ] && stdin=$case_dir/stdin
(cd "$work/cwd" && "$program" "${args[@]}") <"$stdin" >"$work/stdout" 2>"$work/stderr"
status=$?

failed=0
expected_status=$(cat "$case_dir/status")
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
for stream in stdout stderr; do
  if [ -n "$version" ]; then
    sed "s/@VERSION@/$version/g" "$case_dir/$stream" >"$work/expected-$stream"
  else
    cp "$case_dir/$stream" "$work/expected-$stream"
  fi
  if ! cmp -s "$work/expected-$stream" "$work/$stream"; then
    echo "$stream differs (expected, then got):"
    diff "$work/expected-$stream" "$work/$stream"
    failed=1
  fi
done

expected_files=$( { [ -d "$case_dir/input" ] && (cd "$case_dir/input" && find . -type f);
                    [ -d "$case_dir/output" ] && (cd "$case_dir/output" && find . -type f); } | sort -u)
actual_files=$(cd "$work/cwd" && find . -type f | sort)
if [ "$expected_files" != "$actual_files" ]; then
  echo "files left in the working folder differ (expected, then got):"
  diff <(echo "$expected_files") <(echo "$actual_files")
  failed=1
fi
if [ -d "$case_dir/output" ]; then
  while IFS= read -r f; do
    if ! cmp "$case_dir/output/$f" "$work/cwd/$f"; then
      echo "file $f differs"
      failed=1
    fi
  done < <(cd "$case_dir/output" && find . -type f)
fi
exit $failed
