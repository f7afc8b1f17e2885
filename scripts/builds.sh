# The builds with tests that scripts/test and scripts/regenerate make, each a folder under the
# repository and its CMake options. Sourced after deps.sh; needs $root set to the repository.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL, when set, bound the jobs of a build and of
# a test run (by default ninja's own count, and one test per core).

# Debug with AddressSanitizer and UndefinedBehaviorSanitizer, no browser tests: the quick run's
# one build, the full run's first, and the one regenerate uses.
sanitized_build="$root/build-test"
sanitized_options=(-DCMAKE_BUILD_TYPE=Debug -DTWELVEBALLS_SANITIZE=ON -DTWELVEBALLS_BROWSER_TESTS=OFF)

# build_with_tests FOLDER OPTIONS...: configures FOLDER with the tests and the tools, and builds it.
build_with_tests() {
  local build="$1"
  shift
  cmake -S "$root" -B "$build" -G Ninja -DTWELVEBALLS_TESTS=ON "$@"
  cmake --build "$build"
}

# run_ctest FOLDER CTEST-ARGUMENTS...: runs the tests of a build, in parallel.
run_ctest() {
  local build="$1"
  shift
  (cd "$build" && ctest --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@")
}
