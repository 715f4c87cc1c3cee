// The terminal keeps its 80x25 cells on any screen: its font is as large as lets the 80 columns
// fill the width the layout gives it, and the 25 rows, with the controls under them, the
// window's height. On a phone held upright the page says that sideways it is readable.
// Where the list lies below the terminal (a phone, an upright tablet), a program chosen there
// brings its terminal into view.
import { say, t } from './language.js';
import { onProgram } from './program_run.js';
import { term } from './terminal.js';

const box = document.getElementById('terminal');
const slot = box.parentElement;
const screen = () => box.querySelector('.xterm-screen').getBoundingClientRect();
const STEP = 0.5; // px
const SMALLEST = 4; // px: below this nothing is readable, and the cells' rounding breaks down

const note = document.createElement('p');
note.id = 'turn-note';
say(note, () => t('Fordítsa el a telefont: fekvő helyzetben a terminál 80 oszlopa olvashatóan elfér.'));
box.before(note);

// What has to be seen below the terminal: the controls, and the touch keys where they are under it.
function heightBelow() {
  const terminal = box.getBoundingClientRect();
  let below = 0;
  for (const element of slot.children) {
    const rect = element.getBoundingClientRect();
    if (element !== box && rect.height > 0 && rect.top >= terminal.bottom - 1) below += rect.height;
  }
  return below + Number.parseFloat(getComputedStyle(slot).rowGap || '0') * 2;
}

function fit() {
  const frame = Number.parseFloat(getComputedStyle(box).paddingLeft) * 2;
  const width = slot.clientWidth - frame;
  const margin = Number.parseFloat(getComputedStyle(document.body).marginTop) * 2;
  const height = window.innerHeight - margin - heightBelow() - frame;
  const fits = () => screen().width <= width && screen().height <= height;
  const now = screen();
  if (!(now.width > 0 && width > 0 && height > 0)) return; // not laid out: a hidden frame, say
  let size = term.options.fontSize;
  size = Math.max(SMALLEST, Math.floor((size * Math.min(width / now.width, height / now.height)) / STEP) * STEP);
  if (size !== term.options.fontSize) term.options.fontSize = size;
  while (!fits() && term.options.fontSize > SMALLEST) term.options.fontSize -= STEP;
  document.body.dataset.fontSize = String(term.options.fontSize);
}

new ResizeObserver(fit).observe(slot);
window.addEventListener('resize', fit);
document.fonts?.ready.then(fit);
fit();

onProgram('started', () => {
  const { top, bottom } = box.getBoundingClientRect();
  if (top < 0 || bottom > window.innerHeight) box.scrollIntoView({ block: 'start' });
});
