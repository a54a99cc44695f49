#!/usr/bin/env bash
# quindra-calc's output where it can go wrong: a standard output or error
# that cannot be written ends with status 1, and every --json report is valid
# UTF-8 JSON (checked with a strict decoder), refused runs included.
#   output_test.sh QUINDRA_CALC
set -u
calc=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
passed=0
failed=0
check() { # what, then a command that must succeed
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else
        echo "FAIL: $what"
        failed=$((failed + 1))
    fi
}

# A strict JSON decoder: bytes that are not UTF-8 fail it, and so does any
# report without its members.
json_ok() { # file, then the members it must hold
    python3 - "$@" <<'PY'
import json, sys
data = open(sys.argv[1], 'rb').read()
def no_such_number(name):  # NaN and Infinity, which JSON has not got
    raise ValueError(name)
report = json.loads(data.decode('utf-8', errors='strict'), parse_constant=no_such_number)
assert data.endswith(b'\n') and data.count(b'\n') == 1, 'one line'
for member in sys.argv[2:]:
    assert member in report, member
PY
}

status_of() { "$@" >out 2>err </dev/null; echo $?; }

check "a full standard output ends with status 1" \
    test "$(status_of sh -c "\"$calc\" --guide WR90 10 16 >/dev/full")" -eq 1
"$calc" --guide WR90 10 16 >/dev/full 2>err
check "and says why on standard error" grep -q "cannot write the output" err
check "--help to a full output too" test "$(status_of sh -c "\"$calc\" --help >/dev/full")" -eq 1
check "a full standard error (the notices) ends with status 1" \
    test "$(status_of sh -c "\"$calc\" --guide WR650 1.7 2 2>/dev/full")" -eq 1

"$calc" --json $'10\xff' 22.86 10.16 $'16\xe8' >out.json 2>/dev/null
check "invalid UTF-8 in the arguments still gives valid JSON" json_ok out.json version input result notices
check "with U+FFFD in their place" grep -q $'"10\xef\xbf\xbd"' out.json

"$calc" --json --file missing.dat >out.json 2>err
status=$?
check "a refused --json --file reports status 1" test "$status" -eq 1
check "and prints its JSON with no result and the message" json_ok out.json version input result message notices
check "naming the file" grep -q '"message":"Il file missing.dat non esiste"' out.json
"$calc" --json --file $'a\xe8.dat' >out.json 2>err
check "a path that is not UTF-8 is refused with valid JSON" json_ok out.json message
"$calc" --json 0 22.86 10.16 16 >out.json 2>/dev/null
check "a refused calculation prints its JSON" json_ok out.json version input result message notices

# Millimetres that are no number are refused as --step refuses them (status
# 2, the usage), never read as 0 or run into an infinity.
for value in nan inf -inf abc 1e400 0.2mm "" ,; do
    check "--tolerance '$value' is a usage error" \
        test "$(status_of "$calc" --json --tolerance "$value" --guide WR90 10 8)" -eq 2 -a ! -s out
    check "that names --tolerance" grep -q -- "^quindra-calc: --tolerance takes millimetres, 0 or more$" err
    check "--screw-depth '$value' is a usage error" \
        test "$(status_of "$calc" --simulate run --feed probe --no-run --screw-depth "$value" --guide WR90 10 4)" -eq 2
    check "that names --screw-depth" grep -q -- "^quindra-calc: --screw-depth takes millimetres, 0 or more$" err
done
check "--screw-depth wrote no model" test ! -e run
# A drilling error is under half the slot spacing (9.93884486149042 mm for
# WR90 at 10 GHz): one that large is refused, status 1, and prints no JSON.
for value in 9.93884486149042 10 1e306; do
    check "--tolerance $value is refused" \
        test "$(status_of "$calc" --json --tolerance "$value" --guide WR90 10 8)" -eq 1 -a ! -s out
    check "saying how large it may be" grep -q "a meno di metà della spaziatura delle fessure (9.93884486149042 mm)" err
done
# --help lists every option that the usage lines name, each in its Options list.
"$calc" --help >help.txt
options_listed() {
    local missing=0
    for option in $(sed -n '/^Usage:/,/^DESIGN/p' help.txt | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        sed -n '/^Options:/,/^Exit status/p' help.txt | grep -q -- "^  .*$option\b" ||
            { echo "  $option is not in Options"; missing=1; }
    done
    return $missing
}
check "--help lists every option of its usage lines" options_listed

# A plain run loads Qt Core alone; --template runs the drawing helper beside
# it, and without one says so, status 1, and writes nothing.
check "quindra-calc links no drawing library" \
    sh -c "! ldd \"$calc\" | grep -q -E 'libQt6(Gui|Svg|PrintSupport|Widgets)'"
check "--template through the helper" \
    test "$(status_of "$calc" --template "$work/dima.svg" --guide WR90 10 16)" -eq 0 -a -s "$work/dima.svg"
mkdir "$work/alone"
cp "$calc" "$work/alone/quindra-calc"
check "--template without its helper ends with status 1" \
    test "$(status_of "$work/alone/quindra-calc" --template "$work/alone.pdf" --guide WR90 10 16)" -eq 1
check "and says which helper is missing" grep -q "needs the drawing helper quindra-calc-template" err
check "and writes no file" test ! -e "$work/alone.pdf"
check "while a plain run goes on without it" \
    test "$(status_of "$work/alone/quindra-calc" --guide WR90 10 16)" -eq 0

echo "quindra-calc output: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
