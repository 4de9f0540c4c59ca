# SPDX-License-Identifier: MIT
"""What a software centre shows of the installed game: the installation composed into a catalog, as a
distribution makes one (`appstreamcli compose`), then read back through the AppStream library, as GNOME
Software and Discover read it, under a Japanese locale and under C.

    software_centre.py --root ROOT --source SOURCE   ROOT holds usr/share/... as installed (a package unpacked)
    software_centre.py --build BUILD --source SOURCE a build tree, installed into a folder of its own first

Exits 77, naming the package, where the compose tool or the library's Python binding is missing.
"""
import argparse
import gzip
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

APP_ID = 'org.torvane.Torvane'
ORIGIN = 'torvane'
# The sizes a software centre takes its icon at: compose caches them from the installed theme.
CACHED_ICON_SIZES = {64, 128}

# What a player of each language reads, typed out: name, summary, the description's first words.
LISTINGS = {
    'ja': ('トルベーン', 'ルーレットあいての じゃんけんゲーム', 'トルベーンは ひとつの ウィンドウで'),
    'C': ('Torvane', 'Rock-paper-scissors with a roulette', 'Torvane is a one-window'),
}
LOCALES = {'ja': {'LANG': 'ja_JP.UTF-8', 'LANGUAGE': 'ja'}, 'C': {'LANG': 'C.UTF-8', 'LANGUAGE': ''}}
LATIN = re.compile('[A-Za-z]')

# Run in a process of its own for each locale: the library takes its locale from the environment once.
READER = r'''
import json, sys, gi
gi.require_version('AppStream', '1.0')
from gi.repository import AppStream
pool = AppStream.Pool()
pool.set_load_std_data_locations(False)
pool.add_extra_data_location(sys.argv[1], AppStream.FormatStyle.CATALOG)
pool.load(None)
found = pool.get_components_by_id(sys.argv[2])
found = found.as_array() if hasattr(found, 'as_array') else found
c = found[0]
developer = c.get_developer().get_name() if hasattr(c, 'get_developer') else c.get_developer_name()
releases = c.get_releases_plain().get_entries() if hasattr(c, 'get_releases_plain') else c.get_releases()
print(json.dumps({
    'locale': pool.get_locale(), 'count': len(found),
    'name': c.get_name(), 'summary': c.get_summary(), 'description': c.get_description(),
    'developer': developer,
    'icons': [[i.get_kind().value_nick, i.get_width(), i.get_name() or i.get_filename() or ''] for i in c.get_icons()],
    'releases': [[r.get_version(), r.get_description() or ''] for r in releases],
    'screenshots': [[s.get_kind().value_nick, s.get_caption() or '',
                     [[i.get_url(), i.get_width(), i.get_height()] for i in s.get_images()]]
                    for s in (c.get_screenshots_all() if hasattr(c, 'get_screenshots_all') else c.get_screenshots())],
}))
'''


class Failures(list):
    def check(self, condition, message):
        if not condition:
            self.append(message)


def compose(root, out):
    """The catalog a distribution would make of the installation, without the network."""
    # Its report says why an icon or a text was left out; the icon's SVG is read through gdk-pixbuf's loader.
    composed = subprocess.run(['appstreamcli', 'compose', '--no-net', '--no-color', '--print-report=full',
                               f'--origin={ORIGIN}', f'--result-root={out}', '--prefix=/usr', root],
                              capture_output=True, text=True)
    if composed.returncode != 0:
        sys.exit(f'appstreamcli compose failed:\n{composed.stdout}{composed.stderr}')
    return os.path.join(out, 'usr/share/swcatalog/xml')


def read(catalog, language):
    env = dict(os.environ, **LOCALES[language])
    env.pop('LC_ALL', None)
    with tempfile.TemporaryDirectory() as home:
        # The library keeps a cache of what it read: a private one, so no earlier run answers for this one.
        env.update(XDG_CACHE_HOME=home, HOME=home)
        printed = subprocess.run([sys.executable, '-c', READER, catalog, APP_ID], env=env, check=True,
                                 capture_output=True, text=True).stdout
    return json.loads(printed)


def changelog_releases(source):
    """Each entry of debian/changelog, newest first: its version and its items, each on one line."""
    entries = []
    with open(os.path.join(source, 'debian/changelog'), encoding='utf-8') as file:
        for line in file:
            header = re.match(r'torvane \(([0-9.]+)', line)
            if header:
                entries.append((header.group(1), []))
            elif line.startswith('  * '):
                entries[-1][1].append(line[4:].strip())
            elif line.startswith('    ') and entries and entries[-1][1]:
                entries[-1][1][-1] += ' ' + line.strip()
    return entries


def png_size(path):
    with open(path, 'rb') as file:
        header = file.read(24)
    return int.from_bytes(header[16:20], 'big'), int.from_bytes(header[20:24], 'big')


def cached_icons(catalog, out):
    """The icons the catalog lists as cached, by size, each with the file it names in the compose's output.

    appstreamcli compose (0.16 and 1.0) writes no origin into the catalog, and the library lists cached icons
    only where it finds them by origin: the catalog's own entries and the files beside them are what a software
    centre is handed."""
    with gzip.open(os.path.join(catalog, f'{ORIGIN}.xml.gz')) as file:
        component = next(c for c in ET.parse(file).getroot() if c.findtext('id') == APP_ID)
    icons = {}
    for icon in component.iter('icon'):
        if icon.get('type') == 'cached':
            size = int(icon.get('width'))
            icons[size] = os.path.join(out, 'usr/share/swcatalog/icons', ORIGIN, f'{size}x{size}', icon.text)
    return icons


def missing():
    """The Debian package that brings a missing piece, if one is."""
    if subprocess.run(['appstreamcli', 'compose', '--help'], capture_output=True).returncode != 0:
        return 'appstream-compose'
    if subprocess.run([sys.executable, '-c', 'import gi; gi.require_version("AppStream", "1.0")'],
                      capture_output=True).returncode != 0:
        return 'gir1.2-appstream-1.0 and python3-gi'
    return None


def main():
    parser = argparse.ArgumentParser(description='Read the game back from a catalog composed of it.')
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument('--root')
    where.add_argument('--build')
    parser.add_argument('--source', required=True)
    args = parser.parse_args()
    lacking = missing()
    if lacking:
        print(f'SKIP: {lacking} is not installed')
        return 77
    with tempfile.TemporaryDirectory() as work:
        root = args.root
        if args.build:
            root = os.path.join(work, 'root')
            subprocess.run(['cmake', '--install', args.build, '--prefix', '/usr'], check=True,
                           env=dict(os.environ, DESTDIR=root), stdout=subprocess.DEVNULL)
        return check(root, args.source, os.path.join(work, 'out'))


def check_listing(failures, heard, source):
    """Each language's name, summary, description, developer and screenshots, as a player of it reads them."""
    for language, (name, summary, opening) in LISTINGS.items():
        got = heard[language]
        print(f'{language} ({got["locale"]}): {got["name"]} — {got["summary"]}')
        failures.check(got['count'] == 1, f'{language}: {got["count"]} components of the id')
        failures.check(got['name'] == name, f'{language}: name {got["name"]!r}, not {name!r}')
        failures.check(got['summary'] == summary, f'{language}: summary {got["summary"]!r}, not {summary!r}')
        raw = re.findall(r'<p>(.*?)</p>', got['description'], re.S)
        # GNOME Software 43 shows a paragraph's line breaks and indents as they are, gaps in the middle of a line.
        failures.check(not [p for p in raw if re.search(r'\n|  |^ | $', p)],
                       f'{language}: a paragraph holds a line break or a run of spaces: {raw}')
        paragraphs = [' '.join(p.split()) for p in raw]
        failures.check(len(paragraphs) == 3, f'{language}: {len(paragraphs)} paragraphs, not 3')
        failures.check(paragraphs[:1] and paragraphs[0].startswith(opening),
                       f'{language}: the description opens {paragraphs[:1]}, not with {opening!r}')
        failures.check(got['developer'] == 'Quillby', f'{language}: developer {got["developer"]!r}')
        shots = got['screenshots']
        failures.check([kind for kind, _, _ in shots][:1] == ['default'], f'{language}: the first shot is not '
                       'the default one')
        for _, caption, images in shots:
            failures.check(bool(caption), f'{language}: a screenshot without a caption')
            for url, width, height in images:
                picture = os.path.join(source, 'docs', url.rsplit('/', 1)[-1])
                failures.check(os.path.exists(picture) and (width, height) == png_size(picture),
                               f'{language}: {url} is said to be {width}×{height}')
    # Every Japanese text read in kana; every English one differs from it.
    ja, en = heard['ja'], heard['C']
    for key in ('name', 'summary', 'description'):
        text = re.sub(r'</?[a-z]+>', '', ja[key])
        failures.check(not LATIN.search(text), f'ja: the {key} holds Latin letters: {text!r}')
        failures.check(ja[key] != en[key], f'the {key} is the same in both languages')
    for (_, ja_caption, _), (_, en_caption, _) in zip(ja['screenshots'], en['screenshots']):
        failures.check(not LATIN.search(ja_caption), f'ja: a caption holds Latin letters: {ja_caption!r}')
        failures.check(ja_caption != en_caption, f'a caption is the same in both languages: {en_caption!r}')


def check_releases(failures, read_back, source):
    """Every release the changelog tells, each with its items as the notes."""
    told = changelog_releases(source)
    failures.check([v for v, _ in read_back] == [v for v, _ in told],
                   f'releases {[v for v, _ in read_back]}, the changelog tells {[v for v, _ in told]}')
    for (version, notes), (_, items) in zip(read_back, told):
        listed = [' '.join(item.split()) for item in re.findall(r'<li>(.*?)</li>', notes, re.S)]
        failures.check(listed == items, f'release {version}: notes {listed}, the changelog has {items}')


def check_icons(failures, catalog, out, listed):
    icons = cached_icons(catalog, out)
    print('icons cached at', sorted(icons))
    failures.check(CACHED_ICON_SIZES <= set(icons), f'icons cached at {sorted(icons)}, not at every one of '
                   f'{sorted(CACHED_ICON_SIZES)}')
    for size, path in icons.items():
        failures.check(os.path.exists(path) and png_size(path) == (size, size), f'no {size} px icon at {path}')
    stock = [name for kind, _, name in listed if kind == 'stock']
    failures.check(stock == [APP_ID], f"stock icons {stock}, not the theme's {APP_ID}")


def check(root, source, out):
    catalog = compose(root, out)
    heard = {language: read(catalog, language) for language in LISTINGS}
    failures = Failures()
    check_listing(failures, heard, source)
    check_releases(failures, heard['C']['releases'], source)
    check_icons(failures, catalog, out, heard['C']['icons'])
    for failure in failures:
        print('FAIL', failure)
    if not failures:
        print('the listing reads back in Japanese and in English')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
