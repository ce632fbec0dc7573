#!/usr/bin/env python3
"""Moves {key, English, Chinese} rows of the text tables into Qt's translation files.

A text table in src/i18n holds one row per key with the English text as the source of Qt's
translation machinery:

    {ChannelText::Tsq, QT_TRANSLATE_NOOP("ChannelText", "TSQ")},

and the Chinese text lives in translations/trk5120_zh_CN.ts. A row written the old way, with
both texts in the table,

    {ChannelText::Tsq, "TSQ", "TSQ"},

is rewritten by this script into the form above (the context is the table's enum), and its
Chinese text is recorded so that scripts/update-translations.sh can put it into the Chinese
translation file once lupdate has added the source text there. The same goes for the
abbreviation table's rows {"TSQ", "English", "Chinese"}.

    convert-text-rows.py --convert FILE... --chinese OUT.tsv   rewrite old rows, Chinese to OUT
    convert-text-rows.py --dump FILE...                        list old rows: context, key,
                                                               English, Chinese (one a line)
    convert-text-rows.py --fill-ts TS --chinese IN.tsv          put the Chinese texts into TS

In the lists a tab separates the fields; a backslash, tab, carriage return and line feed inside a
text are written \\\\, \\t, \\r and \\n. A row whose English text is already a source text of
the same table with another Chinese text gets the key as its disambiguation, so both keep their
Chinese.
"""

import argparse
import re
import sys
import xml.etree.ElementTree as ET

from ts_text import element_text

STRING = r'"(?:[^"\\\n]|\\.)*"'
# Adjacent literals are one text, as the compiler joins them.
LITERALS = r'(?:' + STRING + r'\s*)+'
ENUM_ROW = re.compile(r'\{\s*(\w+)::(\w+)\s*,\s*(' + LITERALS + r'),\s*(' + LITERALS + r')\}')
TERM_ROW = re.compile(r'\{\s*(' + STRING + r')\s*,\s*(' + LITERALS + r'),\s*(' + LITERALS + r')\}')
NEW_ENUM_ROW = re.compile(r'\{\s*(\w+)::(\w+)\s*,\s*(?:\{\s*)?QT_TRANSLATE_NOOP3?\(\s*"(\w+)"\s*,\s*(' + LITERALS +
                          r')(?:,\s*(' + LITERALS + r'))?\)')
TABLE_START = re.compile(r'constexpr\s+(?:TextEntry<(\w+)>|(Abbreviation))\s+(\w+)\[\]\s*=\s*\{')
PICK_CALL = re.compile(r'PickText\(\s*(k\w+)\s*,')

ESCAPES = {'n': '\n', 'r': '\r', 't': '\t', '"': '"', "'": "'", '\\': '\\', '?': '?', 'a': '\a', 'b': '\b',
           'f': '\f', 'v': '\v', '0': '\0'}


def decode_literals(text):
    """The text of adjacent C++ string literals (UTF-8 source)."""
    out = []
    for literal in re.findall(STRING, text):
        body = literal[1:-1]
        i = 0
        while i < len(body):
            c = body[i]
            if c != '\\':
                out.append(c)
                i += 1
                continue
            e = body[i + 1]
            if e == 'u':
                out.append(chr(int(body[i + 2:i + 6], 16)))
                i += 6
            elif e == 'x':
                m = re.match(r'[0-9a-fA-F]+', body[i + 2:])
                out.append(chr(int(m.group(0), 16)))
                i += 2 + len(m.group(0))
            elif e in ESCAPES:
                out.append(ESCAPES[e])
                i += 2
            else:
                raise ValueError('unknown escape \\' + e + ' in ' + literal)
    return ''.join(out)


def encode_literal(text):
    """One C++ string literal holding the text."""
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\r', '\\r').replace('\n', '\\n').replace(
        '\t', '\\t') + '"'


def escape_field(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\r', '\\r').replace('\n', '\\n')


def unescape_field(text):
    return re.sub(r'\\(.)', lambda m: {'t': '\t', 'r': '\r', 'n': '\n', '\\': '\\'}[m.group(1)], text)


def tables(source):
    """(context, start, end) of every text table in the source: the span of its rows."""
    for m in TABLE_START.finditer(source):
        context = m.group(1) or m.group(2)
        depth = 1
        i = m.end()
        while depth:
            c = source[i]
            if c == '"':
                i = re.match(STRING, source[i:]).end() + i
                continue
            if c == '/' and source[i + 1] == '/':
                i = source.index('\n', i)
                continue
            depth += {'{': 1, '}': -1}.get(c, 0)
            i += 1
        yield context, m.group(3), m.end(), i - 1


def old_rows(source):
    """(context, key, English, Chinese, start, end) of every row written the old way."""
    for context, _, start, end in tables(source):
        body = source[start:end]
        pattern = TERM_ROW if context == 'Abbreviation' else ENUM_ROW
        for m in pattern.finditer(body):
            if context == 'Abbreviation':
                key, english, chinese = decode_literals(m.group(1)), m.group(2), m.group(3)
            else:
                if m.group(1) != context:
                    raise ValueError('row of %s::%s in the table of %s' % (m.group(1), m.group(2), context))
                key, english, chinese = m.group(2), m.group(3), m.group(4)
            yield context, key, decode_literals(english), decode_literals(chinese), start + m.start(), start + m.end()


def existing_sources(source):
    """{(context, English): disambiguation or None} of the rows already in the new form."""
    found = {}
    for m in NEW_ENUM_ROW.finditer(source):
        found.setdefault((m.group(3), decode_literals(m.group(4))), []).append(
            decode_literals(m.group(5)) if m.group(5) else None)
    return found


def convert_file(path, chinese_rows):
    with open(path, encoding='utf-8') as f:
        source = f.read()
    rows = list(old_rows(source))
    if not rows:
        return 0
    # English texts given twice in one table with different Chinese texts need telling apart.
    chinese_of = {}
    for context, key, english, chinese, _, _ in rows:
        chinese_of.setdefault((context, english), set()).add(chinese)
    taken = existing_sources(source)
    out = []
    at = 0
    for context, key, english, chinese, start, end in rows:
        clash = len(chinese_of[(context, english)]) > 1 or (context, english) in taken
        disambiguation = key if clash else None
        macro = ('QT_TRANSLATE_NOOP3("%s", %s, %s)' % (context, encode_literal(english), encode_literal(disambiguation))
                 if disambiguation else 'QT_TRANSLATE_NOOP("%s", %s)' % (context, encode_literal(english)))
        if context == 'Abbreviation':
            row = '{%s, %s}' % (encode_literal(key), macro)
        else:
            row = '{%s::%s, %s}' % (context, key, macro)
        out.append(source[at:start])
        out.append(row)
        at = end
        chinese_rows.append((context, english, disambiguation or '', chinese))
    out.append(source[at:])
    converted = ''.join(out)
    # Lookups of a converted table name its context.
    names = {name: context for context, name, _, _ in tables(converted) if context != 'Abbreviation'}
    converted = PICK_CALL.sub(lambda m: 'PickText("%s", %s,' % (names[m.group(1)], m.group(1))
                              if m.group(1) in names else m.group(0), converted)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(converted)
    return len(rows)


def fill_ts(path, chinese_rows):
    """Sets the translation of each (context, English, disambiguation) in the .ts file."""
    wanted = {(c, e, d): z for c, e, d, z in chinese_rows}
    tree = ET.parse(path)
    done = set()
    for context in tree.getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            key = (name, element_text(message.find('source')), element_text(message.find('comment')))
            if key not in wanted:
                continue
            translation = message.find('translation')
            for child in list(translation):
                translation.remove(child)
            translation.text = wanted[key]
            translation.attrib.pop('type', None)
            done.add(key)
    missing = set(wanted) - done
    for context, english, disambiguation in sorted(missing):
        print('%s: no entry for %s "%s"%s: run lupdate first' %
              (path, context, english, ' (' + disambiguation + ')' if disambiguation else ''), file=sys.stderr)
    write_ts(tree, path)
    return not missing


def write_ts(tree, path):
    # A carriage return in a text is written as lupdate writes it: a parser reads a bare one
    # as a line feed.
    for element in tree.getroot().iter():
        if element.text and '\r' in element.text:
            element.text = element.text.replace('\r', '\x00CR\x00')
    body = ET.tostring(tree.getroot(), encoding='unicode', short_empty_elements=True).replace('\x00CR\x00', '&#xd;')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + '\n')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--dump', action='store_true')
    parser.add_argument('--convert', action='store_true')
    parser.add_argument('--fill-ts')
    parser.add_argument('--chinese')
    parser.add_argument('files', nargs='*')
    args = parser.parse_args()
    if args.dump:
        for path in args.files:
            with open(path, encoding='utf-8') as f:
                for context, key, english, chinese, _, _ in old_rows(f.read()):
                    print('\t'.join(escape_field(x) for x in (context, key, english, chinese)))
        return 0
    if args.convert:
        rows = []
        for path in args.files:
            count = convert_file(path, rows)
            if count:
                print('%s: %d row(s) moved' % (path, count))
        with open(args.chinese, 'a', encoding='utf-8') as f:
            for row in rows:
                f.write('\t'.join(escape_field(x) for x in row) + '\n')
        return 0
    if args.fill_ts:
        with open(args.chinese, encoding='utf-8') as f:
            rows = [tuple(unescape_field(x) for x in line.rstrip('\n').split('\t')) for line in f if line.strip()]
        return 0 if fill_ts(args.fill_ts, rows) else 1
    parser.print_help()
    return 2


if __name__ == '__main__':
    sys.exit(main())
