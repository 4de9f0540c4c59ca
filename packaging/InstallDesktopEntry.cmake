# SPDX-License-Identifier: MIT
# Installs the desktop entry naming the program by its installed path, so the menu finds it off PATH too.
set(program "${CMAKE_INSTALL_PREFIX}/${TORVANE_GAMESDIR}/torvane")
# A path with reserved characters is quoted and escaped as desktop entries require.
if(NOT program MATCHES "^[A-Za-z0-9/._+-]+$")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    string(REPLACE "%" "%%" program "${program}")
    set(program "\"${program}\"")
    # The desktop entry's own escaping of backslashes in string values.
    string(REPLACE "\\" "\\\\" program "${program}")
endif()
file(READ "${TORVANE_DESKTOP_SOURCE}" text)
string(REPLACE "\nExec=torvane\n" "\nExec=${program}\n" entry "${text}")
if(entry STREQUAL text)
    message(FATAL_ERROR "${TORVANE_DESKTOP_SOURCE} has no line Exec=torvane to point at ${program}")
endif()
# One staged copy per destination: packagings running side by side must not write the same file.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(name "${TORVANE_DESKTOP_SOURCE}" NAME)
set(staged "${TORVANE_DESKTOP_STAGED}/${destination}/${name}")
file(WRITE "${staged}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TORVANE_APPLICATIONSDIR}" TYPE FILE FILES "${staged}")
