#!/usr/bin/env bash
# velvara-gallery-build BUILDER: a project path that cannot be examined (a
# link to itself) is refused with the system's reason and status 1, and a
# TMPDIR that names no folder does not keep the builder from running.
set -uo pipefail
builder="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $1" >&2; failures=$((failures + 1)); }
ln -s loop.vlr "$work/loop.vlr"
for tmpdir in "$work" "$work/missing"; do
  said="$(TMPDIR="$tmpdir" "$builder" "$work/loop.vlr" 2>&1)"
  status=$?
  [ "$status" -eq 1 ] || fail "TMPDIR=$tmpdir: the builder ended with status $status"
  [ "$said" = "velvara-gallery-build: no project file $work/loop.vlr: Too many levels of symbolic links" ] ||
    fail "TMPDIR=$tmpdir: the builder said \"$said\""
done
exit $((failures > 0))
