// Access from the keyboard and for screen readers. Tab belongs to a running program, so F10
// leaves the terminal for the page's controls (and Tab, when no program runs); the focus comes back to the terminal when a program
// starts or is stopped. xterm.js's screen-reader mode, which reads out each line a program
// writes, is switched on from the page and remembered.
import { named, say, t } from './language.js';
import { running } from './program_run.js';
import { term } from './terminal.js';

const LEAVE_KEY = 'F10';
const SCREEN_READER_KEY = 'screen-reader';
const stopButton = document.getElementById('stop');
const restartButton = document.getElementById('restart');

// The first of the page's controls after the terminal that takes the focus now.
function leaveTerminal() {
  const next = [stopButton, restartButton, document.querySelector('#program-list button')].find(
    (control) => !control.disabled && !control.hidden,
  );
  next.focus();
}

// Caught on its way to the terminal, before the terminal makes it a key of the program.
document.getElementById('terminal').addEventListener(
  'keydown',
  (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === 'Tab' && running === null) return event.stopPropagation(); // the browser moves the focus
    if (event.key !== LEAVE_KEY) return;
    event.preventDefault();
    event.stopPropagation();
    leaveTerminal();
  },
  true,
);

stopButton.addEventListener('click', () => term.focus());

const screenReader = document.getElementById('screen-reader');
function useScreenReader(on) {
  term.options.screenReaderMode = on;
  screenReader.checked = on;
}
screenReader.addEventListener('change', () => {
  useScreenReader(screenReader.checked);
  try {
    localStorage.setItem(SCREEN_READER_KEY, screenReader.checked ? 'on' : 'off');
  } catch {
    // kept for this page only
  }
});
try {
  useScreenReader(localStorage.getItem(SCREEN_READER_KEY) === 'on');
} catch {
  useScreenReader(false);
}

say(document.getElementById('screen-reader-label'), () => t('Képernyőolvasó mód'));
say(document.getElementById('leave-hint'), () => t('A Tab a programé: az F10 viszi ki a fókuszt a terminálból.'));
// The terminal's own name for its input is English: the page's language instead.
named(term.textarea, () => t('A program bemenete'));
