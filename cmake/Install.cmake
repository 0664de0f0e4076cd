# The program and its Resources folder stand together in lib/tarvix, and the command is a relative link to it.

set(program_folder lib/tarvix/bin)
install(TARGETS tarvix RUNTIME DESTINATION ${program_folder})
install(DIRECTORY ${PROJECT_BINARY_DIR}/Resources DESTINATION lib/tarvix)

set(staging_folder ${PROJECT_BINARY_DIR}/install)
file(MAKE_DIRECTORY ${staging_folder})
file(CREATE_LINK ../${program_folder}/tarvix ${staging_folder}/tarvix SYMBOLIC)
install(FILES ${staging_folder}/tarvix DESTINATION bin)

get_target_property(icon_folder tarvix_icon BINARY_DIR)
foreach(size IN ITEMS 16 24 32 48 64 96 128 256)
    install(FILES ${icon_folder}/Tarvix-${size}x${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tarvix.png)
endforeach()

# The prefix is known only when installing, and need not be on the desktop's search path.
install(CODE "
    get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}/\" ABSOLUTE)
    configure_file(\"${PROJECT_SOURCE_DIR}/resources/tarvix.desktop.in\" \"${staging_folder}/tarvix.desktop\" @ONLY)")
install(FILES ${staging_folder}/tarvix.desktop DESTINATION share/applications)
