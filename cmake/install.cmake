# `cmake --install` puts the program on the system as a desktop application:
#   lib/veltrano/                   the program folder: the executable with its data beside it
#   bin/veltrano                    a relative symbolic link to it; the program finds its folder from the
#                                   link's target, so it starts the same from any working folder
#   share/applications/, share/icons/hicolor/, share/metainfo/
#                                   desktop entry, icon and AppStream metadata, all named by the id
include(GNUInstallDirs)

set(VELTRANO_APP_ID org.veltrano.Veltrano)
set(VELTRANO_INSTALL_PROGRAM_DIR lib/veltrano)

# The task bar finds the desktop entry, and with it the menu's name and icon, by this name.
target_compile_definitions(veltrano PRIVATE VELTRANO_APP_ID="${VELTRANO_APP_ID}")

# The program's own files are replaced by every install.
install(TARGETS veltrano RUNTIME DESTINATION ${VELTRANO_INSTALL_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/English.lng ${PROJECT_SOURCE_DIR}/data/Italiano.lng
              ${PROJECT_SOURCE_DIR}/data/dallas9.wav
        DESTINATION ${VELTRANO_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/msagent DESTINATION ${VELTRANO_INSTALL_PROGRAM_DIR})

# The database and the language choice are the user's: the sample files go in only where the program
# folder does not have them yet, as for the build's program folder, so a second install keeps every
# airport, note and language choice saved since.
install(CODE "
    set(SRC \"${PROJECT_SOURCE_DIR}/data\")
    set(DST \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELTRANO_INSTALL_PROGRAM_DIR}\")
    message(STATUS \"Adding missing sample files to \${DST}, keeping those there\")
    include(\"${PROJECT_SOURCE_DIR}/scripts/copy-missing.cmake\")
")

# The command: made in the build tree and installed as a link.
file(RELATIVE_PATH _veltrano_link_target ${CMAKE_BINARY_DIR}/install/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_BINARY_DIR}/install/${VELTRANO_INSTALL_PROGRAM_DIR}/veltrano)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ${_veltrano_link_target} ${CMAKE_BINARY_DIR}/install/veltrano SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install/veltrano DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry names the command by its full path, known only when the install runs (--prefix).
install(CODE "
    set(VELTRANO_COMMAND \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/veltrano\")
    set(VELTRANO_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/desktop/${VELTRANO_APP_ID}.desktop.in\")
    set(VELTRANO_DESKTOP_ENTRY \"${CMAKE_BINARY_DIR}/install/${VELTRANO_APP_ID}.desktop\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/desktop-entry.cmake\")
")
install(FILES ${CMAKE_BINARY_DIR}/install/${VELTRANO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The windows' own icon, so the menu and the task bar show the same picture.
install(FILES ${PROJECT_SOURCE_DIR}/src/airports/pictures/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps RENAME ${VELTRANO_APP_ID}.png)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${VELTRANO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
