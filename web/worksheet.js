// A worksheet to print: the program's title, its screen as text (the table), the chart or the
// call trees, and the help's notes on what to look for, in the page's language; the print
// layout shows this alone.
// Made as printing starts, from what the page shows then.
import { pageLanguage } from './language.js';
import { onProgram } from './program_run.js';
import { PROGRAMS } from './programs.js';
import { terminalText } from './terminal.js';
import { treePanel } from './tree_panel.js';

const sheet = document.createElement('section');
sheet.id = 'worksheet';
document.body.append(sheet);
let program = null; // the one running, or the last one run
onProgram('started', (name) => {
  program = name;
});

function fill() {
  if (program === null) return sheet.replaceChildren();
  const screen = terminalText();
  const title = document.createElement('h1');
  const heading = screen.split('\n').find((row) => row.trim() !== '') ?? '';
  title.textContent = heading.trim() === '' ? program : `${program}: ${heading.trim()}`;
  const table = document.createElement('pre');
  table.textContent = screen;
  const parts = [title, table];
  const chart = document.querySelector('#chart-panel:not([hidden]) img');
  if (chart?.src) {
    const image = document.createElement('img');
    image.src = chart.src;
    image.alt = chart.alt;
    parts.push(image);
  }
  parts.push(...treePanel.printed());
  const help = PROGRAMS.find((p) => p.name === program).help;
  for (const note of (help[pageLanguage] ?? help.en).notes) {
    const line = document.createElement('p');
    line.textContent = note;
    parts.push(line);
  }
  sheet.replaceChildren(...parts);
}

window.addEventListener('beforeprint', fill);
