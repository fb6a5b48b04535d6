#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (and AddressSanitizer) and runs each for a while,
# starting from the fixtures of tests/fixtures; prints each target's executions and coverage at the end.
# Usage: scripts/fuzz.sh [seconds per target] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVEL_FUZZ=ON -DQUORVEL_SANITIZE=ON -DQUORVEL_TESTS=OFF -DQUORVEL_BENCH=OFF >/dev/null
targets=${*:-$(cd fuzz && ls *_fuzz.cpp | sed 's/\.cpp$//')}
# shellcheck disable=SC2086
cmake --build build-fuzz -j "${QUORVEL_JOBS:-4}" --target $targets
logs=$(mktemp -d)
for target in $targets; do
  corpus=$(mktemp -d)
  find tests/fixtures -type f -exec cp --backup=numbered {} "$corpus"/ \; 2>/dev/null || true
  echo "== $target ($seconds s)"
  QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=65536 \
    -print_final_stats=1 "$corpus" >"$logs/$target.log" 2>&1 || echo "   $target stopped with a finding: see $logs/$target.log"
  tail -3 "$logs/$target.log"
  rm -rf "$corpus"
done
echo
printf '%-28s %12s %10s %10s %10s\n' target executions "exec/s" "start cov" "end cov"
for target in $targets; do
  log="$logs/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  start=$(grep -m1 -E '^#[0-9]+\s+INITED' "$log" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
  end=$(grep -E '^#[0-9]+' "$log" | tail -1 | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
  printf '%-28s %12s %10s %10s %10s\n' "$target" "${runs:-?}" "${speed:-?}" "${start:-?}" "${end:-?}"
done
