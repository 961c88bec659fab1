#!/bin/sh
# Runs a validator of desktop metadata on a file; exit status 77 (skipped) when it is not installed.
command -v "$1" >/dev/null 2>&1 || { echo "$1 is not installed: check skipped"; exit 77; }
exec "$@"
