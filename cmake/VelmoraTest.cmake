find_package(GTest REQUIRED)
include(GoogleTest)

# velmora_test(NAME LIBS...): the test NAME from NAME.cpp, linked with GoogleTest and LIBS.
function(velmora_test name)
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE GTest::gtest_main ${ARGN})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# velmora_qt_test(NAME LIBS...): the Qt Test NAME from NAME.cpp, linked with Qt Test and LIBS.
function(velmora_qt_test name)
    add_executable(${name} ${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets ${ARGN})
    add_test(NAME ${name} COMMAND ${name})
endfunction()
