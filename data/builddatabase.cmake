# Builds the reference database from SQL files: cmake -DSQLITE3=<sqlite3>
# -DOUTPUT=<db> -DSQL_FILES=<a.sql;b.sql;...> -P builddatabase.cmake
#
# The files run in order into a temporary database, each with -bail so the
# first failing statement stops the build with sqlite3's message. Only a
# complete database is renamed into place: a failed build never leaves a
# half-filled file that a later build would take for current.
foreach(var SQLITE3 OUTPUT SQL_FILES)
    if(NOT ${var})
        message(FATAL_ERROR "builddatabase.cmake: ${var} is not set")
    endif()
endforeach()

get_filename_component(out_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
set(temp "${OUTPUT}.tmp")
file(REMOVE "${temp}")

foreach(sql IN LISTS SQL_FILES)
    execute_process(
        COMMAND "${SQLITE3}" -bail "${temp}"
        INPUT_FILE "${sql}"
        RESULT_VARIABLE rc
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err)
    # sqlite3 reports some failures only on stderr; either sign fails.
    if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
        file(REMOVE "${temp}")
        message(FATAL_ERROR "Reference database: ${sql} failed (exit ${rc}):\n${err}${out}")
    endif()
endforeach()

# Statistics for the query planner. The searches compare names with a LIKE
# that ignores letter case in every alphabet, which no index can serve; with
# the statistics the planner starts from the small table the pattern filters
# (items or places) and reaches the offers through their index, instead of
# testing the pattern against every offer.
execute_process(
    COMMAND "${SQLITE3}" -bail "${temp}" "ANALYZE;"
    RESULT_VARIABLE rc
    ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    file(REMOVE "${temp}")
    message(FATAL_ERROR "Reference database: ANALYZE failed (exit ${rc}):\n${err}")
endif()

file(RENAME "${temp}" "${OUTPUT}")
