"""quindra-calc --simulate keeps the run folder the user's: a table of
folders, each prepared as a user might leave it, and what a run there must
do (refuse, naming what is in the way, and leave everything as it was; or
run and leave only its own files). The runs write the model only (--no-run)
unless a case needs the engine; the big model is refused before it starts.

    run_folder_test.py QUINDRA_CALC

Exits 77 (skipped) where openEMS is not installed.
"""
import fcntl
import json
import os
import subprocess
import sys
import tempfile

program = sys.argv[1]
DESIGN = ['--guide', 'WR90', '10', '4', '--mesh', 'coarse']
faults = []


def fault(text):
    faults.append(text)
    print('FAULT: ' + text)


def simulate(folder, *extra):
    return subprocess.run([program, '--simulate', folder, '--no-run'] + list(extra) + DESIGN, capture_output=True,
                          text=True, timeout=600)


def snapshot(top):
    """Every path under `top` with its bytes (links as their targets)."""
    seen = {}
    for root, dirs, files in os.walk(top):
        for name in dirs + files:
            path = os.path.join(root, name)
            if os.path.islink(path):
                seen[path] = 'link:' + os.readlink(path)
            elif os.path.isfile(path):
                with open(path, 'rb') as f:
                    seen[path] = f.read()
            else:
                seen[path] = 'folder'
    return seen


def write(path, text='the user\'s own\n'):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def refused(name, top, folder, words, *extra):
    """A run into `folder` is refused with `words` in its message, and
    nothing under `top` changes."""
    before = snapshot(top)
    done = simulate(folder, *extra)
    if done.returncode != 1:
        fault('%s: status %d, expected a refusal: %s' % (name, done.returncode, done.stderr[-400:]))
    for word in words:
        if word not in done.stderr:
            fault('%s: %r not in the message %r' % (name, word, done.stderr.strip()))
    if 'Traceback' in done.stderr:
        fault('%s: a traceback reached the user' % name)
    if snapshot(top) != before:
        fault('%s: the refused run changed what was there' % name)


def case_link_to_another_folder(top):
    # sim/ a link to a folder of someone else's files: never emptied.
    other = os.path.join(top, 'other')
    write(os.path.join(other, 'precious.txt'))
    folder = os.path.join(top, 'run')
    os.makedirs(folder)
    os.symlink(other, os.path.join(folder, 'sim'))
    refused('sim a link', top, folder, ['sim', 'collegament'])


def case_model_a_link(top):
    target = os.path.join(top, 'target.json')
    write(target)
    folder = os.path.join(top, 'run')
    os.makedirs(folder)
    os.symlink(target, os.path.join(folder, 'model.json'))
    refused('model.json a link', top, folder, ['model.json'])


def case_users_files(top):
    folder = os.path.join(top, 'run')
    write(os.path.join(folder, 'sim', 'notes.txt'))
    write(os.path.join(folder, 'results.json'), '{"mine": true}\n')
    refused('the user\'s files', top, folder, ['results.json', 'sim'])


def case_finished_run_kept_then_replaced(top):
    folder = os.path.join(top, 'run')
    if simulate(folder).returncode != 0:
        return fault('a first model could not be written')
    # As a finished run leaves it.
    for name in ('results.json', 'run.json', 's11.csv', 's11.s1p', 'pattern.csv'):
        write(os.path.join(folder, name), '{}\n')
    write(os.path.join(folder, 'sim', 'nf2ff_E_0.h5'), 'fields\n')
    refused('a finished run', top, folder, ['risultati', '--replace'])
    done = simulate(folder, '--replace')
    if done.returncode != 0:
        return fault('--replace: status %d: %s' % (done.returncode, done.stderr))
    left = sorted(os.listdir(folder))
    # The old results are gone with the old fields; the new model is there.
    if left != ['.quindra-lock', 'model.json', 'model.xml', 'openems.xml', 'sim'] or \
            sorted(os.listdir(os.path.join(folder, 'sim'))) != ['quindra-run']:
        fault('after --replace the folder holds %s, sim/ %s' % (left, os.listdir(os.path.join(folder, 'sim'))))


def case_stale_results_of_an_interrupted_run(top):
    # An earlier run's model and fields, with no results: cleared, no question.
    folder = os.path.join(top, 'run')
    if simulate(folder).returncode != 0:
        return fault('a first model could not be written')
    write(os.path.join(folder, 'openems.xml.part'), '<half')
    write(os.path.join(folder, 'sim', 'port_ut_0'), '0 0\n')
    done = simulate(folder, '--faces', 'both')
    if done.returncode != 0:
        return fault('an interrupted run\'s folder: status %d: %s' % (done.returncode, done.stderr))
    if os.path.exists(os.path.join(folder, 'openems.xml.part')) or \
            os.path.exists(os.path.join(folder, 'sim', 'port_ut_0')):
        fault('an interrupted run\'s leftovers stayed beside the new model')
    with open(os.path.join(folder, 'model.json'), encoding='utf-8') as f:
        if not any(s['face'] == 'back' for s in json.load(f)['slots']):
            fault('the new model is not the one asked for')


def case_busy_folder(top):
    folder = os.path.join(top, 'run')
    os.makedirs(folder)
    # Another run holds the folder's lock.
    with open(os.path.join(folder, '.quindra-lock'), 'w') as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        refused('a busy folder', top, folder, ['in uso', 'run'])


def case_huge_model(top):
    # WR650 at 1.12 GHz, 1000 slots, fine mesh: refused before the engine
    # starts, with its size and the memory it wants.
    folder = os.path.join(top, 'run')
    done = subprocess.run([program, '--simulate', folder, '--mesh', 'fine', '--guide', 'WR650', '1.12', '1000'],
                          capture_output=True, text=True, timeout=600)
    if done.returncode != 1 or 'milioni di celle' not in done.stderr or 'GB' not in done.stderr:
        fault('the huge model: status %d, %r' % (done.returncode, done.stderr[-600:]))
    if 'Traceback' in done.stderr or 'bad_alloc' in done.stderr:
        fault('the huge model: a raw failure reached the user')
    if os.path.exists(os.path.join(folder, 'results.json')) or os.path.exists(os.path.join(folder, 'sim')):
        fault('the huge model left fields or results')


def case_full_disk(top):
    # A folder on a file system of 8 kB: the model's XML does not fit.
    if os.geteuid() != 0:
        print('full disk: needs root to mount a small file system: not tried')
        return
    mount = os.path.join(top, 'small')
    os.makedirs(mount)
    if subprocess.run(['mount', '-t', 'tmpfs', '-o', 'size=8k', 'tmpfs', mount]).returncode != 0:
        print('full disk: tmpfs could not be mounted: not tried')
        return
    try:
        folder = os.path.join(mount, 'run')
        done = simulate(folder)
        if done.returncode != 1 or 'Traceback' in done.stderr or 'run' not in done.stderr:
            fault('full disk: status %d, %r' % (done.returncode, done.stderr[-600:]))
        for name in os.listdir(folder) if os.path.isdir(folder) else []:
            if name.endswith('.part'):
                fault('full disk: %s left half-written' % name)
    finally:
        subprocess.run(['umount', mount])


CASES = [case_link_to_another_folder, case_model_a_link, case_users_files, case_finished_run_kept_then_replaced,
         case_stale_results_of_an_interrupted_run, case_busy_folder, case_huge_model, case_full_disk]


def main():
    if subprocess.run(['/usr/bin/python3', '-c', 'import openEMS, CSXCAD'], capture_output=True).returncode != 0:
        print('openEMS is not installed: skipped')
        return 77
    for case in CASES:
        with tempfile.TemporaryDirectory() as top:
            case(top)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
