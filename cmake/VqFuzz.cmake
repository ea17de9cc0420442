# The fuzz build beside the test build: the tree built again by clang with libFuzzer, AddressSanitizer and
# UBSan (tests/fuzz), and one brief ctest run per door. Left out, with a message, where clang++ is missing.
find_program(VQ_CLANGXX NAMES clang++-14 clang++)
if(NOT VQ_CLANGXX)
  message(STATUS "clang++ not found: the fuzz targets are not built")
  return()
endif()

include(ExternalProject)
include("${VQ_ROOT}/tests/fuzz/Doors.cmake")
set(VQ_FUZZ_SECONDS 3 CACHE STRING "How long ctest runs each fuzz target")
# Few jobs: the fuzz build runs beside the test build's own.
set(VQ_FUZZ_JOBS 2 CACHE STRING "Parallel jobs of the fuzz build")
set(fuzz_dir "${CMAKE_BINARY_DIR}/fuzz")
set(fuzz_bins)
foreach(door IN LISTS VQ_FUZZ_DOORS)
  list(APPEND fuzz_bins "${fuzz_dir}/tests/fuzz/fuzz_${door}")
endforeach()
ExternalProject_Add(vq_fuzz_build
  SOURCE_DIR "${VQ_ROOT}"
  BINARY_DIR "${fuzz_dir}"
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${VQ_CLANGXX} -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS=-O1 -g"
             -DVQ_FUZZ=ON -DVQ_TESTS=OFF -DVQ_BENCHMARKS=OFF -DVQ_SANITIZE=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build "${fuzz_dir}" --target vq_fuzzers -j ${VQ_FUZZ_JOBS}
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${fuzz_bins}
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD OFF)

foreach(door IN LISTS VQ_FUZZ_DOORS)
  set(max_len ${VQ_FUZZ_MAX_LEN})
  if(DEFINED VQ_FUZZ_MAX_LEN_${door})
    set(max_len ${VQ_FUZZ_MAX_LEN_${door}})
  endif()
  set(seeds "${VQ_ROOT}/tests/fuzz/seeds/${door}")
  if(DEFINED VQ_FUZZ_SEEDS_${door})
    set(seeds ${VQ_FUZZ_SEEDS_${door}})
  endif()
  add_test(NAME fuzz.${door}
           COMMAND "${VQ_ROOT}/tests/fuzz/run-fuzzer.sh" "${fuzz_dir}/tests/fuzz/fuzz_${door}" ${VQ_FUZZ_SECONDS}
                   ${max_len} ${seeds})
  set_tests_properties(fuzz.${door} PROPERTIES TIMEOUT 120 LABELS fuzz)
endforeach()
