# SPDX-License-Identifier: MIT
"""The build's facts: NAME='value' lines of the file $TORVANE_FACTS names, as the build wrote them."""
import os
import shlex


def facts():
    values = {}
    with open(os.environ['TORVANE_FACTS'], encoding='utf-8') as file:
        for line in file:
            words = shlex.split(line, comments=True)
            if len(words) == 1 and '=' in words[0]:
                name, value = words[0].split('=', 1)
                values[name] = value
    return values


def caption():
    return facts()['TORVANE_CAPTION']


def title_box():
    """The title picture's box in the client area: left, top, width, height."""
    return tuple(int(number) for number in facts()['TORVANE_TITLE_BOX'].split(','))


def client_size():
    found = facts()
    return int(found['TORVANE_CLIENT_WIDTH']), int(found['TORVANE_CLIENT_HEIGHT'])
