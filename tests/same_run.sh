#!/usr/bin/env bash
# One seed gives one run, whether or not it is drawn; another seed gives another.
set -euo pipefail
playtest=$1
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

state() {
  "$playtest" route first-day "$@" | grep -o '"state_hash": "[0-9a-f]*"'
}

first=$(state --seed 7)
[[ $first == "$(state --seed 7 --shots "$shots")" ]] || { echo "one seed gave two runs"; exit 1; }
[[ $first != "$(state --seed 8)" ]] || { echo "two seeds gave one run"; exit 1; }
