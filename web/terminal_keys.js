// Keys the page adds to the terminal: a row of keys for touch screens, each typing into the
// terminal what its physical key types there, and Ctrl-C (or Ctrl-Shift-C) that copies while
// text is selected, as terminals do; without a selection Ctrl-C goes to the program as ever.
// The touch row's Ctrl-C, easily hit by mistake, asks before it stops a running program; its
// copy key copies the run's text (or the selection), as a finger cannot select in the terminal.
import { named, say, t } from './language.js';
import { onProgram, running } from './program_run.js';
import { stopAsked } from './program_state.js';
import { term, terminalText } from './terminal.js';

// What xterm.js types for each key; the cursor keys follow the program's cursor key mode.
const cursor = (final) => () => (term.modes.applicationCursorKeysMode ? `\x1bO${final}` : `\x1b[${final}`);
// Each key's accessible name: a word of the page's language for the arrows, and otherwise the
// key's name as it reads, which a voice user says to press it.
const KEYS = [
  ['Esc', () => '\x1b', () => 'Esc'],
  ['Tab', () => '\t', () => 'Tab'],
  ['↑', cursor('A'), () => t('Fel')],
  ['↓', cursor('B'), () => t('Le')],
  ['←', cursor('D'), () => t('Balra')],
  ['→', cursor('C'), () => t('Jobbra')],
  ['PgUp', () => '\x1b[5~', () => 'PgUp'],
  ['PgDn', () => '\x1b[6~', () => 'PgDn'],
  ['Home', cursor('H'), () => 'Home'],
  ['End', cursor('F'), () => 'End'],
  ['⌫', () => '\x7f', () => 'Backspace'],
  ['Ctrl-C', () => '\x03', () => 'Ctrl-C'],
  ['Enter', () => '\r', () => 'Enter'],
];

const row = document.createElement('div');
row.id = 'touch-keys';
row.setAttribute('role', 'toolbar');
named(row, () => t('Billentyűk'));
const textarea = document.querySelector('#terminal textarea');
// A key pressed leaves the focus where it was, so the phone's keyboard stays up or down. Its
// label is a key's sign with the name it goes by, or a word of the page's language.
const keyButton = (label, name, press) => {
  const button = document.createElement('button');
  button.type = 'button';
  button.tabIndex = -1;
  if (name === null) {
    say(button, label);
  } else {
    button.textContent = label;
    named(button, name);
  }
  button.addEventListener('mousedown', (event) => event.preventDefault());
  button.onclick = press;
  return button;
};
for (const [label, data, name] of KEYS) {
  const type = () => term.input(data(), true);
  const button = keyButton(
    label,
    name,
    label === 'Ctrl-C' ? () => (running === null ? type() : stopAsked(null)) : type,
  );
  button.dataset.key = label;
  row.append(button);
}
// Focus on the terminal's own text field brings up the phone's keyboard; a second press hides it.
const keyboard = keyButton(
  '⌨',
  () => t('Billentyűzet'),
  () => (document.activeElement === textarea ? textarea.blur() : term.focus()),
);
keyboard.dataset.key = 'keyboard';
// What the copy key put on the clipboard, until the next key of the row or the next program.
const copyNote = document.createElement('span');
copyNote.id = 'copy-note';
copyNote.setAttribute('role', 'status');
const copyKey = keyButton(
  () => t('Másolás'),
  null,
  () => {
    const selected = term.hasSelection();
    copy(selected ? selectionText() : terminalText()).then((done) =>
      say(copyNote, () =>
        !done
          ? t('A böngésző nem engedte a másolást.')
          : selected
            ? t('A kijelölt szöveg a vágólapon.')
            : t('A terminál szövege a vágólapon.'),
      ),
    );
  },
);
copyKey.dataset.key = 'copy';
row.append(keyboard, copyKey, copyNote);
row.addEventListener('click', (event) => {
  if (event.target.closest('button') !== copyKey) say(copyNote, null);
});
onProgram('started', () => say(copyNote, null));
document.getElementById('terminal').after(row);

term.attachCustomKeyEventHandler((event) => {
  const copyKey = event.ctrlKey && !event.altKey && !event.metaKey && event.code === 'KeyC';
  if (!copyKey || !(term.hasSelection() || event.shiftKey)) return true;
  if (event.type === 'keydown' && term.hasSelection()) {
    event.preventDefault();
    copy(selectionText());
  }
  return false;
});

// As terminals copy: no blanks after a line's end.
function selectionText() {
  return term.getSelection().replace(/ +$/gm, '');
}

// The clipboard API where the page may use it (a secure context: not a site served over plain
// http to the class's network), else the browser's copy command on the text put in a field of
// its own, read-only so that a phone's keyboard stays as it was. Resolves to whether it copied.
function copy(text) {
  if (!navigator.clipboard?.writeText) return Promise.resolve(copiedByCommand(text));
  return navigator.clipboard.writeText(text).then(
    () => true,
    () => copiedByCommand(text),
  );
}
function copiedByCommand(text) {
  const focused = document.activeElement;
  const field = document.createElement('textarea');
  field.readOnly = true;
  field.className = 'for-screen-readers';
  field.value = text;
  document.body.append(field);
  field.select();
  let done = false;
  try {
    done = document.execCommand('copy');
  } catch {
    // refused
  }
  field.remove();
  focused?.focus?.();
  return done;
}
