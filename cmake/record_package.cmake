# The recording module as a Debian package of its own, "oskeva-record": FFmpeg's libraries
# come to those who record, not to everyone who watches the show or runs its screen saver
# (they add some 140 MB to a minimal system). The show's package suggests it: a recommended
# package is installed by default, which would bring the codecs back to everyone.
# Included by cmake/packaging.cmake before CPack.
install(TARGETS oskeva-record LIBRARY DESTINATION ${OSKEVA_MODULE_DIR} COMPONENT record)
set(OSKEVA_RECORD_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/packaging/oskeva-record/changelog)
set(PACKAGE_NAME oskeva-record)
configure_file(packaging/changelog.in ${OSKEVA_RECORD_CHANGELOG} @ONLY)
oskeva_gzip(${OSKEVA_RECORD_CHANGELOG} ${OSKEVA_RECORD_CHANGELOG}.gz)
add_custom_target(oskeva_record_docs ALL DEPENDS ${OSKEVA_RECORD_CHANGELOG}.gz)
install(FILES ${OSKEVA_RECORD_CHANGELOG}.gz packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/oskeva-record COMPONENT record)

list(APPEND CPACK_COMPONENTS_ALL record)
set(CPACK_DEBIAN_RECORD_PACKAGE_NAME oskeva-record)
set(CPACK_DEBIAN_RECORD_PACKAGE_SECTION video)
# The module speaks to the program of the same build only; FFmpeg's libraries are found by
# dpkg-shlibdeps.
set(CPACK_DEBIAN_RECORD_PACKAGE_DEPENDS "oskeva (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SUGGESTS oskeva-record)
set(CPACK_DEBIAN_RECORD_DESCRIPTION
    "New Year fireworks show - recording into video files
Lets the fireworks show record itself into MP4 (H.264 and AAC), WebM (VP9 and
Opus) and GIF files: oskeva --record FILE films the show on a simulated clock,
without a window, as fast as it can be encoded.
.
This package holds the module that the program opens to record, linked to
FFmpeg's libraries. Pictures (.png) are recorded without it.")

# As the program: every relocation resolved at start, then read-only.
target_link_options(oskeva-record PRIVATE LINKER:-z,relro,-z,now)
