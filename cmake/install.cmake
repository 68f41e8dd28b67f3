# What `cmake --install` puts in place, in components that become the Debian packages:
# "program" (the show with its menu entry, icon, manual, metadata and screen-saver files), "dev"
# (the engine without Qt, found with find_package(Sprites)) and "dev_qt" (its Qt adapter,
# find_package(Sprites COMPONENTS Qt)).
include(CMakePackageConfigHelpers)

install(TARGETS oskeva RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES packaging/oskeva.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT program)
install(FILES assets/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps
        RENAME oskeva.png COMPONENT program)
install(FILES packaging/org.oskeva.Oskeva.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(FILES packaging/screensaver/oskeva.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config COMPONENT program)
install(FILES packaging/screensaver/oskeva.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications/screensavers COMPONENT program)

# Debian wants manuals and changelogs compressed, without a time stamp in the gzip header so
# that two builds give the same package.
function(oskeva_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND gzip -9nc ${source} > ${output}
                     DEPENDS ${source} VERBATIM)
endfunction()
set(OSKEVA_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/packaging/oskeva.6.gz)
oskeva_gzip(${CMAKE_CURRENT_SOURCE_DIR}/packaging/oskeva.6 ${OSKEVA_MAN_PAGE})
install(FILES ${OSKEVA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)

# Each package carries its own copyright and changelog, as every Debian package does.
set(OSKEVA_DOCS ${OSKEVA_MAN_PAGE})
foreach(package oskeva libsprites-dev libsprites-qt-dev)
  set(PACKAGE_NAME ${package})
  set(changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/${package}/changelog)
  configure_file(packaging/changelog.in ${changelog} @ONLY)
  oskeva_gzip(${changelog} ${changelog}.gz)
  list(APPEND OSKEVA_DOCS ${changelog}.gz)
  if(package STREQUAL oskeva)
    set(component program)
  elseif(package STREQUAL libsprites-qt-dev)
    set(component dev_qt)
  else()
    set(component dev)
  endif()
  install(FILES ${changelog}.gz packaging/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
add_custom_target(oskeva_docs ALL DEPENDS ${OSKEVA_DOCS})

install(TARGETS sprites EXPORT SpritesTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sprites COMPONENT dev)
set(SPRITES_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Sprites)
install(EXPORT SpritesTargets NAMESPACE Sprites:: DESTINATION ${SPRITES_CMAKE_DIR}
        COMPONENT dev)
# The adapter exports its target in a file of its own, which the package config reads only
# when the Qt component is asked for: a user of the core alone never needs Qt.
install(TARGETS sprites_qt EXPORT SpritesQtTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev_qt
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev_qt
        PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sprites/qt COMPONENT dev_qt)
install(EXPORT SpritesQtTargets NAMESPACE Sprites:: DESTINATION ${SPRITES_CMAKE_DIR}
        COMPONENT dev_qt)
configure_package_config_file(cmake/SpritesConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/SpritesConfig.cmake
                              INSTALL_DESTINATION ${SPRITES_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/SpritesConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/SpritesConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/SpritesConfigVersion.cmake
        DESTINATION ${SPRITES_CMAKE_DIR} COMPONENT dev)
