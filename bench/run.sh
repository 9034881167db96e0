#!/bin/sh
# Runs the benchmarks of a build folder; each figure is printed beside a
# baseline measured in the same run, with their ratio.
#
# The window figures are taken on an Xvfb server, so they do not depend on
# the desktop; the core figures need no display. Each program's full output
# is kept in BUILD/bench/results/, and a table of the figures is printed.
set -eu
build=${1:-build}
bench=$build/bench
out=$bench/results
mkdir -p "$out"
rows=$out/figures.tsv
: >"$rows"

# Qt wants a private runtime folder; a fresh one keeps its warning out of the logs.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    export XDG_RUNTIME_DIR
fi
on_x() {
    xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb "$@"
}

# The median real time of one benchmark from a CSV report: "value unit".
median() {
    awk -F, -v want="\"$2_median\"" '$1 == want { gsub(/"/, "", $5); print $3, $5 }' "$1"
}

# label, the figure's benchmark, the baseline's, goal ("x1.10": ratio at most; "<2000": value under).
row() {
    set -- "$1" "$(median "$csv" "$2")" "$(median "$csv" "$3")" "$4"
    printf '%s\t%s\t%s\t%s\t%s\n' "$1" "${2% *}" "${3% *}" "${2#* }" "$4" >>"$rows"
}

echo "core: casts against a null display ..."
"$bench/core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/core.csv" --benchmark_out_format=csv >"$out/core.txt" 2>&1
csv=$out/core.csv
row "Coin cast, headless, vs its draws alone" BM_CastByCoins BM_DrawsOnly -
row "Yarrow cast, headless, vs its draws alone" BM_CastByYarrow BM_DrawsOnly -

echo "start-up: the program against a bare window, interleaved ..."
on_x "$bench/startup_bench" 21 "$build/ui/kestren" "$bench/minimal_window" \
    >"$out/startup.tsv" 2>"$out/startup.txt"
cat "$out/startup.tsv" >>"$rows"
on_x "$bench/startup_bench" 21 "$build/ui/kestren" "$bench/label_window" 2>"$out/startup-label.txt" |
    sed 's/\t/ (vs one label)\t/; s/\tx1\.1[05]$/\t-/' >>"$rows"

echo "window, offscreen: a placed line against a bare repaint ..."
QT_QPA_PLATFORM=offscreen "$bench/window_bench" --benchmark_filter='BareRepaint|PlaceLine' \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
    --benchmark_out="$out/window_offscreen.csv" --benchmark_out_format=csv >"$out/window_offscreen.txt" 2>&1

echo "window, X server: a placed line, and whole casts with real pauses (about 65 s) ..."
on_x "$bench/window_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.2 \
    --benchmark_out="$out/window_xcb.csv" --benchmark_out_format=csv >"$out/window_xcb.txt" 2>&1

csv=$out/window_xcb.csv
row "PlaceLine, 2 repaints (xcb), vs 1 bare repaint" BM_PlaceLine BM_BareRepaint "<2000"
cast=/iterations:1/repeats:3/real_time
row "Coin cast (pauses 4500 ms), vs its pauses alone" "BM_CoinCast$cast" "BM_CoinPausesAlone$cast" x1.01
row "Yarrow cast (pauses 5994 ms), vs its pauses alone" "BM_YarrowCast$cast" "BM_YarrowPausesAlone$cast" x1.01
csv=$out/window_offscreen.csv
row "PlaceLine, 2 repaints (offscreen), vs 1 bare" BM_PlaceLine BM_BareRepaint "<2000"

echo
awk -F'\t' '
    BEGIN { printf "%-50s %10s %10s %-4s %7s  %s\n", "figure", "value", "baseline", "unit", "ratio", "goal" }
    {
        ratio = $3 > 0 ? $2 / $3 : 0
        goal = ""
        if ($5 ~ /^x/)
            goal = sprintf("ratio <= %s  %s", substr($5, 2), ratio <= substr($5, 2) + 0 ? "ok" : "MISSED")
        else if ($5 ~ /^</)
            goal = sprintf("value < %s %s  %s", substr($5, 2), $4, $2 < substr($5, 2) + 0 ? "ok" : "MISSED")
        printf "%-50s %10.4g %10.4g %-4s %7.3f  %s\n", $1, $2, $3, $4, ratio, goal
    }' "$rows"
echo "(medians; full output in $out)"
