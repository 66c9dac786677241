#!/usr/bin/env bash
# Installs the Debian packages of tools/debian-packages.txt that are missing.
# Sourced by ./test and ./run. Without root and without sudo nothing can be
# installed: it then lists what is missing, says how to install it, and fails.
korv_install_missing() {
  local list pkgs=() p
  list="$(dirname "${BASH_SOURCE[0]}")/debian-packages.txt"
  while read -r p; do
    p=${p%%#*}; p=${p//[[:space:]]/}
    [ -n "$p" ] || continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || pkgs+=("$p")
  done < "$list"
  [ ${#pkgs[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      {
        echo "These Debian packages are missing: ${pkgs[*]}"
        echo "They need root to install, and sudo is not here. As root, run:"
        echo "    apt-get update && apt-get install --no-install-recommends ${pkgs[*]}"
        echo "then run this again."
      } >&2
      return 1
    fi
    sudo="sudo"
  fi
  echo "Installing missing Debian packages: ${pkgs[*]}"
  $sudo apt-get update -q || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${pkgs[@]}"
}
