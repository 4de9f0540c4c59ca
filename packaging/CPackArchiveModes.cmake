# SPDX-License-Identifier: MIT
# Run by cpack on the finished .deb: the ar members carry the umask in their modes; Debian's own are 0644.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${package}" size)
    set(header 8) # after "!<arch>\n"
    while(header LESS size)
        math(EXPR mode_at "${header} + 40")
        math(EXPR size_at "${header} + 48")
        file(READ "${package}" mode OFFSET ${mode_at} LIMIT 8)
        file(READ "${package}" length OFFSET ${size_at} LIMIT 10)
        string(STRIP "${length}" length)
        if(NOT mode STREQUAL "100644  ")
            execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none"
                sh "${package}" ${mode_at} COMMAND_ERROR_IS_FATAL ANY)
        endif()
        # Members start on even offsets.
        math(EXPR header "${header} + 60 + ${length} + ${length} % 2")
    endwhile()
endforeach()
