// The program's 80x25 terminal, one for the page: every run writes into it and reads its keys.
import { Terminal } from './xterm.js';

export const term = new Terminal({
  cols: 80,
  rows: 25,
  fontFamily: 'monospace',
  fontSize: 16,
  cursorBlink: true,
  minimumContrastRatio: 4.5, // the programs' dark colours on black, made readable (WCAG AA)
  theme: { background: '#000000', black: '#000000' }, // black as the programs' own background
});
term.open(document.getElementById('terminal'));

// The whole run as the terminal holds it, the rows scrolled off the screen too (a long table's
// title and first rows), without the blanks after each row's end or the empty rows after the last.
export function terminalText() {
  const buffer = term.buffer.active;
  const rows = Array.from({ length: buffer.length }, (_, y) => buffer.getLine(y)?.translateToString(true));
  return rows
    .map((row) => row.replace(/ +$/, ''))
    .join('\n')
    .replace(/\s+$/, '');
}
