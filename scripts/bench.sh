#!/usr/bin/env bash
# Builds the benchmarks of the native preset and runs them, ending with the summary of the speed
# targets. Installs what only the benchmarks need (OpenCV's core and imgproc, the peer of the
# resamplers; FreeType, HarfBuzz and the DejaVu and Liberation fonts, for the fidelity bench)
# when it is missing. Not part of scripts/test.sh: a full run takes minutes.
#
#   scripts/bench.sh                                   every case, 5 repetitions
#   scripts/bench.sh --benchmark_filter='Resample/KernelLanczos|OpenCV/Resize/Lanczos4'
#   BENCH_CPU=1 scripts/bench.sh                       pinned to one processor with taskset
#   BENCH_BUILD=build/bench scripts/bench.sh           the native preset built in another folder
#   scripts/bench.sh --fidelity [--quick]              the fidelity bench instead
#
# Further arguments go to the benchmark program and come after the defaults, so they win.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(libbenchmark-dev libopencv-core-dev libopencv-imgproc-dev
  libfreetype-dev libharfbuzz-dev fonts-dejavu-core fonts-liberation2)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "bench: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build=${BENCH_BUILD:-build/native}
cmake --preset native -B "$build" >/dev/null

pin=()
if [ -n "${BENCH_CPU:-}" ]; then
  pin=(taskset -c "$BENCH_CPU")
fi
if [ "${1:-}" = --fidelity ]; then
  shift
  cmake --build "$build" --target vellora_fidelity
  exec "${pin[@]}" "$build/bench/vellora_fidelity" "$@"
fi

cmake --build "$build" --target vellora_bench
exec "${pin[@]}" "$build/bench/vellora_bench" \
  --benchmark_min_time=0.2 \
  --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true \
  "$@"
