# `cmake --install` lays the game out under a prefix as the game looks for it (ProgramFolders.cpp): the programs in
# bin, the native libraries in lib/vexa, the asset bundles in share/vexa/assets, and a desktop entry with its icons.
# The folder names are fixed rather than taken from GNUInstallDirs, whose lib may be lib/<triplet>.
install(TARGETS vexa vexa-backend RUNTIME DESTINATION bin)
foreach(library x9core x9http x9ab x9cry)
    set_target_properties(${library} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${library} LIBRARY DESTINATION lib/vexa NAMELINK_SKIP)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/AssetBundle DESTINATION share/vexa/assets)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor PATTERN contents.txt EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/desktop/vexa.desktop DESTINATION share/applications)
