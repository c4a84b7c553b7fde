# The Debian package: `cmake --build build/release --target package` writes velmora_VERSION_ARCH.deb.

# Debian wants these compressed, and the same bytes from every build.
foreach(file changelog velmora.6)
    set(packed ${PROJECT_BINARY_DIR}/package/${file}.gz)
    set(unpacked ${PROJECT_SOURCE_DIR}/desktop/${file})
    if(EXISTS ${unpacked}.in)
        configure_file(${unpacked}.in ${PROJECT_BINARY_DIR}/package/${file} @ONLY)
        set(unpacked ${PROJECT_BINARY_DIR}/package/${file})
    endif()
    add_custom_command(OUTPUT ${packed} COMMAND gzip -9nc ${unpacked} > ${packed} DEPENDS ${unpacked})
    list(APPEND packed_files ${packed})
endforeach()
add_custom_target(velmora_package_files ALL DEPENDS ${packed_files})

install(FILES ${PROJECT_SOURCE_DIR}/desktop/copyright DESTINATION share/doc/velmora)
install(FILES ${PROJECT_BINARY_DIR}/package/changelog.gz DESTINATION share/doc/velmora RENAME changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/package/velmora.6.gz DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <developers@velmora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D idle mining game")
set(CPACK_PACKAGE_DESCRIPTION
    "Break stones, haul coal to the drill, sell ore, hire a crew of miners, ride the
carts and dig ever deeper: twelve floors through a sunlit quarry, ice caverns
and magma depths. It is played with one finger or the mouse.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's section for games wants the program in /usr/games, apart from every other program.
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries follow from the program; the font and the drawing drivers are opened at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, libegl-mesa0")
set(CPACK_STRIP_FILES ON)
include(CPack)
