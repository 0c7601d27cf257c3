# GUI: the windows over the core, in a library the program and the tests link.
add_library(lumset_gui STATIC
    app/programicon.cpp
    app/programstate.cpp
    app/startup.cpp
    mainwindow/tform1.cpp
    mainwindow/tform1.ui
    mainwindow/formsettings.cpp
    mainwindow/documentcommands.cpp
    mainwindow/textfileopener.cpp
    resources/lumset.qrc
)
# Tests and tools reach the controls through the generated ui_*.h headers.
target_include_directories(lumset_gui PUBLIC ${CMAKE_SOURCE_DIR}
                           ${CMAKE_CURRENT_BINARY_DIR}/lumset_gui_autogen/include)
target_link_libraries(lumset_gui PUBLIC lumset_core Qt6::Widgets)

add_executable(lumset app/main.cpp)
target_link_libraries(lumset PRIVATE lumset_gui)
set_target_properties(lumset PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LUMSET_BOT_DIR})

# The sample bot folder is copied beside the program once; later builds keep
# whatever the player changed in it.
foreach(sample_file control/config.txt control/items_control.txt tables/servers.txt)
    if(NOT EXISTS ${LUMSET_BOT_DIR}/${sample_file})
        configure_file(${CMAKE_SOURCE_DIR}/sample/${sample_file}
                       ${LUMSET_BOT_DIR}/${sample_file} COPYONLY)
    endif()
endforeach()

add_subdirectory(tools)
