# shellcheck shell=bash
# Sourced by every script: goes to the project's root and installs what is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

packages_of() {
  awk -v group="[$1]" '/^\[/ { on = $0 == group; next } on' scripts/lib/packages.txt
}

# Installs the missing packages of the named groups of packages.txt.
need_packages() {
  local group package missing=()
  for group in "$@"; do
    for package in $(packages_of "$group"); do
      [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
        missing+=("$package")
    done
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}

need_node_modules() {
  command -v npm >/dev/null || { echo "Node.js 20 is needed and was not found." >&2; exit 1; }
  cmp -s package-lock.json node_modules/.installed-lock.json && return
  npm ci
  cp package-lock.json node_modules/.installed-lock.json
}

# Fetches Debian's source of Brotli from the machine's own package sources, without changing them.
need_brotli_source() {
  [ -d build/sources/brotli ] && return
  local work
  work=$(mktemp -d)
  mkdir -p "$work/lists/partial" "$work/parts" build/sources
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [ -f "$file" ] || continue
    sed -E 's/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$file" >"$work/parts/${file##*/}"
  done
  local apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/parts"
    -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work" -o "APT::Sandbox::User=$(id -un)")
  local release
  release=$(sed -n "s/^VERSION_CODENAME=//p" /etc/os-release)
  "${apt[@]}" update || true # Repositories of others often have no sources.
  (cd "$work" && "${apt[@]}" source "brotli/$release" >/dev/null)
  mv "$work"/brotli-*/ build/sources/brotli
  rm -rf "$work"
}

# configure <preset>
configure() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
}

build_assets() {
  cmake -S resources -B build/assets -G Ninja --log-level=WARNING >/dev/null
  cmake --build build/assets
}
