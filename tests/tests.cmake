include(GoogleTest)

add_executable(tests)
encerrado_sources(tests tests EXCEPT "/tests/fuzz/")
target_compile_options(tests PRIVATE -O0)
target_include_directories(tests PRIVATE tests)
target_link_libraries(tests PRIVATE scenes light_baker GTest::gmock GTest::gtest_main PkgConfig::Loopback)
gtest_discover_tests(tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit TIMEOUT 300)
