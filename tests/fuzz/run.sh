#!/bin/sh
# Fuzzes the help file's parser for a bounded time (default 60 s), starting from
# the kept corpus in tests/fuzz/corpus. New interesting inputs go to
# build-fuzz/new-corpus; to keep them, merge them in:
#   build-fuzz/help_fuzz -merge=1 tests/fuzz/corpus build-fuzz/new-corpus
# Usage: tests/fuzz/run.sh [seconds]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
seconds=${1:-60}
out=${FUZZ_BUILD:-$here/../../build-fuzz}
mkdir -p "$out/new-corpus"
clang++-14 -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$here/../../ui" "$here/help_fuzz.cpp" "$here/../../ui/helpfile.cpp" -o "$out/help_fuzz"
"$out/help_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -dict="$here/help.dict" "$out/new-corpus" "$here/corpus"
