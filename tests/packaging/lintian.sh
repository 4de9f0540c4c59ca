#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# lintian on the packages that .changes files name, down to pedantic remarks: any tag fails but one,
# and the tags it finds are listed. Debian 13's lintian asks for Standards-Version 4.7.2, which Debian
# 12's warns is newer than any it knows: the package keeps 4.6.2, and Debian 13's remark that it is
# out of date is let pass.
set -euo pipefail
report=$(lintian --fail-on none --pedantic --display-info --info "$@")
tags=$(grep -E '^[EWIPXO]: ' <<<"$report" || true)
if grep -Ev '^I: torvane source: out-of-date-standards-version ' <<<"$tags" | grep -q .; then
    printf '%s\n' "$report"
    exit 1
fi
lintian --version
printf '%s\n' "${tags:-no tags}"
