// Keys the page adds to the terminal: a row of keys for touch screens, each typing into the
// terminal what its physical key types there, and Ctrl-C (or Ctrl-Shift-C) that copies while
// text is selected, as terminals do; without a selection Ctrl-C goes to the program as ever.
// The touch row's Ctrl-C, easily hit by mistake, asks before it stops a running program.
import { named, t } from './language.js';
import { running } from './program_run.js';
import { stopAsked } from './program_state.js';
import { term } from './terminal.js';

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
// A key pressed leaves the focus where it was, so the phone's keyboard stays up or down.
const keyButton = (label, name, press) => {
  const button = document.createElement('button');
  button.type = 'button';
  button.tabIndex = -1;
  button.textContent = label;
  named(button, name);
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
row.append(keyboard);
document.getElementById('terminal').after(row);

term.attachCustomKeyEventHandler((event) => {
  const copyKey = event.ctrlKey && !event.altKey && !event.metaKey && event.code === 'KeyC';
  if (!copyKey || !(term.hasSelection() || event.shiftKey)) return true;
  if (event.type === 'keydown' && term.hasSelection()) {
    event.preventDefault();
    copy(term.getSelection().replace(/ +$/gm, '')); // as terminals copy: no blanks after a line's end
  }
  return false;
});

// The clipboard API where the page may use it, else the browser's copy command, whose event
// xterm.js answers with the selection.
function copy(text) {
  if (navigator.clipboard?.writeText) {
    navigator.clipboard.writeText(text).catch(() => document.execCommand('copy'));
  } else {
    document.execCommand('copy');
  }
}
