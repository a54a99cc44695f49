#!/usr/bin/python3
"""Every text of the program is translated, in English and in German.

lupdate reads the sources again into copies of the catalogues, as
`update_translations` would: a text added to the code and not yet
translated comes in unfinished. Then every message must have a translation
that keeps the source's %1 … %9, its line breaks and its tabs (a table's
columns).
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
                for mark, what in ((r'%\d', 'places'), (r'\n', 'line breaks'), (r'\t', 'tabs')):
                    if sorted(re.findall(mark, source)) != sorted(re.findall(mark, text)):
                        faults.append(f'{where}: the {what} differ in {text!r}')

for fault in faults:
    print(fault)
print(f'{len(faults)} faults')
sys.exit(1 if faults else 0)
