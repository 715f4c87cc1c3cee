// The list from the programs' declarations (programs.js): a button and what the program does
// in the page's language. Choosing a program starts it, once the running one may be stopped.
import { onLanguageChange, pageLanguage, say, t } from './language.js';
import { choose } from './program_state.js';
import { PROGRAMS } from './programs.js';

// A text with `code` spans, as the programs' declarations write them, into element.
function showWithCode(element, text) {
  element.replaceChildren();
  text.split('`').forEach((part, i) => {
    if (i % 2 === 0) {
      element.append(part);
    } else {
      const code = document.createElement('code');
      code.textContent = part;
      element.append(code);
    }
  });
}

const list = document.getElementById('program-list');
for (const { name, summary } of PROGRAMS) {
  const item = document.createElement('li');
  item.dataset.program = name;
  const button = document.createElement('button');
  button.dataset.program = name;
  button.textContent = name;
  button.onclick = () => choose(name);
  const text = document.createElement('span');
  text.className = 'summary';
  showWithCode(text, summary[pageLanguage] ?? summary.en);
  item.append(button, ' ', text);
  list.append(item);
}
onLanguageChange(() => {
  for (const item of list.querySelectorAll('li')) {
    const { summary } = PROGRAMS.find((p) => p.name === item.dataset.program);
    showWithCode(item.querySelector('.summary'), summary[pageLanguage] ?? summary.en);
  }
});

// Beside the terminal and its growing chart the list folds away, to give both the room.
const fold = document.createElement('button');
fold.id = 'list-fold';
fold.setAttribute('aria-controls', 'program-list');
fold.setAttribute('aria-expanded', 'true');
say(fold, () => t('Programok'));
fold.onclick = () => {
  const open = fold.getAttribute('aria-expanded') !== 'true';
  fold.setAttribute('aria-expanded', String(open));
  document.body.dataset.list = open ? 'open' : 'folded';
};
document.getElementById('programs').prepend(fold);
