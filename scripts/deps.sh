#!/usr/bin/env bash
# Installs the Debian packages that are missing from the given list files
# (scripts/packages-*.txt: build, package, test, fresh-root), running apt-get
# update once, and only when something is missing. Another apt or dpkg run
# holding the lock is waited for (ten minutes at most). A name ending in "?"
# is a package that not every release has: it is wanted where apt knows it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
wanted=()
for list in "$@"; do
  while read -r pkg _; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if [[ "$pkg" == *\? ]]; then
      pkg=${pkg%\?}
      apt-cache show "$pkg" >/dev/null 2>&1 || continue
    fi
    wanted+=("$pkg")
  done < "$here/packages-$list.txt"
done
((${#wanted[@]} == 0)) && exit 0
# One query for all of them: a package dpkg has never heard of prints nothing.
mapfile -t installed < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
  awk '$1 == "installed" { print $2 }')
missing=()
for pkg in "${wanted[@]}"; do
  [[ " ${installed[*]} " == *" $pkg "* ]] || missing+=("$pkg")
done
((${#missing[@]} == 0)) && exit 0
echo "Installing: ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" update -qq
"${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
