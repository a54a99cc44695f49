#!/usr/bin/env bash
# Installs the Debian packages of scripts/packages.txt that are missing, with
# apt-get, through sudo when not run as root. Does nothing when all are there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$here/packages.txt" | grep -v '^$')

missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another package manager (an unattended upgrade, a software centre) may hold
# the package locks: wait for it, up to ten minutes, instead of stopping.
wait_for_locks=(-o DPkg::Lock::Timeout=600)
for try in 1 2 3 4 5 6 7 8 9 10; do
  "${sudo[@]}" apt-get "${wait_for_locks[@]}" update && break
  [ "$try" -eq 10 ] && exit 1
  echo "apt-get update failed (the package lists may be locked); trying again in 30 s"
  sleep 30
done
"${sudo[@]}" apt-get "${wait_for_locks[@]}" install -y --no-install-recommends "${missing[@]}"
