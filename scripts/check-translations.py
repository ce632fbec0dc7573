#!/usr/bin/env python3
"""Fails when a translation file is stale: a text of the program missing from it, a text it
translates that the program no longer has, or a text left untranslated.

    check-translations.py LUPDATE SOURCE_ROOT

lupdate (Debian's qt6-l10n-tools) extracts the program's texts from SOURCE_ROOT/src and
SOURCE_ROOT/tools into a scratch file, exactly as scripts/update-translations.sh does, and every
SOURCE_ROOT/translations/trk5120_*.ts must hold each of them with a finished translation that
uses the same placeholders (%1, %2, ...) as the English text. The fix is to run
scripts/update-translations.sh and translate what it added.
"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from ts_text import element_text

PLACEHOLDER = re.compile(r'%(\d)')


def messages(path):
    """{(context, English, disambiguation): translation element} of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            key = (name, element_text(message.find('source')), element_text(message.find('comment')))
            found[key] = message.find('translation')
    return found


def described(key):
    context, english, disambiguation = key
    text = english.replace('\r', '\\r').replace('\n', '\\n')
    return '%s "%s"%s' % (context, text, ' (' + disambiguation + ')' if disambiguation else '')


def main():
    lupdate, root = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as scratch:
        extracted = os.path.join(scratch, 'texts.ts')
        run = subprocess.run([lupdate, '-silent', '-locations', 'none', '-no-obsolete', '-extensions', 'cpp,h',
                              os.path.join(root, 'src'), os.path.join(root, 'tools'), '-ts', extracted],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print('lupdate failed:\n' + run.stdout + run.stderr)
            return 1
        texts = set(messages(extracted))
    files = sorted(glob.glob(os.path.join(root, 'translations', 'trk5120_*.ts')))
    if not files:
        print('no translation file in ' + os.path.join(root, 'translations'))
        return 1
    problems = []
    for path in files:
        name = os.path.basename(path)
        translated = messages(path)
        for key in sorted(texts - set(translated)):
            problems.append('%s: missing %s' % (name, described(key)))
        for key in sorted(set(translated) - texts):
            problems.append('%s: the program no longer has %s' % (name, described(key)))
        for key in sorted(texts & set(translated)):
            translation = translated[key]
            text = element_text(translation)
            if translation.get('type') in ('unfinished', 'vanished', 'obsolete') or not text:
                problems.append('%s: not translated: %s' % (name, described(key)))
            elif sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(key[1]))):
                problems.append('%s: the placeholders of %s differ in "%s"' % (name, described(key), text))
    print('%d texts, %d translation file(s)' % (len(texts), len(files)))
    if problems:
        print('\n'.join(problems))
        print('Run scripts/update-translations.sh and translate what it adds (README, "Language").')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
