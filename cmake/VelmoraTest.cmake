find_package(GTest REQUIRED)
include(GoogleTest)

# Every test is labelled with the name of its folder under tests/, so that `ctest -L core` runs
# one folder: the helpers below label the folder that they are called in, and with it every other
# test there. LABEL adds one label to the helper's own test: `deep` for the slow tests of a
# million levels, `x11` for those that need an X server.

function(velmora_label_folder)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set_property(DIRECTORY PROPERTY LABELS ${folder})
endfunction()

# velmora_test(NAME [LABEL label] LIBS...): the test NAME from NAME.cpp, linked with GoogleTest
# and LIBS.
function(velmora_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "")
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE GTest::gtest_main ${arg_UNPARSED_ARGUMENTS})
    # Discovery passes each property on as single words, so a list of labels would not survive
    # it; the folder's label comes from the folder instead.
    if(arg_LABEL)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${arg_LABEL})
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
    endif()
    velmora_label_folder()
endfunction()

# velmora_qt_test(NAME [LABEL label] LIBS...): the Qt Test NAME from NAME.cpp, linked with Qt Test
# and LIBS.
function(velmora_qt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "")
    add_executable(${name} ${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets ${arg_UNPARSED_ARGUMENTS})
    add_test(NAME ${name} COMMAND ${name})
    if(arg_LABEL)
        set_tests_properties(${name} PROPERTIES LABELS ${arg_LABEL})
    endif()
    velmora_label_folder()
endfunction()
