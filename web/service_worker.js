// Keeps the site usable without its server: every file of the site is cached when the service
// worker is installed, and each request goes to the network first, so a rebuilt site is seen at
// once, with the cached copy answering when the server cannot be reached.
'use strict';

const CACHE = 'edition-site';
// The page, its modules, and the worker (bundled: it imports nothing at run time).
const SITE = [
  './',
  'index.html',
  'page.css',
  'chart_panel.css',
  'tree_panel.css',
  'chart_compare.css',
  'projector_view.css',
  'theme.css',
  'xterm.css',
  'main.js',
  'language.js',
  'folder.js',
  'file_list.js',
  'file_panel.js',
  'program_run.js',
  'messages.js',
  'assets.js',
  'terminal.js',
  'uploads.js',
  'program_list.js',
  'chart_panel.js',
  'tree_panel.js',
  'call_replay.js',
  'hanoi_pegs.js',
  'svg_import.js',
  'terminal_keys.js',
  'screen_fit.js',
  'program_state.js',
  'help.js',
  'access.js',
  'worksheet.js',
  'theme.js',
  'chart_image.js',
  'chart_compare.js',
  'run_history.js',
  'projector_view.js',
  'stop_numbers.js',
  'programs.js',
  'catalogues.js',
  'xterm.js',
  'worker.js',
  'edition.js',
  'edition.wasm',
  'Proba',
  'manifest.webmanifest',
  'icon.svg',
];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(SITE))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

async function answer(request) {
  const cache = await caches.open(CACHE);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    const cached = await cache.match(request, { ignoreSearch: true });
    if (cached !== undefined) return cached;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  event.respondWith(answer(event.request));
});
