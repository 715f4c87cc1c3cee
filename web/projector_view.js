// The projector's view: the whole screen for the terminal and its chart side by side, nothing
// else of the page, the keys still the program's. It ends as any full screen does (Esc, or
// the browser's own way out), and the page is laid out as before.
import { chartPanel } from './chart_panel.js';
import { say, t } from './language.js';
import { term } from './terminal.js';

const VIEW = 'projector';
const show = document.createElement('button');
show.className = 'projector';
say(show, () => t('Terminál és grafikon teljes képernyőn'));
show.hidden = !document.fullscreenEnabled;
chartPanel.element.querySelector('.full-screen').after(show);

show.onclick = async () => {
  document.body.dataset.view = VIEW;
  try {
    await document.documentElement.requestFullscreen();
    term.focus();
  } catch {
    delete document.body.dataset.view;
  }
};

document.addEventListener('fullscreenchange', () => {
  if (document.fullscreenElement !== document.documentElement) delete document.body.dataset.view;
});
