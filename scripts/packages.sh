# Sourced by scripts/check, scripts/try and scripts/package-check: the Debian packages of
# scripts/packages.txt and how the missing ones are installed.

packages_file=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/packages.txt

# packages_in [SECTION...] : prints the packages of these sections (of every one without an
# argument), one a line.
packages_in() {
    awk -v want=" $* " '
        { sub(/#.*/, ""); gsub(/^[ \t]+|[ \t]+$/, "") }
        /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
        $0 != "" && (want == "  " || index(want, " " section " ")) && !seen[$1]++ { print $1 }
    ' "$packages_file"
}

# install_missing_packages [SECTION...] : installs (apt-get, with sudo when not root) the packages
# of these sections (of every one without an argument) that are not installed yet.
install_missing_packages() {
    local p missing=()
    for p in $(packages_in "$@"); do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local me
    me=$(basename "$0")
    echo "$me: installing ${missing[*]}"
    local sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "$me: run it as root or install sudo: it needs apt-get install ${missing[*]}" >&2
            return 1
        }
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
