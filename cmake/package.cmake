# `cpack -G DEB` in a build directory: a Debian package "korvidane" of the
# same tree `cmake --install` makes, under /usr. Its dependencies are the
# shared libraries the programs link (ncurses, the C and C++ libraries),
# worked out by dpkg-shlibdeps where it is installed and otherwise named.
set(CPACK_PACKAGE_NAME korvidane)
set(CPACK_PACKAGE_VENDOR "KORVIDANE developers")
set(CPACK_PACKAGE_CONTACT "KORVIDANE developers <korvidane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "text-mode development environment and 6800-family cross assemblers for microcontroller boards")
set(CPACK_PACKAGE_DESCRIPTION
    "korvidan: a pull-down menu bar over a serial terminal to a board, with S19 upload, capture, \
CPU/MCU profiles and tool runs; the cross assemblers xasm, xasm01 and xasm11, the S19 converter \
srecconv, the chain launcher korvchan and the simulated board boardsim.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
find_program(KORV_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(KORV_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libncursesw6, libstdc++6")
endif()
include(CPack)
