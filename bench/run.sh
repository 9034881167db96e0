#!/bin/sh
# Runs the benchmarks of a build folder; each reports against a baseline of its own run.
set -eu
build=${1:-build}
"$build/bench/core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
