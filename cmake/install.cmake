# What `cmake --install` puts in place: the program with its menu entry and icon, and the
# engine as a package that other projects find with find_package(Sprites).
include(CMakePackageConfigHelpers)

install(TARGETS oskeva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES desktop/oskeva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
        RENAME oskeva.png)

install(TARGETS sprites EXPORT SpritesTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sprites)
set(SPRITES_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Sprites)
install(EXPORT SpritesTargets NAMESPACE Sprites:: DESTINATION ${SPRITES_CMAKE_DIR})
configure_package_config_file(cmake/SpritesConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/SpritesConfig.cmake
                              INSTALL_DESTINATION ${SPRITES_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/SpritesConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/SpritesConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/SpritesConfigVersion.cmake
        DESTINATION ${SPRITES_CMAKE_DIR})
