// The Towers of Hanoi as three pegs whose discs follow the replay of Rectrace's Hanoi calls.
import { t } from './language.js';
import { drawing, svgElement } from './svg_import.js';

const WIDTH = 330;
const PEG_GAP = 110;
const BASE = 18;
const PEG_NAMES = [() => t(' Bal ').trim(), () => t('Közép').trim(), () => t('Jobb ').trim()];

/** A peg's name in the page's language: 0 left, 1 middle, 2 right. */
export const pegName = (peg) => PEG_NAMES[peg]();

const attributes = (element, values) => {
  for (const [name, value] of Object.entries(values)) element.setAttribute(name, String(value));
  return element;
};

/** Shows in `place` the pegs of a game of `discs` discs: each peg's discs, largest first. */
export function showPegs(place, pegs, discs) {
  const height = Math.max(6, Math.min(16, 160 / Math.max(1, discs)));
  const top = 12;
  const floor = top + (discs + 1) * height;
  const next = drawing(WIDTH, floor + BASE + 8);
  next.classList.add('hanoi-pegs');
  next.setAttribute('role', 'img');
  const held = pegs.map((peg, i) => `${pegName(i)}: ${peg.length}`).join(', ');
  next.setAttribute('aria-label', t('Korongok a rudakon: %s', held));
  pegs.forEach((peg, i) => {
    const middle = PEG_GAP / 2 + i * PEG_GAP;
    const group = attributes(svgElement('g'), { class: 'peg', 'data-peg': i, 'data-discs': peg.join(' ') });
    group.append(
      attributes(svgElement('rect'), { x: middle - 3, y: top, width: 6, height: floor - top, fill: '#8a6d3b' }),
    );
    peg.forEach((disc, level) => {
      const width = 16 + (84 * disc) / Math.max(1, discs);
      group.append(
        attributes(svgElement('rect'), {
          class: 'disc',
          x: middle - width / 2,
          y: floor - (level + 1) * height,
          width,
          height: height - 1,
          rx: 3,
          fill: `hsl(${(disc * 137.5) % 360} 65% 55%)`,
          stroke: '#333',
        }),
      );
    });
    const name = attributes(svgElement('text'), { x: middle, y: floor + BASE, 'text-anchor': 'middle' });
    name.textContent = pegName(i);
    group.append(name);
    next.append(group);
  });
  next.append(attributes(svgElement('rect'), { x: 4, y: floor, width: WIDTH - 8, height: 4, fill: '#555' }));
  place.replaceChildren(next);
}
