#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one briefly on its seed
# corpus (a copy, so the seeds stay as they are). FUZZ_SECONDS sets how long.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
buildDir=build-fuzz
cmake -S . -B "$buildDir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZERUDARO_FUZZ=ON -DZERUDARO_TESTS=OFF -DZERUDARO_BENCH=OFF >/dev/null
cmake --build "$buildDir" -j"$(nproc)" --target descriptionLoader_fuzz screenDump_fuzz dosNames_fuzz \
      inpcDecompile_fuzz memberFile_fuzz helpFile_fuzz formula_fuzz scheduleText_fuzz selectionList_fuzz \
      dataFile_fuzz optionsFile_fuzz rootMemory_fuzz keyDecoder_fuzz keyScript_fuzz dosPaths_fuzz \
      inpcCompile_fuzz importJson_fuzz importCsv_fuzz windowWire_fuzz descriptionSeeds examples

run() {  # target, seed folders...
  local target=$1; shift
  local work; work=$(mktemp -d)
  for seeds in "$@"; do cp -r "$seeds"/. "$work"/; done
  echo "== $target ($seconds s)"
  "$(find "$buildDir" -name "$target" -type f -perm -u+x | head -n 1)" "$work" \
      -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 2>&1 \
    | grep -E '^(stat::number_of_executed_units|==[0-9]+==|SUMMARY|.*(crash|leak|timeout|oom)-)' || true
  local status=${PIPESTATUS[0]}
  rm -rf "$work"
  return "$status"
}

status=0
run descriptionLoader_fuzz "$buildDir/fuzz/descriptionLoader_corpus" || status=1
run screenDump_fuzz fuzz/screenDump_corpus || status=1
run dosNames_fuzz fuzz/dosNames_corpus || status=1
run memberFile_fuzz fuzz/memberFile_corpus || status=1
run helpFile_fuzz fuzz/helpFile_corpus || status=1
run formula_fuzz fuzz/formula_corpus || status=1
run scheduleText_fuzz fuzz/scheduleText_corpus || status=1
run selectionList_fuzz fuzz/selectionList_corpus || status=1
for target in dataFile optionsFile rootMemory keyDecoder keyScript dosPaths inpcCompile importJson importCsv windowWire; do
  run "${target}_fuzz" "fuzz/${target}_corpus" || status=1
done
mkdir -p "$buildDir/inpcSeeds" && cp "$buildDir"/examples/*.INP "$buildDir/inpcSeeds/"
run inpcDecompile_fuzz "$buildDir/inpcSeeds" || status=1
exit "$status"
