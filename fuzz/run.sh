#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for a fixed number of inputs, starting
# from its corpus in fuzz/corpus/, so a regression in any reader shows in ./test.sh.
# Exits non-zero on the first finding; libFuzzer then leaves the input as crash-* in the
# build folder.
#
#   fuzz/run.sh            20,000 runs per target
#   fuzz/run.sh 1000000    more
#
# New corpus entries are written to the build folder, never into fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20000}
source tools/setup.sh
# clang for -fsanitize=fuzzer; libFuzzer itself is in libclang-rt-14-dev, only recommended by
# clang and so not pulled in by an install without recommends.
astrodrift_install_packages clang libclang-rt-14-dev

cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz

for target in heading_text score_code class_sheet; do
    work=build/fuzz/corpus/$target
    mkdir -p "$work"
    echo "fuzz: $target, $runs runs"
    (cd build/fuzz && ./"fuzz_$target" -runs="$runs" -print_final_stats=1 \
        "corpus/$target" "../../fuzz/corpus/$target" 2>"$target.log") || {
        cat "build/fuzz/$target.log" >&2
        echo "fuzz: $target found a fault; the input is in build/fuzz/" >&2
        exit 1
    }
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "build/fuzz/$target.log" || true
done
echo "fuzz: no finding in $runs runs of each target"
