#!/usr/bin/env bash
# Installs the Debian packages of tools/debian-packages.txt that are missing.
# Sourced by ./test and ./run.
korv_install_missing() {
  local list pkgs=() p
  list="$(dirname "${BASH_SOURCE[0]}")/debian-packages.txt"
  while read -r p; do
    p=${p%%#*}; p=${p//[[:space:]]/}
    [ -n "$p" ] || continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || pkgs+=("$p")
  done < "$list"
  [ ${#pkgs[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${pkgs[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${pkgs[@]}"
}
