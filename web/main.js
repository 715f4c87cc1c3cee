// The page: the program list, the 80x25 terminal and the file panel, a module for each part;
// this one puts them together, and opens the page once the first worker and the folder are ready.
// In the order the page is built: each part's handlers come after those of the parts before it.
import { folder } from './folder.js';
import { openFolder, showFiles, writing } from './file_list.js';
import { startWorkers } from './program_run.js';
import './uploads.js';
import './program_list.js';
import { term } from './terminal.js';
import './terminal_keys.js';
import './screen_fit.js';
import { pageOpened } from './program_state.js';
import { PROGRAMS } from './programs.js';
import './help.js';
import './access.js';
import './theme.js';
import './worksheet.js';
import './chart_compare.js';
import './projector_view.js';
import { singleFile } from './assets.js';

// The parts the browser tests (and anyone at the browser's console) look into.
self.editionPage = Object.freeze({ term, folder, writing, showFiles, PROGRAMS });

// The served site works offline after its first visit; a page opened from a file has no
// service worker, and needs none.
if ('serviceWorker' in navigator && !singleFile && location.protocol !== 'file:') {
  navigator.serviceWorker.register('service_worker.js').catch(() => {});
}

Promise.all([startWorkers(), openFolder()]).then(pageOpened);
