// Which program runs, said on the page and in the address (?program=Partbench), so that Back
// and Forward move between programs; a run is never left without a question: choosing another
// program, moving in the history or leaving the page while one runs asks first.
import { say, t } from './language.js';
import { onProgram, running, setState, start, stop } from './program_run.js';
import { PROGRAMS } from './programs.js';
import { term } from './terminal.js';

// The address's name in any case: a lesson plan's link may be typed in lower case.
const knownProgram = (name) => PROGRAMS.find((p) => p.name.toLowerCase() === name?.toLowerCase())?.name;
const addressProgram = () => new URLSearchParams(location.search).get('program');

// The address of a program, or of the list (null), the page's other parameters kept.
function programAddress(name) {
  const address = new URL(location.href);
  if (name === null) address.searchParams.delete('program');
  else address.searchParams.set('program', name);
  return address;
}

// Names the program (or the list) in the address, as a new entry of the history or in place of
// the current one. A page opened from a file may be refused that, and runs on all the same.
function showAddress(name, { replace = false } = {}) {
  try {
    if (replace) history.replaceState(null, '', programAddress(name));
    else history.pushState({ program: name }, '', programAddress(name));
  } catch {
    // the address stays as it is
  }
}

// The question asked before a run is stopped, in a dialog of the page's own: a browser's
// confirm() would hold the page's script, and with it the running program's output and stores.
function askToStop(question) {
  const dialog = document.getElementById('stop-question');
  say(dialog.querySelector('p'), question);
  dialog.returnValue = '';
  dialog.showModal();
  return new Promise((resolve) => {
    dialog.onclose = () => resolve(dialog.returnValue === 'stop');
  });
}

function markRunning(name) {
  for (const button of document.querySelectorAll('#program-list button')) {
    if (button.dataset.program === name) button.setAttribute('aria-current', 'true');
    else button.removeAttribute('aria-current');
  }
}

// Ends the running program once the user agrees; true when none runs any more.
export async function stopAsked(instead) {
  if (running === null) return true;
  const current = running.program;
  const question =
    instead === null
      ? () => t('A %s még fut. Leállítja?', current)
      : () => t('A %s még fut. Leállítja, és elindítja a(z) %s programot?', current, instead);
  if (!(await askToStop(question))) return false;
  if (running?.program === current) stop();
  return true;
}

// A choice made before the page can start programs waits for it, said on the status line; the
// last one made starts then.
let chosenEarly = null;
let opened;
const open = new Promise((resolve) => {
  opened = resolve;
});

// A program chosen from the list: started, once the page is ready and the running one may be stopped.
export async function choose(name) {
  if (document.body.dataset.state === 'loading') {
    chosenEarly = name;
    setState('loading', () => t('A %s elindul, amint az oldal betöltődött…', name));
    await open;
    if (chosenEarly !== name) return;
  }
  if (running?.program === name) return term.focus();
  if (!(await stopAsked(name))) return;
  start(name);
}

onProgram('started', (name) => {
  markRunning(name);
  say(document.getElementById('page-message'), null);
  if (addressProgram() !== name) showAddress(name);
});

onProgram('ended', () => markRunning(null));

// A converter's lister runs in the converter's worker: the status says both.
onProgram('listerRuns', (lister, runs) => {
  const converter = running.program;
  setState(
    'running',
    runs ? () => t('A %s fut.', t('%s (indította: %s)', lister, converter)) : () => t('A %s fut.', converter),
  );
});

// The page ready to start programs: the one chosen meanwhile starts, or else the one the address names.
export function pageOpened() {
  setState('idle', () => t('Válasszon programot!'));
  opened();
  if (chosenEarly === null) followAddress();
}

// The program the address names: started, or the list with a line saying there is none such.
function followAddress() {
  const wanted = addressProgram();
  if (wanted === null) return;
  const known = knownProgram(wanted);
  if (known !== undefined) {
    if (known !== wanted) showAddress(known, { replace: true });
    return start(known);
  }
  say(document.getElementById('page-message'), () => t('Nincs „%s” nevű program: válasszon a listából!', wanted));
  showAddress(null, { replace: true });
}

// Back and Forward: the program of that address, once the running one may be stopped; if not,
// the address of the running one comes back.
window.addEventListener('popstate', async () => {
  const wanted = addressProgram();
  if (running?.program === wanted) return;
  if (!(await stopAsked(knownProgram(wanted) ?? null))) {
    showAddress(running.program);
    return;
  }
  if (wanted === null) setState('idle', () => t('Válasszon programot!'));
  else followAddress();
});

window.addEventListener('beforeunload', (event) => {
  if (running === null) return;
  event.preventDefault();
  event.returnValue = ''; // what older browsers need to ask
});
