include(GoogleTest)

add_executable(tests)
encerrado_sources(tests tests EXCEPT "/tests/fuzz/")
target_compile_options(tests PRIVATE -O0)
target_include_directories(tests PRIVATE tests)
target_link_libraries(tests PRIVATE scenes light_baker GTest::gmock GTest::gtest_main PkgConfig::Loopback)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit TIMEOUT 300)

# playtest_test(NAME ARGUMENTS...)
function(playtest_test name)
  add_test(NAME playtest.${name} COMMAND playtest ${ARGN})
  set_tests_properties(playtest.${name} PROPERTIES LABELS playtest TIMEOUT 600)
endfunction()

if(ENCERRADO_SANITIZE)
  playtest_test(monkey monkey --seed 1 --minutes 2 --scene EscenaJuego)

  # The readers are compiled again into each target, so that the fuzzer can see their branches.
  foreach(reader dat preferences configuration)
    add_executable(fuzz_${reader} tests/fuzz/readers_fuzz.cpp)
    target_compile_definitions(fuzz_${reader} PRIVATE FUZZED=${reader})
    target_compile_options(fuzz_${reader} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${reader} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${reader} PRIVATE fuzzed_readers game)
    add_test(NAME fuzz.${reader} COMMAND fuzz_${reader} -seed=1 -runs=2000)
  endforeach()
  add_library(fuzzed_readers OBJECT src/engine/platform/nrbf_reader.cpp src/engine/platform/toml_text.cpp
                                    src/engine/platform/preferences.cpp src/engine/platform/configuration.cpp)
  target_compile_options(fuzzed_readers PRIVATE -O1 -fsanitize=fuzzer-no-link)
  target_link_libraries(fuzzed_readers PRIVATE engine PkgConfig::Engine)
else()
  include(tests/routes.cmake)
endif()
