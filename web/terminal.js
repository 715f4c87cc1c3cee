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
