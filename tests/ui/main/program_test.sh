#!/usr/bin/env bash
# The programs as they ship, started as a user starts them.
#   program_test.sh fifo QUINDRA
#     ~/.config/quindra/lingua is a pipe: the window still comes up (its
#     start makes the configuration file, which the test waits for).
#   program_test.sh nohome QUINDRA QUINDRA_CALC
#     HOME unset: neither program writes anything into the root folder,
#     which Qt would take for the home; the window says there is no home
#     folder. Needs root (only root could write there); 77 (skipped)
#     otherwise, or when /.config exists already.
set -u
mode=$1
quindra=$2
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# Waits (at most a minute, in tenths of a second) until the command succeeds.
await() {
  for _ in $(seq 600); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || { "$@"; return; }
    sleep 0.1
  done
  return 1
}

case $mode in
fifo)
  mkdir -p "$work/home/.config/quindra"
  mkfifo "$work/home/.config/quindra/lingua"
  HOME=$work/home XDG_CONFIG_HOME=$work/home/.config "$quindra" >"$work/out" 2>"$work/err" &
  pid=$!
  await test -f "$work/home/.config/Quindra.sys" ||
    fail "the window did not start with a pipe as the language setting; it said: $(cat "$work/err")"
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/err")"
  [ -p "$work/home/.config/quindra/lingua" ] || fail "the pipe was replaced"
  echo "PASS: the window starts with a pipe as the language setting"
  ;;
nohome)
  calc=$3
  [ "$(id -u)" -eq 0 ] || skip "only root can write into the root folder, where Qt puts a missing home"
  [ -e /.config ] && skip "/.config exists already: what a run made there could not be told apart"
  before=$(ls -A /)
  made_in_root() {
    if [ -e /.config ]; then
      find /.config
      rm -f /.config/Quindra.sys /.config/quindra/lingua
      rmdir /.config/quindra /.config 2>/dev/null
      return 0
    fi
    [ "$(ls -A /)" != "$before" ]
  }
  mkdir "$work/cwd"
  cd "$work/cwd" || exit 1
  run_calc() {
    env -u HOME -u XDG_CONFIG_HOME "$calc" "$@" >"$work/calc.out" 2>"$work/calc.err" </dev/null ||
      fail "quindra-calc $*: status $?: $(cat "$work/calc.err")"
  }
  run_calc --guide WR90 10 16
  run_calc --json --lang de --guide WR90 10 16
  run_calc --template drawing.pdf --guide WR90 10 16
  run_calc --save design.dat --guide WR90 10 16
  printf -- '--guide WR90 10 16\n' | env -u HOME -u XDG_CONFIG_HOME "$calc" --batch >/dev/null ||
    fail "quindra-calc --batch"
  made_in_root && fail "quindra-calc wrote into the root folder: $(ls -A /)"

  env -u HOME -u XDG_CONFIG_HOME "$quindra" >"$work/out" 2>"$work/err" &
  pid=$!
  # The line comes once the window has made its start.
  await grep -q "Nessuna cartella home" "$work/err" ||
    { made_in_root; fail "the window did not say that there is no home folder; it said: $(cat "$work/err")"; }
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/err")"
  made_in_root && fail "the window wrote into the root folder"
  cmp -s <(ls -A "$work/cwd" | sort) <(printf 'design.dat\ndrawing.pdf\n') ||
    fail "files other than the ones asked for: $(ls -A "$work/cwd")"
  echo "PASS: without a home folder nothing is written into the root folder"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
