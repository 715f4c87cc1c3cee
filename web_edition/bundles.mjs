// Bundles the site's modules with esbuild, where a browser cannot take them as they are:
// - the worker, as one classic script in place of its module: the module's glue (edition.js)
//   is a classic script, which only a classic worker can load;
// - the edition as one HTML file that runs without a server (from file://, a USB stick, a
//   mail): the page's styles inline, its modules as one inline module, and the module, the
//   worker and the sample text as data the page starts its workers from.
// It also makes sure that the service worker caches every file of the site, so that the site
// works offline whole.
// Usage: node bundles.mjs SITE_FOLDER OUTPUT.html (the site's modules already in SITE_FOLDER)
import fs from 'node:fs';
import path from 'node:path';
import * as esbuild from 'esbuild';

const [site, output] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(site, name));
const text = (name) => read(name).toString('utf8');

const listed = /const SITE = \[([^\]]*)\]/.exec(text('service_worker.js'))[1];
const cached = [...listed.matchAll(/'([^']+)'/g)].map((match) => match[1]);
const files = fs.readdirSync(site).filter((name) => name !== 'service_worker.js');
const uncached = files.filter((name) => !cached.includes(name));
const absent = cached.filter((name) => name !== './' && !files.includes(name));
if (uncached.length + absent.length > 0) {
  throw new Error(
    `service_worker.js caches none of: ${uncached.join(', ')}; caches what the site lacks: ${absent.join(', ')}`,
  );
}

const bundle = (entry, options) =>
  esbuild.buildSync({
    entryPoints: [path.join(site, entry)],
    bundle: true,
    charset: 'utf8',
    logLevel: 'warning',
    ...options,
  });

bundle('worker.js', { format: 'iife', outfile: path.join(site, 'worker.js'), allowOverwrite: true });
const page = bundle('main.js', { format: 'esm', write: false }).outputFiles[0].text;

// Text inside a script element ends at "</script" and changes meaning after "<!--".
function scriptText(source, where) {
  if (/<\/script|<!--/i.test(source)) throw new Error(`${where} cannot be put inside a script element`);
  return source;
}

const assets = {
  wasm: read('edition.wasm').toString('base64'),
  sample: read('Proba').toString('base64'),
  worker: ['edition.js', 'worker.js'].map(text).join('\n'),
};
// In JSON a "<" appears only inside strings, where \u003c means the same.
const assetScript = `self.EDITION_ASSETS = ${JSON.stringify(assets).replaceAll('<', '\\u003c')};`;
const icon = `data:image/svg+xml;base64,${read('icon.svg').toString('base64')}`;

const html = text('index.html')
  .replace(/<link rel="manifest"[^>]*>\n/, '')
  .replace(/<link rel="icon" href="icon.svg"/, `<link rel="icon" href="${icon}"`)
  .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => `<style>\n${text(name)}</style>`)
  .replace(
    '<script type="module" src="main.js"></script>',
    () => `<script>\n${assetScript}\n</script>\n<script type="module">\n${scriptText(page, 'main.js')}</script>`,
  );
if (/(?:src|href)="(?!data:|#)[^"]*"/.test(html)) throw new Error('index.html still refers to a file beside it');
fs.writeFileSync(output, html);
