# The Debian package of this build, made by CPack's DEB generator from the installed tree
# (scripts/package.sh builds and checks it). CPack packs what `cmake --install` puts in place,
# with the version of the one version definition, so the package cannot differ from the
# build; dpkg-shlibdeps finds the dependencies from the binaries.
set(maintainer "TallyPad developers <tallypad@users.noreply.github.com>")
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tallypad)

# The licence in Debian's machine-readable copyright format: the text indented, '.' for an
# empty line.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" notice "${licence}")
set(holders "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
file(WRITE ${data_out}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: TallyPad
Source: ${TALLYPAD_HOMEPAGE}

Files: *
Copyright: ${holders}
License: MIT
 ${licence}
")

# A native package's changelog: one entry for this version, dated by SOURCE_DATE_EPOCH when
# it is set, so that the package builds reproducibly.
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${data_out}/changelog
"tallypad (${PROJECT_VERSION}) unstable; urgency=medium

  * Version ${PROJECT_VERSION} of the calculator and its terminal calculator.

 -- ${maintainer}  ${changelog_date}
")
add_custom_command(OUTPUT ${data_out}/changelog.gz
  COMMAND ${GZIP} -9nkf ${data_out}/changelog DEPENDS ${data_out}/changelog VERBATIM)
add_custom_target(package_data ALL DEPENDS ${data_out}/changelog.gz)
install(FILES ${data_out}/copyright ${data_out}/changelog.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallypad)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TallyPad developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scientific calculator with a keypad window")
set(CPACK_PACKAGE_DESCRIPTION
"TallyPad is a scientific calculator for the desktop: a keypad window with an
input line and a result line, exact error positions, user variables and
functions, six display modes and three number standards.
.
The package also holds tallypad-cli, the same engine in a terminal, with exit
codes and error positions for scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${maintainer}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TALLYPAD_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# tallypad-cli loads the line editor at a terminal only, and reads lines without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libedit2)
include(CPack)
