find_package(GTest REQUIRED)
include(GoogleTest)

# velmora_test(NAME LIBS...): the test NAME from NAME.cpp, linked with GoogleTest and LIBS.
function(velmora_test name)
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE GTest::gtest_main ${ARGN})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()
