# SPDX-License-Identifier: MIT
# A test that cannot run on this machine, for want of a tool or a package, exits with 77 and says why: CTest
# counts it skipped, neither passed nor failed.

# torvane_test_may_skip(<test>...): the tests exit 77 where something they need is missing.
function(torvane_test_may_skip)
    set_tests_properties(${ARGN} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# torvane_add_skipped_test(<name> <reason>): a test whose tool the build did not find, kept in the list so
# that every run says it was skipped and why.
function(torvane_add_skipped_test name reason)
    add_test(NAME ${name} COMMAND sh -c "echo \"$0: skipped\"; exit 77" "${reason}")
    torvane_test_may_skip(${name})
endfunction()
