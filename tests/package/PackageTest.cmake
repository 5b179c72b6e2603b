# Builds the Debian package of the build folder BUILD into the scratch folder WORK, checks what it
# declares and holds, unpacks it there and runs both programs from the unpacked tree, and has the
# software-centre metadata validated. Nothing is installed into the system.
#
# Takes BUILD, WORK, VERSION (the project's) and the tools CPACK, DPKG_DEB, APPSTREAMCLI, TIMEOUT.
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} exited with ${status}:\n${output}${errors}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

run(${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK}/cpack)
run(dpkg --print-architecture)
string(STRIP "${output}" architecture)
set(deb ${WORK}/cpack/velmora_${VERSION}_${architecture}.deb)
if(NOT EXISTS ${deb})
    message(FATAL_ERROR "no ${deb}")
endif()

# The fields that apt reads: the version is the project's, and the dependencies are those that
# dpkg-shlibdeps found in the programs, with the versions that it computed.
foreach(field Package Version Section Maintainer Depends Description)
    run(${DPKG_DEB} -f ${deb} ${field})
    string(STRIP "${output}" ${field})
endforeach()
if(NOT Package STREQUAL "velmora" OR NOT Version STREQUAL "${VERSION}" OR
   NOT Section STREQUAL "math")
    message(FATAL_ERROR "package ${Package}, version ${Version}, section ${Section}")
endif()
if(NOT Maintainer MATCHES "^[^<>]+ <[^<>@]+@[^<>@]+>$" OR Description STREQUAL "")
    message(FATAL_ERROR "maintainer \"${Maintainer}\", description \"${Description}\"")
endif()
foreach(library libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6)
    if(NOT Depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
        message(FATAL_ERROR "Depends lacks a versioned ${library}: ${Depends}")
    endif()
endforeach()

# The programs and what the desktop needs of them, and nothing outside the folders that a
# program's package may fill: no libraries or headers of the build.
run(${DPKG_DEB} -c ${deb})
string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" files "${output}")
list(TRANSFORM files STRIP)
foreach(file usr/bin/velmora usr/bin/velmora-batch usr/share/applications/velmora.desktop
             usr/share/icons/hicolor/scalable/apps/velmora.svg
             usr/share/metainfo/io.github.velmora.velmora.metainfo.xml)
    if(NOT "./${file}" IN_LIST files)
        message(FATAL_ERROR "the package lacks ${file}:\n${output}")
    endif()
endforeach()
foreach(file IN LISTS files)
    if(NOT file MATCHES "^\\./usr/(bin|share/(applications|icons|metainfo|man|doc))/")
        message(FATAL_ERROR "the package holds ${file}, outside the folders of a program")
    endif()
endforeach()

set(root ${WORK}/root)
run(${DPKG_DEB} -x ${deb} ${root})

file(WRITE ${WORK}/line.txt "a*(b+0)\n")
execute_process(COMMAND ${root}/usr/bin/velmora-batch --fields postfix,simplified_infix
                INPUT_FILE ${WORK}/line.txt OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR
   NOT output STREQUAL "{\"postfix\":\"a b 0 + *\",\"simplified_infix\":\"(a)*(b)\"}\n")
    message(FATAL_ERROR "the packaged velmora-batch exited with ${status}:\n${output}")
endif()

# The window takes no command line and stays open until it is closed, so it is stopped from
# outside. It counts as started when it was still running when stopped, as timeout's status 124
# tells (a window that cannot start ends at once, with a status of its own), and when it wrote
# nothing on the way: no missing library, plugin or font.
set(runtime ${WORK}/runtime)
file(MAKE_DIRECTORY ${runtime})
file(CHMOD ${runtime} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        XDG_RUNTIME_DIR=${runtime} ${TIMEOUT} -s TERM 5 ${root}/usr/bin/velmora
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 124 OR NOT output STREQUAL "" OR NOT errors STREQUAL "")
    message(FATAL_ERROR "the packaged window ended with ${status} before it was stopped, or "
                        "wrote:\n${output}${errors}")
endif()

# The metadata as software centres read it from the installed tree, with the desktop entry that
# it launches.
run(${APPSTREAMCLI} validate-tree --no-net ${root})
