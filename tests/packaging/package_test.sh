#!/usr/bin/env bash
# Builds the Debian package from a finished build, checks it with lintian (no
# errors), installs it, runs the installed programs' checks, and removes it.
#   package_test.sh BUILD_DIR VERSION
# Exit status 77 (skipped) for the installing half when not root, or when a
# quindra package is already installed (the test does not replace it).
set -u
build=$1
version_wanted=$2
work=$(mktemp -d)
installed=
cleanup() {
  [ -n "$installed" ] && dpkg -P quindra >/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/quindra_"$version_wanted"_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "no package was made"; cat "$work/cpack.log"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "Depends lacks the Qt libraries"; exit 1; }
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>/dev/null || {
  cat "$work/lintian.log"; echo "lintian found errors"; exit 1; }
echo "lintian: no errors"
# Built with Debian's hardening flags: position-independent, stack protector,
# read-only relocations bound at start. (hardening-no-fortify-functions may
# remain, as information: no libc call of these programs has a size the
# compiler can check, although they are built with _FORTIFY_SOURCE=2.)
if grep -E 'hardening-no-(pie|relro|bindnow|stackprotector)' "$work/lintian.log"; then
  echo "lintian: the programs are not hardened"; exit 1
fi

if [ "$(id -u)" -ne 0 ]; then echo "SKIPPED: installing needs root"; exit 77; fi
# Only a package installed by someone else is left alone; what a removal
# left behind (its status "deinstall ok config-files") is not an install.
if dpkg-query -W -f='${Status}' quindra 2>/dev/null | grep -q 'install ok installed'; then
  echo "SKIPPED: quindra is already installed here"; exit 77
fi

dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
installed=yes
failed=0
version=$(/usr/bin/quindra-calc --version)
[ "$version" = "quindra-calc $version_wanted" ] || { echo "installed quindra-calc says: $version"; failed=1; }
/usr/bin/quindra-calc --json --guide WR90 10 16 | grep -q '"lambdaG":39.755' || { echo "installed quindra-calc computes wrong"; failed=1; }
[ -x /usr/bin/quindra ] || { echo "quindra is not installed"; failed=1; }
# A plain run loads Qt Core alone; the template is drawn by the installed helper.
if ldd /usr/bin/quindra-calc | grep -q -E 'libQt6(Gui|Svg|PrintSupport|Widgets)'; then
  echo "the installed quindra-calc links the drawing libraries"; failed=1
fi
/usr/bin/quindra-calc --template "$work/dima.pdf" --guide WR90 10 16 2>"$work/template.log" &&
  head -c 5 "$work/dima.pdf" | grep -q '%PDF-' ||
  { cat "$work/template.log"; echo "the installed quindra-calc drew no template"; failed=1; }
[ -x /usr/libexec/quindra/quindra-calc-template ] || { echo "no drawing helper in /usr/libexec/quindra"; failed=1; }
# The program starts without Qt Charts: the diagrams are a module beside it.
if ldd /usr/bin/quindra | grep -q -E 'libQt6(Charts|OpenGL)'; then
  echo "the installed quindra links Qt Charts"; failed=1
fi
[ -f /usr/lib/quindra/quindra-plots.so ] || { echo "no diagrams module in /usr/lib/quindra"; failed=1; }
for size in 16x16 32x32 48x48; do
  [ -f "/usr/share/icons/hicolor/$size/apps/quindra.png" ] || { echo "no $size icon"; failed=1; }
done
desktop-file-validate /usr/share/applications/quindra.desktop || failed=1
if command -v hardening-check >/dev/null; then
  hardening-check --nofortify --nocfprotection /usr/bin/quindra /usr/bin/quindra-calc \
    /usr/libexec/quindra/quindra-calc-template ||
    { echo "hardening-check: the installed programs are not hardened"; failed=1; }
fi
appstreamcli validate --no-net --pedantic /usr/share/metainfo/org.quindra.Quindra.metainfo.xml >/dev/null ||
  { appstreamcli validate --no-net --pedantic /usr/share/metainfo/org.quindra.Quindra.metainfo.xml; failed=1; }
dpkg-deb -f "$deb" Recommends | grep -q qt6-wayland || { echo "Recommends lacks qt6-wayland"; failed=1; }
zcat /usr/share/man/man1/quindra-calc.1.gz | grep -q 'EXIT STATUS' || { echo "no manual page"; failed=1; }
for page in quindra quindra-calc; do
  zcat "/usr/share/man/de/man1/$page.1.gz" | grep -q 'SIEHE AUCH' || { echo "no German manual page of $page"; failed=1; }
done
/usr/bin/quindra-calc --lang de --guide WR90 10 16 | grep -q '^Hohlleiterwellenlänge' ||
  { echo "the installed quindra-calc speaks no German"; failed=1; }
dpkg-deb -f "$deb" Suggests | grep -q python3-openems || { echo "Suggests lacks the field solver"; failed=1; }
# The installed quindra-calc finds its solver's driver beside it.
if /usr/bin/python3 -c 'import openEMS' 2>/dev/null; then
  /usr/bin/quindra-calc --simulate "$work/model" --no-run --guide WR90 10 4 2>"$work/simulate.log" &&
    [ -f "$work/model/model.xml" ] || { cat "$work/simulate.log"; echo "the installed --simulate wrote no model"; failed=1; }
fi
exit $failed
