#!/usr/bin/env bash
# Builds everything and runs every test layer, fastest first:
#   native unit tests, the fuzz targets for 30 seconds each, the Windows build, the Windows-side
#   tests under Wine, the end-to-end tests under Xvfb and Wine, the 32-bit Windows build, the
#   release's tests (signed packages, installed under Wine), the native build and unit tests in
#   Release, the native unit tests under the address and undefined-behaviour sanitizers.
# Ends with one line "N passed, N failed" over all layers; exits non-zero on any failure.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

passed=0
failed=0
started=$SECONDS

layer() { printf '\n== %s (%ds)\n' "$1" $((SECONDS - started)); }
count() { passed=$((passed + $1)); failed=$((failed + $2)); }
# A build or tool step counts as one test.
step() {
  local name=$1; shift
  if "$@"; then count 1 0; else echo "FAILED: $name"; count 0 1; return 1; fi
}

# count_gtest <exit code> <report> <log>: counts a GoogleTest run from its JSON report, naming
# each failed test; a run that left no report, or failed without a failed test in it (a crash
# after the tests, a sanitizer report at exit), counts as one failure more.
count_gtest() {
  local rc=$1 report=$2 log=$3 ok bad
  if ! jq -e '.testsuites' "$report" >/dev/null 2>&1; then
    tail -n 20 "$log"
    count 0 1
    return
  fi
  jq -r '.testsuites[].testsuite[] | select(.failures) | "FAILED: \(.classname).\(.name)"' "$report"
  ok=$(jq '[.testsuites[].testsuite[] | select(.result == "COMPLETED" and (.failures | not))] | length' "$report")
  bad=$(jq '[.testsuites[].testsuite[] | select(.failures)] | length' "$report")
  ((rc != 0 && bad == 0)) && { tail -n 20 "$log"; bad=1; }
  echo "  $ok passed, $bad failed"
  count "$ok" "$bad"
}

layer "setup"
step setup scripts/setup.sh || { echo "$passed passed, $failed failed"; exit 1; }

layer "native build and unit tests"
if step "native build" bash -c 'cmake --preset native >/dev/null && cmake --build build/native -j'"$jobs"; then
  rm -f build/native/unit-tests.json
  build/native/tests/vellora_unit_tests --gtest_output=json:build/native/unit-tests.json \
    >build/native/unit-tests.log 2>&1
  count_gtest $? build/native/unit-tests.json build/native/unit-tests.log
  # The checks that are not GoogleTest's: each catalogue holds every text of the program.
  for test in $(ctest --test-dir build/native --show-only=json-v1 |
      jq -r '.tests[].name | select(startswith("catalogue_"))'); do
    step "$test" ctest --test-dir build/native -R "^$test\$" --output-on-failure >/dev/null
  done
fi

layer "fuzz targets under libFuzzer, 30 s each"
# Each target runs on a copy of its seed corpus, so that the inputs it finds stay out of the
# repository; a crash, a hang or a sanitizer report fails it and leaves the input in the log's
# folder.
if step "fuzz build" bash -c 'cmake --preset fuzz >/dev/null && cmake --build build/fuzz -j'"$jobs"' --target fuzz_targets'; then
  fuzz_work=$(mktemp -d)
  for corpus in fuzz/corpus/*/; do
    target=$(basename "$corpus")
    mkdir -p "$fuzz_work/$target"
    cp "$corpus"* "$fuzz_work/$target/"
    log=build/fuzz/$target.log
    (cd build/fuzz && "./fuzz/fuzz_$target" -max_total_time=30 -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$root/build/fuzz/$target-" "$fuzz_work/$target") \
      >"$log" 2>&1 </dev/null
    rc=$?
    runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log")
    if ((rc == 0)) && [ -n "$runs" ]; then
      echo "  fuzz_$target: ${runs} executions"
      count 1 0
    else
      echo "FAILED: fuzz_$target (log: $log)"
      grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|artifact_prefix|Test unit written)' "$log" | head -n 10
      count 0 1
    fi
  done
  rm -rf "$fuzz_work"
fi

# run_script <script>: an end-to-end script over the win64 build, its log in build/win64 and its
# last line "N passed, N failed" counted; a script that ends without one counts as one failure.
run_script() {
  local script=$1 log line
  # To a file, not a pipe: Wine's background processes may keep a pipe open after the test.
  log=build/win64/$(basename "$script" .sh).log
  E2E_DIST="$root/build/win64/dist" E2E_TOOLS="$root/build/win64/e2e-tools" \
    timeout 900 bash "$script" >"$log" 2>&1 </dev/null
  sed "s|^|  $(basename "$script"): |" "$log"
  line=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$log" | tail -1)
  if [ -n "$line" ]; then
    count "$(echo "$line" | cut -d' ' -f1)" "$(echo "$line" | cut -d' ' -f3)"
  else
    count 0 1
  fi
}

layer "Windows x86_64 build"
win64_ok=0
step "win64 build" bash -c 'cmake --preset win64 >/dev/null && cmake --build build/win64 -j'"$jobs" && win64_ok=1

if ((win64_ok)); then
  source tests/e2e/lib.sh
  e2e_init
  # One Wine prefix for the whole run; every test works in a fresh copy of it.
  export E2E_CACHE=$E2E_TMP
  step "Wine prefix" e2e_make_prefix "$E2E_CACHE"

  layer "Windows-side tests under Wine"
  e2e_start_display
  e2e_copy_prefix "$E2E_TMP/prefix-win32"
  rm -f build/win64/win32-tests.json
  timeout 300 "$E2E_WINE" build/win64/vellora_win32_tests.exe \
    --gtest_output=json:build/win64/win32-tests.json >build/win64/win32-tests.log 2>&1 </dev/null
  count_gtest $? build/win64/win32-tests.json build/win64/win32-tests.log

  layer "end-to-end tests under Xvfb and Wine"
  for script in tests/e2e/test_*.sh; do run_script "$script"; done
fi

layer "Windows i686 build"
win32_ok=0
step "win32 build" bash -c 'cmake --preset win32 >/dev/null && cmake --build build/win32 -j'"$jobs" && win32_ok=1

if ((win64_ok && win32_ok)); then
  layer "release: scripts/package.sh signing, its setup under Wine"
  # Both builds are made by now: packing them only copies, signs and compresses.
  for script in tests/release/test_*.sh; do run_script "$script"; done
fi

layer "native Release build and unit tests"
# Every preset builds in Release as well as in its own type; the Windows presets are Release.
if step "native Release build" bash -c 'cmake --preset native -B build/native-release \
    -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build build/native-release -j'"$jobs"; then
  rm -f build/native-release/unit-tests.json
  build/native-release/tests/vellora_unit_tests \
    --gtest_output=json:build/native-release/unit-tests.json \
    >build/native-release/unit-tests.log 2>&1
  count_gtest $? build/native-release/unit-tests.json build/native-release/unit-tests.log
fi

layer "native unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
if step "native-asan build" bash -c 'cmake --preset native-asan >/dev/null &&
    cmake --build build/native-asan -j'"$jobs"' --target vellora_unit_tests'; then
  rm -f build/native-asan/unit-tests.json
  build/native-asan/tests/vellora_unit_tests --gtest_output=json:build/native-asan/unit-tests.json \
    >build/native-asan/unit-tests.log 2>&1
  count_gtest $? build/native-asan/unit-tests.json build/native-asan/unit-tests.log
fi

layer "done in $((SECONDS - started)) s"
echo "$passed passed, $failed failed"
((failed == 0))
