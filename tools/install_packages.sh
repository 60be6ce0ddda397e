#!/usr/bin/env bash
# Installs whatever is missing of packages.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t packages < <(grep -Ev '^(#|$)' packages.txt)

if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. If the build fails, install your system's equivalents of: ${packages[*]}" >&2
    exit 0
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=()
for package in "${packages[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

# Another install, often the machine's own updates at first boot, may hold the package locks for a while: the whole
# script waits for them for at most lock_wait_seconds, apt-get's own waits included.
lock_wait_seconds=300
lock_deadline=$((SECONDS + lock_wait_seconds))
locks=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# The processes that hold a package lock, one a line with its command, as /proc/locks tells.
lock_holders() {
    [[ -r /proc/locks ]] || return 0
    local lock ids=()
    for lock in "${locks[@]}"; do
        [[ -e $lock ]] && ids+=("$(stat -c '%Hd %Ld %i' "$lock" | xargs printf '%02x:%02x:%d')")
    done
    # A line reads "1: POSIX ADVISORY WRITE PID MAJOR:MINOR:INODE START END"; one that waits has "->" after the number.
    awk '$2 != "->" { print $5, $6 }' /proc/locks | while read -r pid id; do
        if printf '%s\n' "${ids[@]}" | grep -qxF "$id"; then
            echo "  process $pid: $(tr '\0\n' '  ' <"/proc/$pid/cmdline" 2>/dev/null)"
        fi
    done | sort -u
}

# Runs apt-get once no other process holds the package locks, until the deadline. A holder's command line is printed as
# it is, backslashes and all.
apt_get() {
    local holders told=0
    while holders=$(lock_holders) && [[ -n $holders ]]; do
        if ((SECONDS >= lock_deadline)); then
            printf '%s\n' "The package lock is still held after ${lock_wait_seconds} s, by:" "$holders" >&2
            exit 1
        fi
        ((told)) || printf '%s\n' "Waiting up to ${lock_wait_seconds} s in all for the package lock, held by:" "$holders" >&2
        told=1
        sleep 5
    done
    local left=$((lock_deadline - SECONDS))
    ((left > 0)) || left=0
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$left" "$@" && return
    local status=$?
    holders=$(lock_holders)
    [[ -z $holders ]] || printf '%s\n' "apt-get failed while the package lock was held by:" "$holders" >&2
    exit "$status"
}

echo "Installing ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
