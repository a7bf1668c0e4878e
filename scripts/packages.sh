# Sourced by play.sh, test.sh and fuzz.sh, from the root of the project.

# install_packages play|test|fuzz|tidy|bench: installs whatever of packages.txt that purpose needs and the machine
# lacks. Every purpose but play includes the test packages.
install_packages() {
    local filter= wanted missing=() package sudo=()
    [ "$1" = play ] || filter="s/^\(test\|$1\): *//"
    wanted=$(sed -e '/^#/d' -e "$filter" -e '/:/d' packages.txt)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. If the build fails, install your system's equivalents of:" $wanted >&2
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "sudo is not available. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
