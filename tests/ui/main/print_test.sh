#!/usr/bin/env bash
# Prints the main window through the program's own print command, then the
# drilling template through its print dialog, on a real print system that touches none of the machine's printers: a CUPS scheduler
# of our own, with its configuration, spool and socket in a temporary folder,
# and a cups-pdf queue as its default. Checks that the window's PDF has
# exactly one page and that the page is not blank, and that the template's
# has its three pages.
#   print_test.sh PRINT_COMMAND_TEST
# Exit status 77 (skipped) where such a scheduler cannot run: the cups-pdf
# backend runs only when the scheduler runs as root.
set -u
test_program=$1
skip() { echo "SKIPPED: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "the cups-pdf backend needs a scheduler running as root"
for tool in cupsd lpadmin lpstat pdfinfo pdftoppm convert; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is missing"

work=$(mktemp -d)
cupsd_pid=
cleanup() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work"/{conf/ppd,conf/ssl,spool/tmp,cache,state,log,home}
chmod 0755 "$work" "$work"/*
chmod 1777 "$work/spool/tmp"
socket=$work/cups.sock

cat >"$work/conf/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root
CONF

cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$socket
for _ in $(seq 50); do
  lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
lpstat -r >/dev/null 2>&1 || { cat "$work/log/error_log" 2>/dev/null; skip "the scheduler did not start"; }

lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd || { cat "$work/log/error_log"; exit 1; }
lpadmin -d PDF || exit 1

# cups-pdf writes into the job owner's ~/PDF.
out_dir=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
mkdir -p "$out_dir"
marker=$work/started
touch "$marker"

HOME=$work/home QT_QPA_PLATFORM=offscreen "$test_program" || exit 1

pdfs=()
for _ in $(seq 600); do
  mapfile -t pdfs < <(find "$out_dir" -maxdepth 1 -name '*.pdf' -newer "$marker" -size +0 2>/dev/null)
  if [ "${#pdfs[@]}" -ge 2 ] && [ -z "$(lpstat -o 2>/dev/null)" ]; then break; fi
  sleep 0.1
done
if [ "${#pdfs[@]}" -ne 2 ]; then
  echo "${#pdfs[@]} PDFs came out of the queue, expected 2"
  lpstat -l -o; cat "$work/log/error_log"
  exit 1
fi
trap 'rm -f "${pdfs[@]}"; cleanup' EXIT
# The window's page, and the template's pages.
pdf=
for candidate in "${pdfs[@]}"; do
  count=$(pdfinfo "$candidate" | awk '/^Pages:/ {print $2}')
  if [ "$count" = 1 ]; then pdf=$candidate; else template_pages=$count; fi
done
if [ "${template_pages:-}" != 3 ]; then
  echo "the template came out with ${template_pages:-no} pages, expected 3 (the slots, the launcher, the table)"
  exit 1
fi
[ -n "$pdf" ] || { echo "no one-page PDF of the window"; exit 1; }

pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
if [ "$pages" != 1 ]; then
  echo "the PDF has $pages pages, expected 1"
  exit 1
fi
pdftoppm -r 30 -gray -singlefile "$pdf" "$work/page"
darkest=$(convert "$work/page.pgm" -format '%[fx:minima]' info:)
mean=$(convert "$work/page.pgm" -format '%[fx:mean]' info:)
echo "one page; darkest pixel $darkest, mean $mean"
awk -v d="$darkest" -v m="$mean" 'BEGIN { exit !(d < 0.3 && m < 0.97) }' || { echo "the page is blank"; exit 1; }
