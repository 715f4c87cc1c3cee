// Rectrace's calls beside the terminal: each evaluation's call tree, as the program draws it
// (the same drawing as its --tree file), shown as its block appears, with a replay of the calls
// one step at a time: the chain of open calls highlighted, the count and the depth going up
// and down as the recursion's bookkeeping counts them, and for Hanoi the discs on three pegs.
// The drawing is taken in as elements of the page (svg_import.js), so no script in it runs.
import { callsOf, stateAfter, stepsOf } from './call_replay.js';
import { pegName, showPegs } from './hanoi_pegs.js';
import { named, onLanguageChange, pageLanguage, say, t } from './language.js';
import { drawing, importedGroups } from './svg_import.js';

// Delays between the steps of a replay, from slowest to fastest, in milliseconds.
const DELAYS = [2000, 1000, 500, 333, 200, 125, 83, 50];
const FIRST_SPEED = 3;

const panel = document.getElementById('tree-panel');
const element = (name, className) => {
  const made = document.createElement(name);
  if (className) made.className = className;
  return made;
};
const button = (className, text) => {
  const made = element('button', className);
  say(made, text);
  return made;
};

const heading = element('h2');
const choices = element('div', 'evaluations');
choices.setAttribute('role', 'group');
const tree = element('div', 'tree');
tree.tabIndex = 0;
tree.setAttribute('role', 'group');
const pegs = element('div', 'pegs');
const step = element('p', 'step');
step.setAttribute('aria-live', 'polite');
const counts = element('p', 'call-counts');
const controls = element('div', 'replay');
const toStart = button('to-start', () => t('Elejére'));
const back = button('back', () => t('Vissza'));
const play = element('button', 'play');
const forward = button('forward', () => t('Előre'));
const toEnd = button('to-end', () => t('Végére'));
const speedLabel = element('label', 'speed');
const speedName = element('span');
const speed = element('input');
speed.type = 'range';
speed.min = '0';
speed.max = String(DELAYS.length - 1);
speed.value = String(FIRST_SPEED);
speedLabel.append(speedName, speed);
const legend = element('ul', 'legend');
const LEGEND = [
  () => t('Azonos szín: azonos argumentumú hívások.'),
  () => t('Piros keret: a legmélyebb hívási lánc.'),
  () => t('Kék keret: a folyamatban lévő hívások lánca; a legvastagabb a mostani hívás.'),
  () => t('Szaggatott keret: a részfa nincs kirajzolva, csak a hívásai száma.'),
];
for (const text of LEGEND) {
  const line = element('li');
  say(line, text);
  legend.append(line);
}
const enlarge = button('full-screen', () => t('Teljes képernyő'));
enlarge.onclick = () => panel.requestFullscreen?.().catch(() => {});
controls.append(toStart, back, play, forward, toEnd, speedLabel, enlarge);
panel.append(heading, choices, tree, pegs, step, counts, controls, legend);
say(heading, () => t('Hívásfa'));
named(choices, () => t('Kiértékelések'));
say(speedName, () => t('Sebesség'));

// The evaluations of the run so far, and the one shown.
let evaluations = [];
let shown = null;
let timer = null;

const labelOf = (call) => call.querySelector('text').textContent;
const outcomeOf = (call) => call.querySelector('text.outcome')?.textContent ?? '';

// An evaluation from its section of the drawing: its calls and the steps of their replay,
// which stands at its end, the tree whole, as its block on the screen counts it.
function evaluation(section) {
  const hanoi = section.dataset.recursion === 'hanoi';
  const calls = callsOf(section);
  const steps = stepsOf(calls, hanoi);
  const width = Number(section.dataset.width);
  const height = Number(section.dataset.height);
  section.removeAttribute('transform');
  return { section, hanoi, calls, steps, done: steps.length, width, height, figure: null };
}

const treeName = (shownEvaluation) => t('%s hívásfája', shownEvaluation.section.dataset.call);

// Around a drawing, for the replay's thicker borders.
const MARGIN = 4;

// The drawing of a section alone, as large as it is drawn.
function figureOf(shownEvaluation) {
  const { section, width, height } = shownEvaluation;
  const figure = drawing(width, height, MARGIN);
  figure.setAttribute('role', 'img');
  figure.setAttribute('aria-label', treeName(shownEvaluation));
  figure.append(section.cloneNode(true));
  figure.style.setProperty('--drawn-width', `${width + 2 * MARGIN}px`);
  return figure;
}

// The tree shown whole where it fits, made smaller to fit down to 60 % of its size, and
// scrolled within its place where even that does not fit.
function fit() {
  if (shown === null) return;
  const place = Number.parseFloat(getComputedStyle(tree).maxHeight) || innerHeight;
  const [width, height] = [shown.width + 2 * MARGIN, shown.height + 2 * MARGIN];
  const room = Math.min(tree.clientWidth / width, place / height);
  const scale = Math.max(0.6, Math.min(1, room));
  shown.figure.style.setProperty('--drawn-width', `${Math.round(width * scale)}px`);
}
addEventListener('resize', fit);

function describeStep() {
  const { steps, done, section, calls } = shown;
  if (done === 0) return t('Az első hívás előtt');
  const { kind, call } = steps[done - 1];
  const drawn = section.querySelector(`g.call[data-order="${call}"]`);
  if (kind === 'enter') return t('Hívás: %s', labelOf(drawn));
  if (kind === 'return') {
    const result = shown.hanoi ? '' : ` ${outcomeOf(drawn)}`;
    return t('Visszatérés: %s', `${labelOf(drawn)}${result}`);
  }
  const { cut, discs, source, target } = calls[call];
  if (cut) return t('%s korong: %s → %s', discs, pegName(source), pegName(target));
  return t('Korongmozgatás: %s → %s', pegName(source), pegName(target));
}

// Shows where the replay stands: the calls made, open and to come, the counts and the pegs.
function showState() {
  const { calls, steps, done, hanoi, figure, section } = shown;
  const state = stateAfter(calls, steps, done, hanoi);
  const current = done === 0 ? -1 : steps[done - 1].call;
  for (const call of figure.querySelectorAll('g.call')) {
    const order = Number(call.dataset.order);
    call.classList.toggle('future', state.status[order] === 'future');
    call.classList.toggle('open', state.status[order] === 'open');
    call.classList.toggle('pending', !state.outcome[order]);
    call.classList.toggle('current', order === current);
  }
  for (const line of figure.querySelectorAll('line[data-callee]')) {
    const callee = Number(line.dataset.callee);
    line.classList.toggle('future', state.status[callee] === 'future');
    line.classList.toggle('open', state.status[callee] === 'open');
  }
  say(step, describeStep);
  say(counts, () =>
    t(
      'Hívásszám: %s / %s, mélység: %s, max. mélység: %s',
      state.made,
      section.dataset.calls,
      state.depth,
      state.deepest,
    ),
  );
  panel.dataset.step = String(done);
  panel.dataset.steps = String(steps.length);
  if (hanoi) showPegs(pegs, state.pegs, calls[0].discs);
  back.disabled = toStart.disabled = done === 0;
  forward.disabled = toEnd.disabled = done === steps.length;
  bringIntoView(figure.querySelector('g.call.current'));
}

// The current call within the tree's view, the page itself not scrolled.
function bringIntoView(call) {
  if (call === null) return;
  const place = tree.getBoundingClientRect();
  const box = call.getBoundingClientRect();
  if (box.left < place.left || box.right > place.right) {
    tree.scrollLeft += box.left - place.left - (place.width - box.width) / 2;
  }
  if (box.top < place.top || box.bottom > place.bottom) {
    tree.scrollTop += box.top - place.top - (place.height - box.height) / 2;
  }
}

function moveTo(done) {
  shown.done = Math.max(0, Math.min(shown.steps.length, done));
  showState();
}

function pause() {
  clearTimeout(timer);
  timer = null;
  step.setAttribute('aria-live', 'polite');
  say(play, () => t('Lejátszás'));
  play.setAttribute('aria-pressed', 'false');
}

function playOn() {
  moveTo(shown.done + 1);
  if (shown.done === shown.steps.length) pause();
  else timer = setTimeout(playOn, DELAYS[Number(speed.value)]);
}

function startPlaying() {
  if (shown.done === shown.steps.length) moveTo(0);
  // Read out step by step only when asked for one step at a time.
  step.setAttribute('aria-live', 'off');
  say(play, () => t('Szünet'));
  play.setAttribute('aria-pressed', 'true');
  timer = setTimeout(playOn, DELAYS[Number(speed.value)]);
}

play.onclick = () => (timer === null ? startPlaying() : pause());
const stepBy = (by) => () => {
  pause();
  moveTo(shown.done + by);
};
back.onclick = stepBy(-1);
forward.onclick = stepBy(1);
toStart.onclick = stepBy(-Infinity);
toEnd.onclick = stepBy(Infinity);
const TREE_KEYS = { ArrowLeft: back, ArrowRight: forward, Home: toStart, End: toEnd, ' ': play };
tree.addEventListener('keydown', (event) => {
  const control = TREE_KEYS[event.key];
  if (control === undefined || event.ctrlKey || event.altKey || event.metaKey) return;
  event.preventDefault();
  if (!control.disabled) control.click();
});

function describeSpeed() {
  const rate = (1000 / DELAYS[Number(speed.value)]).toLocaleString(pageLanguage, { maximumFractionDigits: 1 });
  speed.setAttribute('aria-valuetext', t('%s lépés másodpercenként', rate));
}
speed.oninput = describeSpeed;

// Shows the evaluation chosen, its whole tree first, its replay from where it was left.
function choose(chosen) {
  pause();
  shown = chosen;
  chosen.figure ??= figureOf(chosen);
  tree.replaceChildren(chosen.figure);
  pegs.hidden = !chosen.hanoi;
  panel.toggleAttribute('data-pegs', chosen.hanoi);
  fit();
  for (const choice of choices.children) choice.setAttribute('aria-pressed', String(choice.evaluation === chosen));
  describeShown();
  showState();
}

function describeShown() {
  const described = shown;
  named(tree, () => treeName(described));
  shown.figure.setAttribute('aria-label', treeName(shown));
}

function addChoice(added) {
  const choice = element('button');
  choice.textContent = added.section.dataset.call;
  choice.evaluation = added;
  choice.onclick = () => choose(added);
  choices.append(choice);
}

onLanguageChange(() => {
  describeSpeed();
  if (shown === null) return;
  describeShown();
  showState();
});
describeSpeed();
pause();

export const treePanel = {
  // One evaluation's drawing (an SVG document), shown at once.
  add(bytes) {
    const [section] = importedGroups(bytes, 'evaluation');
    if (section === undefined) return;
    const added = evaluation(section);
    evaluations.push(added);
    addChoice(added);
    panel.hidden = false;
    enlarge.hidden = !document.fullscreenEnabled;
    choose(added);
  },
  clear() {
    pause();
    evaluations = [];
    shown = null;
    choices.replaceChildren();
    tree.replaceChildren();
    panel.hidden = true;
  },
  // For the worksheet: each evaluation's whole tree, as the file draws it.
  printed() {
    return evaluations.map((each) => {
      const figure = figureOf(each);
      figure.classList.add('call-tree');
      return figure;
    });
  },
};
