#!/bin/sh
# Rewrites the golden study outputs in tests/data/golden/ after an intended change of the output.
# Each file is named CATCHMENT+RAIN.json after the two examples it studies; to add a pair, create
# its (empty) file, add it to tests/cli/golden_test.cpp and run this script.
# Uses the tool and the English table of the test build (KALVEN_CLI overrides the tool), with the
# settings the test gives it: review the diff before committing.
set -e
cd "$(dirname "$0")/.."
cli="${KALVEN_CLI:-build/test/bin/kalven-cli}"
table="$(cd "$(dirname "$cli")/../ref/en" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'D_REFEREN=%s/\nD_TRAVAIL=%s\nD_DIMSURF=100\n' "$table" "$work" > "$work/KALVEN.INI"
for golden in tests/data/golden/*+*.json; do
  pair="$(basename "$golden" .json)"
  "$cli" study --ini "$work/KALVEN.INI" --catchment "examples/${pair%%+*}.BSN" --rain "examples/${pair#*+}.PLU" > "$golden"
  echo "$golden"
done
