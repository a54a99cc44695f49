#!/usr/bin/env bash
# Writes and reads design records where things go wrong, with quindra-calc,
# and compares what is on disk afterwards byte for byte: a full file system (a
# small tmpfs mounted here), a pipe, a character device, a socket, links that
# loop or lead nowhere, names that are not UTF-8, files with another owner,
# hard links, a sparse gigabyte, a writable file in a folder its user may not
# write, a link out of the folder, a file that holds no design, and a few
# hundred saves killed at random moments. Then the window's
# own cases on the full file system (folderpanel_test, filewindows_test).
#   record_faults_test.sh QUINDRA_CALC FOLDERPANEL_TEST
# Needs root (mount, mknod, chown, another user): exit 77, skipped, without it.
set -u
calc=$1
panel_test=$2
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: needs root to mount a file system, make a device and act as another user"
    exit 77
fi

work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
    mountpoint -q "$work/full" && umount "$work/full"
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}
bytes() { od -An -tx1 -v "$1" 2>/dev/null | tr -d ' \n'; }
# Runs quindra-calc, bounded in time; its status in $status, standard error in err.
run() {
    timeout 20 "$calc" "$@" >out 2>err </dev/null
    status=$?
}

# The two designs the saves alternate between, as the command writes them.
design_a=(--guide WR90 10 16)
design_b=(--guide WR42 24 8)
"$calc" --save ref-a.dat "${design_a[@]}" && "$calc" --save ref-b.dat "${design_b[@]}" || {
    echo "cannot write the reference records"
    exit 1
}
record_a=$(bytes ref-a.dat)
record_b=$(bytes ref-b.dat)

# 1. A full file system.
mkdir full
mount -t tmpfs -o size=64k tmpfs full || {
    echo "cannot mount a tmpfs"
    exit 1
}
: >full/empty.dat
head -c 5000 /dev/urandom >full/tail.dat
cp full/tail.dat tail.before
dd if=/dev/zero of=full/filler bs=4k 2>/dev/null
run --save full/new.dat "${design_a[@]}"
[ "$status" -eq 1 ] && [ ! -e full/new.dat ] && grep -q "full/new.dat" err && [ -z "$(ls -A full | grep -v -x -e empty.dat -e tail.dat -e filler)" ] &&
    pass || fail "a new file on a full disk: status $status, $(ls -A full | tr '\n' ' ')"
run --save full/empty.dat "${design_a[@]}"
# Growing the empty file needs space there is not: refused, and still empty.
[ "$status" -eq 1 ] && [ ! -s full/empty.dat ] && grep -q "full/empty.dat" err &&
    pass || fail "an empty file on a full disk: status $status, $(stat -c %s full/empty.dat) bytes"
# (tail.dat holds no design: --overwrite says to write over it all the same.)
run --save full/tail.dat --overwrite "${design_a[@]}"
# Over bytes that are already there no space is needed: written, the tail kept.
[ "$status" -eq 0 ] && [ "$(bytes full/tail.dat | cut -c1-200)" = "$record_a" ] &&
    cmp -s <(tail -c +101 full/tail.dat) <(tail -c +101 tail.before) &&
    pass || fail "a longer file on a full disk: status $status"

# 2. Things that are not regular files, as targets of --save and --file.
mkfifo pipe
mknod zero c 1 5
python3 -c 'import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])' sock
ln -s loop loop
ln -s nowhere dangling
mkdir folder.dat
while read -r target check reason; do
    for mode in --save --file; do
        if [ "$mode" = --save ]; then run --save "$target" "${design_a[@]}"; else run --file "$target"; fi
        # Refused with its reason, in time, and the node is what it was.
        if [ "$status" -eq 1 ] && grep -q -- "$reason" err && test "$check" "$target"; then
            pass
        else
            fail "$mode $target: status $status, $(cat err)"
        fi
    done
done <<'EOF'
pipe -p file di sistema
zero -c file di sistema
sock -S file di sistema
loop -L collegamento che rimanda a se stesso
dangling -L collegamento a un file che non esiste
folder.dat -d cartella
EOF
[ -e nowhere ] && fail "saving through a link to nothing made its target" || pass

# 3. Names that are not UTF-8: two files that differ only in that byte.
cp ref-a.dat $'a\xe8.dat'
cp ref-b.dat $'a\xe9.dat'
run --save $'a\xe8.dat' "${design_b[@]}"
[ "$status" -eq 1 ] && grep -q "UTF-8" err && [ "$(bytes $'a\xe8.dat')" = "$record_a" ] &&
    [ "$(bytes $'a\xe9.dat')" = "$record_b" ] && [ ! -e $'a\xef\xbf\xbd.dat' ] &&
    pass || fail "--save of a name that is not UTF-8: status $status"
run --file $'a\xe9.dat'
[ "$status" -eq 1 ] && grep -q "UTF-8" err && pass || fail "--file of a name that is not UTF-8: status $status"

# 4. What a file is stays what it was: owner, hard links, sparseness.
cp ref-b.dat owned.dat
chown nobody:nogroup owned.dat
chmod 640 owned.dat
run --save owned.dat "${design_a[@]}"
[ "$status" -eq 0 ] && [ "$(stat -c %U:%G:%a owned.dat)" = "nobody:nogroup:640" ] &&
    [ "$(bytes owned.dat)" = "$record_a" ] && pass || fail "owner and mode: $(stat -c %U:%G:%a owned.dat)"
cp ref-b.dat linked.dat
ln linked.dat other-link.dat
run --save linked.dat "${design_a[@]}"
[ "$status" -eq 0 ] && [ "$(stat -c %h linked.dat)" -eq 2 ] && [ "$(bytes other-link.dat)" = "$record_a" ] &&
    pass || fail "hard link: $(stat -c %h linked.dat) links"
truncate -s 1G sparse.dat
run --save sparse.dat --overwrite "${design_a[@]}"
[ "$status" -eq 0 ] && [ "$(stat -c %s sparse.dat)" -eq 1073741824 ] && [ "$(du -k sparse.dat | cut -f1)" -lt 1024 ] &&
    [ "$(head -c 100 sparse.dat | od -An -tx1 -v | tr -d ' \n')" = "$record_a" ] &&
    pass || fail "sparse file: $(stat -c %s sparse.dat) bytes, $(du -k sparse.dat | cut -f1) KiB on disk"

# 5. A writable file in a folder its user may not write.
mkdir closed
cp ref-b.dat closed/mine.dat
chown nobody:nogroup closed/mine.dat
chmod 755 closed
# The program as nobody may run it: the build may lie in a folder that only
# its owner can enter (a clone in root's home, or under mktemp -d).
cp "$calc" ./quindra-calc-anyone
chmod 755 ./quindra-calc-anyone
if ! setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$work/quindra-calc-anyone"; then
    echo "not run: nobody cannot reach $work, so the case of a writable file in a closed folder was left out"
else
    setpriv --reuid=nobody --regid=nogroup --clear-groups timeout 20 "$work/quindra-calc-anyone" \
        --save closed/mine.dat "${design_a[@]}" >out 2>err </dev/null
    status=$?
    [ "$status" -eq 0 ] && [ "$(bytes closed/mine.dat)" = "$record_a" ] && [ "$(ls -A closed)" = mine.dat ] &&
        pass || fail "a writable file in a closed folder: status $status, $(cat err)"
fi

# 5b. A link out of the folder and a file that holds no design: left as they are.
mkdir -p lavoro outside
printf 'the first hundred bytes of a log that is not a design file, and the rest of it after them ......\n' >outside/log.txt
cp outside/log.txt log.before
ln -s ../outside/log.txt lavoro/rapporto.dat
run --save lavoro/rapporto.dat "${design_a[@]}"
[ "$status" -eq 1 ] && cmp -s outside/log.txt log.before && grep -q "fuori dalla cartella" err &&
    pass || fail "a link out of the folder: status $status, $(cat err)"
run --save lavoro/rapporto.dat --overwrite "${design_a[@]}"
[ "$status" -eq 1 ] && cmp -s outside/log.txt log.before &&
    pass || fail "a link out of the folder, with --overwrite: status $status"
cp log.before lavoro/appunti.dat
run --save lavoro/appunti.dat "${design_a[@]}"
[ "$status" -eq 1 ] && cmp -s lavoro/appunti.dat log.before && grep -q "non contiene un progetto" err &&
    pass || fail "a file that holds no design: status $status, $(cat err)"

# 6. Saves killed at random moments leave the old record or the new, and nothing else.
mkdir killed
kills=300
# How long one save takes here, so that the kills spread over all of it.
start=$(date +%s%N)
for _ in 1 2 3 4 5; do "$calc" --save killed/timing.dat "${design_a[@]}"; done
rm -f killed/timing.dat
span=$((($(date +%s%N) - start) * 3 / 10 / 1000)) # 1.5 saves, in microseconds
((span < 1000)) && span=1000
unchanged=0
before=
for ((i = 0; i < kills; i++)); do
    if ((i % 2)); then design=("${design_a[@]}"); else design=("${design_b[@]}"); fi
    "$calc" --save killed/d.dat "${design[@]}" >/dev/null 2>&1 &
    pid=$!
    # A delay anywhere in the save, and a little past its end.
    sleep "$(printf '0.%06d' $(((RANDOM * 32768 + RANDOM) % span)))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if [ -e killed/d.dat ]; then
        now=$(bytes killed/d.dat)
        [ "$now" = "$before" ] && unchanged=$((unchanged + 1))
        before=$now
        if [ "$now" != "$record_a" ] && [ "$now" != "$record_b" ]; then
            fail "a killed save left a mixed or partial record: $now"
            break
        fi
    fi
done
[ "$(ls -A killed | grep -v -x d.dat)" = "" ] && pass || fail "killed saves left: $(ls -A killed | tr '\n' ' ')"
[ -e killed/d.dat ] && pass || fail "in $kills saves none completed"
echo "$kills saves killed within ${span} µs of their start: $((kills - unchanged)) changed the file, $unchanged were killed before they did"

# 7. The window on the full file system: the working folder and a save.
umount full
mount -t tmpfs -o size=64k tmpfs full
mkdir full/config
dd if=/dev/zero of=full/filler bs=4k 2>/dev/null
if QT_QPA_PLATFORM=offscreen QUINDRA_FULL_DISK="$work/full" timeout 60 "$panel_test" \
    aFailedStoreOnAFullDiskWritesNothing >panel.log 2>&1; then
    pass
else
    fail "the working-folder window on a full disk:"
    cat panel.log
fi

echo "record faults: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
