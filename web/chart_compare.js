// Runs compared, under the chart: this browser's earlier runs of the program (run_history.js)
// and CSV files from anywhere (the terminal edition's --csv, another student's download), each
// chosen run a series of its own on one chart, drawn and read by the programs' own module as
// their tables are. The comparison downloads as SVG and PNG, and so does the chart shown.
import { download, pngBlob, svgBlob } from './chart_image.js';
import { chartPanel } from './chart_panel.js';
import { filePanel } from './file_panel.js';
import { named, onLanguageChange, pageLanguage, say, t } from './language.js';
import { compareRuns, onProgram } from './program_run.js';
import { runHistory } from './run_history.js';

const MAX_CSV_BYTES = 4 * 1024 * 1024; // far above any table of the programs

// Why a file is no table of the programs, by what the module found (its row counted from 1).
const PROBLEMS = {
  rows: (name) => t('A(z) „%s” fájlban nincs mérés: a fejléce után nincs sor.', name),
  times: (name) => t('A(z) „%s” nem a programok táblázata: nincs benne idő másodpercben („… (s)” oszlop).', name),
  quote: (name, row) => t('A(z) „%s” %s. sorában egy idézőjel nincs lezárva.', name, row),
  cells: (name, row) => t('A(z) „%s” %s. sorában nem annyi mező van, mint a fejlécében.', name, row),
  number: (name, row) => t('A(z) „%s” %s. sorában nem szám áll, ahol számnak kell.', name, row),
  encoding: (name) => t('A(z) „%s” nem UTF-8 kódolású szöveg, ahogy a programok írják.', name),
  large: (name) => t('A(z) „%s” nagyobb 4 MB-nál, a programok táblázatai ennél jóval kisebbek.', name),
  unloaded: (name) => t('A(z) „%s” most nem olvasható be: a programok modulja nem töltődött be.', name),
};
const refusal = (name, problem, row) => () =>
  `${PROBLEMS[problem](name, row)} ${t('Nem került be az összehasonlításba.')}`;

const element = (tag, className) => {
  const made = document.createElement(tag);
  if (className !== undefined) made.className = className;
  return made;
};
const button = (className, text, action) => {
  const made = element('button', className);
  say(made, text);
  made.onclick = action;
  return made;
};

let program = null; // whose chart the panel shows
let uploaded = []; // { key, file, csv, argument, first, last }, for this page's life
let kept = []; // the runs kept of the program, the latest first
const chosen = new Set(); // keys of the runs on the comparison
let nextUpload = 0;
let comparison = null; // the SVG drawn
let drawing = 0; // the latest drawing asked for; an older answer is dropped

const span = (run) => `${run.argument} = ${run.first}…${run.last}`;
const when = (time) =>
  new Intl.DateTimeFormat(pageLanguage === 'hu' ? 'hu-HU' : 'en-GB', { dateStyle: 'short', timeStyle: 'short' }).format(
    time,
  );
const runName = (run) =>
  run.file === undefined ? `${run.program} · ${when(run.time)} · ${span(run)}` : `${run.file} · ${span(run)}`;
const entries = () => [...kept, ...uploaded];

// The live chart's own downloads, beside its full-screen button.
const liveSvg = button(
  'chart-svg',
  () => t('SVG letöltése'),
  () => download(svgBlob(chartPanel.svg()), `${program}.svg`),
);
const livePng = button(
  'chart-png',
  () => t('PNG letöltése'),
  async () => download(await pngBlob(chartPanel.svg()), `${program}.png`),
);
const liveDownloads = element('div', 'chart-downloads');
liveDownloads.append(liveSvg, livePng);

const section = element('section', 'compare');
const heading = element('h3');
heading.id = 'compare-title';
section.setAttribute('aria-labelledby', heading.id);
say(heading, () => t('Futások összehasonlítása'));
const hint = element('p', 'compare-hint');
const list = element('ul', 'compare-runs');
const upload = element('input', 'for-screen-readers');
upload.type = 'file';
upload.id = 'compare-upload';
upload.accept = '.csv,text/csv';
upload.multiple = true;
const uploadLabel = element('label', 'compare-upload-label');
uploadLabel.htmlFor = upload.id;
say(uploadLabel, () => t('CSV-fájl hozzáadása…'));
const message = element('p', 'compare-message');
message.setAttribute('role', 'status');
const figure = element('figure', 'compare-chart');
figure.hidden = true;
const image = element('img');
const describe = () => {
  image.alt = t('A kiválasztott futások grafikonja');
};
describe();
onLanguageChange(describe);
const comparedName = () => `${program} ${t('összehasonlítás')}`;
const downloads = element('div', 'chart-downloads');
downloads.append(
  button(
    'compare-svg',
    () => t('SVG letöltése'),
    () => download(svgBlob(comparison), `${comparedName()}.svg`),
  ),
  button(
    'compare-png',
    () => t('PNG letöltése'),
    async () => download(await pngBlob(comparison), `${comparedName()}.png`),
  ),
  button(
    'compare-full',
    () => t('Teljes képernyő'),
    () => figure.requestFullscreen?.().catch(() => {}),
  ),
);
image.onclick = () => figure.requestFullscreen?.().catch(() => {});
figure.append(image, downloads);
section.append(heading, hint, list, upload, uploadLabel, message, figure);
chartPanel.element.append(liveDownloads, section);

// Before a table has a chart, the kept runs are a click away: beside the files, out of the
// terminal's way, the panel opened without a chart.
const openPanel = button(
  'compare-open',
  () => t('Korábbi futások összehasonlítása'),
  () => {
    chartPanel.element.hidden = false;
    openPanel.hidden = true;
    heading.scrollIntoView({ block: 'nearest' });
    list.querySelector('input')?.focus();
  },
);
openPanel.hidden = true;
document.getElementById('files').append(openPanel);
const offerPanel = () => {
  openPanel.hidden = kept.length === 0 || !chartPanel.element.hidden;
};
new MutationObserver(offerPanel).observe(chartPanel.element, { attributes: true, attributeFilter: ['hidden'] });

function entry(run) {
  const item = element('li');
  item.dataset.key = run.key;
  const label = element('label');
  const box = element('input');
  box.type = 'checkbox';
  box.checked = chosen.has(run.key);
  box.onchange = () => {
    if (box.checked) chosen.add(run.key);
    else chosen.delete(run.key);
    draw();
  };
  const text = element('span', 'run-name');
  text.textContent = runName(run);
  label.append(box, text);
  const remove = button(
    'remove',
    () => '✕',
    () => forget(run),
  );
  named(remove, () => t('Eltávolítás: %s', runName(run)));
  item.append(label, remove);
  return item;
}

function showList() {
  list.replaceChildren(...entries().map(entry));
  say(hint, () =>
    entries().length === 0
      ? t('Még nincs korábbi futás: egy végigért táblázat után itt lesz, vagy adjon hozzá CSV-fájlt egy másik gépről.')
      : t('Jelölje be, melyik futások kerüljenek egy grafikonra.'),
  );
}

async function forget(run) {
  if (run.file !== undefined) {
    uploaded = uploaded.filter((other) => other !== run);
  } else {
    if (!(await filePanel.ask(t('Eltávolítja a(z) „%s” futást?', runName(run)), t('Eltávolítás')))) return;
    await runHistory.remove(run.id);
  }
  chosen.delete(run.key);
  await showRuns();
}

async function showRuns() {
  const all = await runHistory.list();
  kept = all.filter((run) => run.program === program).map((run) => ({ ...run, key: `run ${run.id}` }));
  for (const key of chosen) {
    if (!entries().some((run) => run.key === key)) chosen.delete(key);
  }
  showList();
  offerPanel();
  draw();
}

async function draw() {
  const ask = ++drawing;
  const runs = entries().filter((run) => chosen.has(run.key));
  if (runs.length === 0) {
    comparison = null;
    figure.hidden = true;
    image.removeAttribute('src');
    return;
  }
  const answer = await compareRuns(
    t('Futások összehasonlítása: %s', program),
    runs.map((run) => ({ name: runName(run), csv: run.csv })),
  );
  if (ask !== drawing || answer.svg === null) return;
  comparison = answer.svg;
  const previous = image.src;
  image.src = URL.createObjectURL(svgBlob(comparison));
  if (previous.startsWith('blob:')) URL.revokeObjectURL(previous);
  figure.hidden = false;
}

// A file taken as a run when the module reads it as a table, else refused with why.
async function add(file) {
  if (file.size > MAX_CSV_BYTES) return say(message, refusal(file.name, 'large'));
  let csv;
  try {
    csv = new TextDecoder('utf-8', { fatal: true }).decode(await file.arrayBuffer());
  } catch {
    return say(message, refusal(file.name, 'encoding'));
  }
  const [table] = (await compareRuns('', [{ name: file.name, csv }])).tables;
  if (table.problem !== undefined) return say(message, refusal(file.name, table.problem, table.row));
  const run = { key: `file ${nextUpload++}`, file: file.name, csv, ...table };
  uploaded.push(run);
  chosen.add(run.key);
}

upload.addEventListener('change', async () => {
  const files = [...upload.files];
  upload.value = '';
  say(message, null);
  for (const file of files) await add(file);
  showList();
  draw();
});

onProgram('started', (name) => {
  if (name === program) return;
  program = name;
  uploaded = [];
  chosen.clear();
  showRuns();
});
runHistory.onChange(showRuns);
// The names hold dates in the page's language; the chart's legend its words.
onLanguageChange(() => {
  showList();
  draw();
});
