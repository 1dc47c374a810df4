#!/usr/bin/env bash
# Tests of morv_install_deps (scripts/deps.sh) with stand-ins for the system's commands: who
# runs it, whether sudo is there and which packages are installed decide what it runs.
# Usage: DepsTest.sh <source folder>
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL ($case): $*" >&2
    failures=$((failures + 1))
}

# A folder of stand-ins: id prints $FAKE_UID, dpkg-query finds a package only when
# $FAKE_INSTALLED is set, apt-get and sudo write what they were asked to the log; the tools the
# script itself needs are the system's own.
stubs=$work/bin
mkdir -p "$stubs"
for tool in bash grep env cat; do
    ln -s "$(command -v "$tool")" "$stubs/$tool"
done
cat >"$stubs/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/bash
[ -n "${FAKE_INSTALLED:-}" ] && printf 'install ok installed'
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $1 frontend=${DEBIAN_FRONTEND:-}" >>"$LOG"
STUB
cat >"$stubs/sudo.real" <<'STUB'
#!/bin/bash
# sudo resets the environment: the caller's DEBIAN_FRONTEND does not reach the command.
echo "sudo" >>"$LOG"
exec env -u DEBIAN_FRONTEND "$@"
STUB
chmod +x "$stubs"/*

# Runs morv_install_deps as the script's callers do (set -e), as user uid, with sudo or without,
# the packages all missing or all installed; prints its exit status; the log in $LOG.
run() {
    local uid=$1 with_sudo=$2 installed=$3
    rm -f "$stubs/sudo" "$LOG"
    touch "$LOG"
    [ "$with_sudo" = yes ] && ln -s "$stubs/sudo.real" "$stubs/sudo"
    (
        cd "$source_dir" || exit 99
        unset DEBIAN_FRONTEND
        export PATH=$stubs FAKE_UID=$uid FAKE_INSTALLED=$installed LOG
        set -e
        . scripts/deps.sh
        morv_install_deps
    ) >"$work/out" 2>"$work/err"
    echo $?
}

LOG=$work/log

case="root installs directly"
[ "$(run 0 no "")" = 0 ] || fail "exit status"
[ "$(cat "$LOG")" = $'apt-get update frontend=\napt-get install frontend=noninteractive' ] ||
    fail "log: $(cat "$LOG")"

case="a user with sudo installs through it, non-interactive inside sudo"
[ "$(run 1000 yes "")" = 0 ] || fail "exit status"
[ "$(cat "$LOG")" = $'sudo\napt-get update frontend=\nsudo\napt-get install frontend=noninteractive' ] ||
    fail "log: $(cat "$LOG")"

case="a user without sudo gets a message and nothing is run"
[ "$(run 1000 no "")" != 0 ] || fail "exit status 0"
[ ! -s "$LOG" ] || fail "ran: $(cat "$LOG")"
grep -q "needs root, and sudo is not installed" "$work/err" || fail "message: $(cat "$work/err")"
grep -q "qt6-base-dev" "$work/err" || fail "the missing packages are not named: $(cat "$work/err")"

case="nothing missing needs neither root nor sudo"
[ "$(run 1000 no yes)" = 0 ] || fail "exit status"
[ ! -s "$LOG" ] || fail "ran: $(cat "$LOG")"

[ "$failures" -eq 0 ] && echo "All cases passed."
exit $((failures > 0))
