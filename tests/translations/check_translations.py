#!/usr/bin/python3
"""Every text of the program is translated, in English and in German.

lupdate reads the sources again into copies of the catalogues, as
`update_translations` would: a text added to the code and not yet
translated comes in unfinished. Then every message must have a translation
that keeps the source's %1 … %9 and its tabs (a table's columns), and the
line breaks of a table (a text with tabs) or of a text with lines wider
than 90 columns (quindra-calc's forms). Text of several lines wrapped for a
terminal (quindra-calc's help) may be wrapped anew, each line within 80
columns (or its source's widest), ending as its source ends.
    check_translations.py LUPDATE SOURCES_LIST OPTIONS... -- TS_FILES...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

args = sys.argv[1:]
lupdate, sources = args[0], args[1]
split = args.index('--')
options, catalogues = args[2:split], args[split + 1:]

faults = []
with tempfile.TemporaryDirectory() as work:
    for catalogue in catalogues:
        copy = f'{work}/{catalogue.rsplit("/", 1)[-1]}'
        shutil.copyfile(catalogue, copy)
        run = subprocess.run([lupdate, *options, f'@{sources}', '-ts', copy], capture_output=True, text=True)
        if run.returncode != 0:
            faults.append(f'{catalogue}: lupdate failed: {run.stderr.strip()}')
            continue
        for context in ET.parse(copy).getroot().iter('context'):
            name = context.findtext('name')
            for message in context.iter('message'):
                source = message.findtext('source') or ''
                translation = message.find('translation')
                text = translation.text or '' if translation is not None else ''
                where = f'{catalogue.rsplit("/", 1)[-1]} [{name}] {source!r}'
                kind = translation.get('type') if translation is not None else 'missing'
                if kind in ('unfinished', 'vanished', 'obsolete', 'missing') or not text:
                    faults.append(f'{where}: {kind or "empty"}')
                    continue
                wrapped = '\n' in source.rstrip('\n') and '\t' not in source and all(len(line) <= 90 for line in source.split('\n'))
                marks = [(r'%\d', 'places'), (r'\t', 'tabs')]
                if not wrapped:
                    marks.append((r'\n', 'line breaks'))
                elif any(len(line) > max(80, *map(len, source.split('\n'))) for line in text.split('\n')):
                    faults.append(f'{where}: a line is wider than 80 columns and than its source in {text!r}')
                elif source.endswith('\n') != text.endswith('\n'):
                    faults.append(f'{where}: the last line break differs in {text!r}')
                for mark, what in marks:
                    if sorted(re.findall(mark, source)) != sorted(re.findall(mark, text)):
                        faults.append(f'{where}: the {what} differ in {text!r}')

for fault in faults:
    print(fault)
print(f'{len(faults)} faults')
sys.exit(1 if faults else 0)
