#!/usr/bin/env bash
# dpkg, waiting up to DPKG_LOCK_TIMEOUT seconds for its lock while another program holds it.
# apt waits by itself (DPkg::Lock::Timeout), but autopkgtest also calls dpkg directly to unpack the
# package it makes of the test dependencies, and dpkg gives up at once. The package test puts this
# first on autopkgtest's PATH under the name dpkg. A call that failed on the lock changed nothing,
# so it is made again once the lock is free; any other outcome is dpkg's own.
set -uo pipefail
dpkg=/usr/bin/dpkg
# Under apt, which holds the lock itself and says so in DPKG_FRONTEND_LOCKED, dpkg needs no help.
[ -z "${DPKG_FRONTEND_LOCKED:-}" ] || exec "$dpkg" "$@"

deadline=$((SECONDS + ${DPKG_LOCK_TIMEOUT:-120}))
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
while :; do
    LC_ALL=C "$dpkg" "$@" 2>"$errors"
    status=$?
    # dpkg's words when another process holds its frontend lock or its database lock.
    if [ "$status" -ne 0 ] && [ "$SECONDS" -lt "$deadline" ] &&
        grep -qE 'lock was locked by another process|database is locked by another process' "$errors"; then
        sleep 1
        continue
    fi
    cat "$errors" >&2
    exit "$status"
done
