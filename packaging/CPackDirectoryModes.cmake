# SPDX-License-Identifier: MIT
# Run by cpack on the staged files: mkdir leaves the umask in directory modes, the package must not.
file(GLOB_RECURSE directories LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
list(FILTER directories EXCLUDE REGEX "[;]")
foreach(directory IN LISTS directories)
    if(IS_DIRECTORY "${directory}" AND NOT IS_SYMLINK "${directory}")
        file(CHMOD "${directory}" PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endif()
endforeach()
