// Each program's help beside the list, in the page's language: what it does, as its --help says
// it up to the command line's part (programs.js holds the help file's paragraphs, from which the
// build makes --help too), what the page does in place of the command line, and the notes on
// what to look for and the keys it takes.
import { named, onLanguageChange, pageLanguage, say, t } from './language.js';
import './program_list.js'; // the list the help buttons go into
import { PROGRAMS } from './programs.js';

const helpPanel = document.getElementById('help');
let helpShown = null; // the program whose help is open

function showHelp() {
  if (helpShown === null) {
    helpPanel.hidden = true;
    helpPanel.replaceChildren();
  } else {
    const help = PROGRAMS.find((p) => p.name === helpShown).help;
    const shown = help[pageLanguage] ?? help.en;
    const title = document.createElement('h2');
    title.id = 'help-title';
    title.textContent = t('Súgó: %s', helpShown);
    const lines = [shown.about, shown.page, ...shown.notes].map((text) => {
      const line = document.createElement('p');
      line.textContent = text;
      return line;
    });
    helpPanel.replaceChildren(title, ...lines);
    helpPanel.setAttribute('aria-labelledby', 'help-title');
    helpPanel.hidden = false;
  }
  for (const button of document.querySelectorAll('#program-list .help')) {
    button.setAttribute('aria-expanded', String(button.dataset.help === helpShown));
  }
}

for (const item of document.querySelectorAll('#program-list li')) {
  const name = item.dataset.program;
  const button = document.createElement('button');
  button.className = 'help';
  button.dataset.help = name;
  button.setAttribute('aria-controls', 'help');
  say(button, () => t('Súgó'));
  named(button, () => t('Súgó: %s', name));
  button.onclick = () => {
    helpShown = helpShown === name ? null : name;
    showHelp();
  };
  item.querySelector('button').after(' ', button);
}
onLanguageChange(showHelp);
// A lesson plan's link opens a program with its help: ?program=Fibbench&help.
const address = new URLSearchParams(location.search);
if (address.has('help')) {
  helpShown = PROGRAMS.find((p) => p.name.toLowerCase() === address.get('program')?.toLowerCase())?.name ?? null;
}
showHelp();
