# Sourced by the other scripts: moves to the repository's root and defines what they share.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Prints the packages of the named sections of packages.txt.
packages_for() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                          on && NF && !/^#/' scripts/packages.txt
}

# Installs those packages of the named sections that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "If the build fails, install your system's counterparts of these Debian packages:" $(packages_for "$@") >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(packages_for "$@"); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]. Warnings are errors in CI.
build() {
    cmake --preset "$1" --log-level=WARNING ${CI:+-DTARVIX_WERROR=ON} >/dev/null
    cmake --build --preset "$1" ${2:+--target "$2"}
}
