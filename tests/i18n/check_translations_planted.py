#!/usr/bin/env python3
"""The translation check itself (scripts/check-translations.py): faults planted in one of
several translation files must each fail it, naming the file and the text; good files pass.

    check_translations_planted.py LUPDATE SOURCE_ROOT
"""
import os
import subprocess
import sys
import tempfile

SOURCE = '''#include <QtGlobal>
const char* kTexts[] = {
    QT_TRANSLATE_NOOP("Table", "Hello"),
    QT_TRANSLATE_NOOP("Table", "%1 of %2 channels"),
    QT_TRANSLATE_NOOP3("Table", "Open", "the verb"),
};
'''

MESSAGES = {
    'Hello': ('', '{hello}'),
    '%1 of %2 channels': ('', '{of}'),
    'Open': ('the verb', '{open}'),
}

GOOD = {'de': {'hello': 'Hallo', 'of': '%1 von %2 Kanälen', 'open': 'Öffnen'},
        'ru': {'hello': 'Привет', 'of': '%1 из %2 каналов', 'open': 'Открыть'}}


def ts_file(locale, texts, drop=None, unfinished=None):
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
           '<TS version="2.1" language="%s" sourcelanguage="en">' % locale, '<context>', '    <name>Table</name>']
    for source, (comment, slot) in MESSAGES.items():
        name = slot[1:-1]
        if name == drop:
            continue
        out.append('    <message>')
        out.append('        <source>%s</source>' % source)
        if comment:
            out.append('        <comment>%s</comment>' % comment)
        kind = ' type="unfinished"' if name == unfinished else ''
        out.append('        <translation%s>%s</translation>' % (kind, texts[name]))
        out.append('    </message>')
    out += ['</context>', '</TS>', '']
    return '\n'.join(out)


# (case, locale planted in, how, expected words of the failure or None for a pass)
CASES = [
    ('every file complete', None, {}, None),
    ('a text missing', 'ru', {'drop': 'open'}, 'trk5120_ru.ts: missing Table "Open" (the verb)'),
    ('a text unfinished', 'de', {'unfinished': 'hello'}, 'trk5120_de.ts: not translated: Table "Hello"'),
    ('a text empty', 'ru', {'texts': {'hello': ''}}, 'trk5120_ru.ts: not translated: Table "Hello"'),
    ('a placeholder dropped', 'de', {'texts': {'of': '%1 Kanäle'}}, 'trk5120_de.ts: the placeholders of'),
    ('a placeholder added', 'ru', {'texts': {'open': 'Открыть %1'}}, 'trk5120_ru.ts: the placeholders of'),
    ('a placeholder renumbered', 'de', {'texts': {'of': '%1 von %3 Kanälen'}}, 'trk5120_de.ts: the placeholders'),
    ('placeholders swapped is fine', 'de', {'texts': {'of': '%2: %1 Kanäle'}}, None),
    ('a translation equal to the source is fine', 'ru', {'texts': {'hello': 'Hello'}}, None),
]


def main():
    lupdate, root = sys.argv[1], sys.argv[2]
    check = os.path.join(root, 'scripts', 'check-translations.py')
    failures = []
    for case, planted, how, expected in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            os.makedirs(os.path.join(scratch, 'src'))
            os.makedirs(os.path.join(scratch, 'tools'))
            os.makedirs(os.path.join(scratch, 'translations'))
            with open(os.path.join(scratch, 'src', 'texts.cpp'), 'w', encoding='utf-8') as f:
                f.write(SOURCE)
            for locale, texts in GOOD.items():
                texts = dict(texts)
                options = {}
                if locale == planted:
                    texts.update(how.get('texts', {}))
                    options = {k: v for k, v in how.items() if k != 'texts'}
                with open(os.path.join(scratch, 'translations', 'trk5120_%s.ts' % locale), 'w',
                          encoding='utf-8') as f:
                    f.write(ts_file(locale, texts, **options))
            run = subprocess.run([sys.executable, check, lupdate, scratch], capture_output=True, text=True)
            output = run.stdout + run.stderr
            if expected is None and run.returncode != 0:
                failures.append('%s: the check failed:\n%s' % (case, output))
            elif expected is not None and (run.returncode == 0 or expected not in output):
                failures.append('%s: expected a failure naming "%s", got (status %d):\n%s' %
                                (case, expected, run.returncode, output))
    print('\n'.join(failures) if failures else '%d cases' % len(CASES))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
