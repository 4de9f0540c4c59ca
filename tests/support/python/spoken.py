# SPDX-License-Identifier: MIT
"""Torvane tests — whether a text reaches a Japanese listener as words: the judge of every spoken text.

    judge(text) -> a list of problems, empty when espeak-ng's Japanese voice reads the text as words.

It asks espeak-ng for the phonemes it would speak (`espeak-ng -q -v ja -x`) and finds, by pattern, since
the exact phonemes change between espeak-ng versions:
  - a switch to another language, as for each kanji ("Chinese letter" in English) or Latin letter;
  - a letter spelled out, by name;
  - a digit or key name that makes no sound: the phonemes are the same without it;
  - a mark that a reader at its default punctuation level says as a word (「 」 、 。 ！).

Run as a program, it judges every line "where<TAB>text" that a command prints, and the Japanese texts of
a desktop entry and an AppStream metainfo file:

    spoken.py [--desktop-entry FILE] [--metainfo FILE] [--] COMMAND [ARGUMENT...]
"""
import argparse
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# "(en)" and the like; the Japanese voice marks its own stretches "(ja)".
LANGUAGE_SWITCH = re.compile(r'\((?!ja\))[a-z]{2,3}(?:-[a-z0-9]+)*\)')
# A character spelled out, by name: espeak-ng sets each one off with a short pause at the start of a word.
SPELLED = re.compile(r'(?:^|\s)_:')
SAID_AS_WORDS = '「」、。！!'
# Digit runs, ASCII or full-width, and the keys the game names.
KEY_WORDS = re.compile(r'[0-9０-９]+|テンキー|ピリオド')


# Set between texts read in one run of espeak-ng, so that its phonemes part one text's from the next.
BOUNDARY = 'ぬぬぬぬ'


def phonemes(texts):
    """The phonemes espeak-ng's Japanese voice speaks for each of `texts`, each on one line.

    All in one run, since loading the voice takes longer than reading a text: each text is a sentence
    of its own between two boundary words, and everything between two boundaries' phonemes is its."""
    sentences = [BOUNDARY] + [part for text in texts for part in (' '.join(text.split()), BOUNDARY)]
    said = subprocess.run(['espeak-ng', '-q', '-v', 'ja', '-x'], input='。\n'.join(sentences) + '。\n',
                          capture_output=True, text=True, check=True).stdout.splitlines()
    boundary = said[0]
    heard, current = [], []
    for line in said[1:]:
        if line == boundary:
            heard.append(' '.join(' '.join(current).split()))
            current = []
        else:
            current.append(line)
    if len(heard) != len(texts):
        raise RuntimeError(f'espeak-ng read {len(texts)} texts as {len(heard)}')
    return heard


def judge_all(texts):
    """For each of `texts`, every problem a Japanese listener has with it through espeak-ng."""
    # Each text, and each text once more without each of its digits and key names in turn.
    keys = [list(KEY_WORDS.finditer(text)) for text in texts]
    variants = [text[:m.start()] + ' ' + text[m.end():] for text, found in zip(texts, keys) for m in found]
    heard = phonemes(list(texts) + variants)
    without = iter(heard[len(texts):])
    verdicts = []
    for text, found, sound in zip(texts, keys, heard):
        problems = []
        switch = LANGUAGE_SWITCH.search(sound)
        if switch:
            problems.append(f'switches to another language {switch.group(0)}: {sound}')
        if SPELLED.search(sound):
            problems.append(f'spells a letter out: {sound}')
        for match in found:
            if next(without) == sound:
                problems.append(f'"{match.group(0)}" makes no sound: {sound}')
        marks = sorted({c for c in text if c in SAID_AS_WORDS})
        if marks:
            problems.append('carries ' + ' '.join(marks) + ', which a reader says as words')
        verdicts.append(problems)
    return verdicts


def judge(text):
    """Every problem a Japanese listener has with `text` through espeak-ng; empty: it is heard as words."""
    return judge_all([text])[0]


def desktop_entry_texts(path):
    """The Japanese texts of a desktop entry that a reader meets in a menu: its generic name and comment."""
    with open(path, encoding='utf-8') as entry:
        for line in entry:
            key, _, value = line.rstrip('\n').partition('=')
            if key in ('GenericName[ja]', 'Comment[ja]'):
                yield f'{path} {key}', value


def metainfo_texts(path):
    """The Japanese texts of an AppStream metainfo file, which software centres show and readers read."""
    lang = '{http://www.w3.org/XML/1998/namespace}lang'
    for element in ET.parse(path).iter():
        if element.get(lang) == 'ja' and element.text and element.text.strip():
            yield f'{path} <{element.tag}>', ' '.join(element.text.split())


def main():
    parser = argparse.ArgumentParser(description='Judge every text through espeak-ng\'s Japanese voice.')
    parser.add_argument('--desktop-entry', action='append', default=[])
    parser.add_argument('--metainfo', action='append', default=[])
    parser.add_argument('command', nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ['--'] else args.command

    texts = []
    if command:
        printed = subprocess.run(command, capture_output=True, text=True, check=True).stdout
        texts += [tuple(line.split('\t', 1)) for line in printed.splitlines() if '\t' in line]
    for path in args.desktop_entry:
        texts += desktop_entry_texts(path)
    for path in args.metainfo:
        texts += metainfo_texts(path)
    if not texts:
        print('FAIL: no texts to judge')
        return 1

    failed = 0
    for (where, text), problems in zip(texts, judge_all([text for _, text in texts])):
        if problems:
            failed += 1
            print(f'FAIL {where}: {text}', *(f'  {p}' for p in problems), sep='\n')
    print(f'{len(texts) - failed} of {len(texts)} texts heard as words')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
