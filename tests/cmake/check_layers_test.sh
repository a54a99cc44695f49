#!/usr/bin/env bash
# The layer check refuses an include that runs up or sideways, Qt in calc/
# and any Qt module but Core in files/ and workdir/; it passes the real tree.
set -u
script=$1
sources=$2
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

check() { # expected outcome, what, then files as path=content
    local expect=$1 what=$2
    shift 2
    rm -rf "$tree"/*
    for entry in "$@"; do
        mkdir -p "$tree/$(dirname "${entry%%=*}")"
        printf '%s\n' "${entry#*=}" >"$tree/${entry%%=*}"
    done
    if cmake -DSOURCE_DIR="$tree" -P "$script" >/dev/null 2>&1; then got=pass; else got=refuse; fi
    if [ "$got" != "$expect" ]; then
        echo "FAIL: $what: expected $expect, got $got"
        failures=$((failures + 1))
    fi
}

check pass "down the layers" 'ui/main/a.cpp=#include "ui/savedfiles/b.h"' 'files/c.cpp=#include "calc/d.h"' \
    'workdir/e.cpp=#include <QString>' 'cli/f.cpp=#include "workdir/g.h"' 'ui/main/h.cpp=#include "h.moc"'
check refuse "files/ into the windows" 'files/a.cpp=#include "ui/common/dialogs.h"'
check refuse "workdir/ into ui/folders" 'workdir/a.h=#include "ui/folders/folderlist.h"'
check refuse "ui/folders/ up into ui/savedfiles" 'ui/folders/a.cpp=#include "ui/savedfiles/b.h"'
check refuse "ui/savedfiles/ up into ui/main" 'ui/savedfiles/a.cpp=#include "ui/main/mainwindow.h"'
check refuse "cli/ into the windows" 'cli/a.cpp=#include "ui/common/dialogs.h"'
check refuse "calc/ into files" 'calc/a.cpp=#include "files/result.h"'
check refuse "Qt in calc/" 'calc/a.h=#include <QString>'
check refuse "a widget module in workdir/" 'workdir/a.h=#include <QtWidgets/QWidget>'
check refuse "a sub-folder passed off as its parent" 'files/a.cpp=#include "calc/x/y.h"'

if ! cmake -DSOURCE_DIR="$sources" -P "$script"; then
    echo "FAIL: the sources themselves break the layers"
    failures=$((failures + 1))
fi
echo "layer check: $((11 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
