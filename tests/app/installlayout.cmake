# Installs a built tree the two ways installs are run and checks where every
# file lands:
#   cmake -DBUILD_DIR=<build> -DWORK=<scratch folder> -DINSTALL_DIR=<program
#         folder below the prefix> -DBIN_DIR=<bin> -DDATA_DIR=<share>
#         -P installlayout.cmake
# - as a packager: DESTDIR=<WORK>/stage with the prefix /usr given at install
#   time; everything must be below <WORK>/stage/usr and nothing below a second
#   copy of the DESTDIR path;
# - as a player: the prefix <WORK>/prefix given at install time, then a
#   second install over it, which must keep the player's changed settings.
cmake_minimum_required(VERSION 3.22)
foreach(var BUILD_DIR WORK INSTALL_DIR BIN_DIR DATA_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "installlayout.cmake: ${var} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(install_into prefix destdir)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${destdir}"
                ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "install into ${destdir}${prefix} failed:\n${out}${err}")
    endif()
endfunction()

# Every file the install rules promise, below `root` (DESTDIR and prefix).
function(expect_layout root prefix)
    set(program_dir "${root}${prefix}/${INSTALL_DIR}")
    foreach(file lumset Data/vodb.db control/config.txt control/items_control.txt
                 tables/servers.txt tables/skills.txt tables/items.txt tables/maps.txt)
        if(NOT EXISTS "${program_dir}/${file}")
            message(FATAL_ERROR "missing: ${program_dir}/${file}")
        endif()
    endforeach()
    foreach(file ${DATA_DIR}/applications/lumset.desktop
                 ${DATA_DIR}/icons/hicolor/48x48/apps/lumset.png)
        if(NOT EXISTS "${root}${prefix}/${file}")
            message(FATAL_ERROR "missing: ${root}${prefix}/${file}")
        endif()
    endforeach()
    set(link "${root}${prefix}/${BIN_DIR}/lumset")
    file(REAL_PATH "${link}" resolved)
    file(REAL_PATH "${program_dir}/lumset" program)
    if(NOT IS_SYMLINK "${link}" OR NOT resolved STREQUAL program)
        message(FATAL_ERROR "${link} does not lead to ${program_dir}/lumset")
    endif()
endfunction()

# As a packager.
set(stage "${WORK}/stage")
install_into(/usr "${stage}")
expect_layout("${stage}" /usr)
file(GLOB_RECURSE everything LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
foreach(file IN LISTS everything)
    if(NOT file MATCHES "^usr/")
        message(FATAL_ERROR "installed outside the prefix: ${stage}/${file}")
    endif()
endforeach()

# As a player, twice.
set(prefix "${WORK}/prefix")
install_into("${prefix}" "")
expect_layout("" "${prefix}")
set(config "${prefix}/${INSTALL_DIR}/control/config.txt")
file(WRITE "${config}" "login player\n")
install_into("${prefix}" "")
file(READ "${config}" kept)
if(NOT kept STREQUAL "login player\n")
    message(FATAL_ERROR "a second install replaced the player's ${config}")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "install layout as promised, with DESTDIR and with a prefix")
