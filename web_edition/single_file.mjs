// Makes the edition one HTML file that runs without a server (from file://, a USB stick, a
// mail): the page's styles and scripts inline, and the module, the worker script and the
// sample text as data the page starts its workers from.
// Usage: node single_file.mjs SITE_FOLDER OUTPUT.html
import fs from 'node:fs';
import path from 'node:path';

const [site, output] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(site, name));
const text = (name) => read(name).toString('utf8');

// Text inside a script element ends at "</script" and changes meaning after "<!--".
function scriptText(source, where) {
  if (/<\/script|<!--/i.test(source)) throw new Error(`${where} cannot be put inside a script element`);
  return source;
}

const assets = {
  wasm: read('edition.wasm').toString('base64'),
  sample: read('Proba').toString('base64'),
  worker: ['stop_numbers.js', 'edition.js', 'worker.js'].map(text).join('\n'),
};
// In JSON a "<" appears only inside strings, where \u003c means the same.
const assetScript = `self.EDITION_ASSETS = ${JSON.stringify(assets).replaceAll('<', '\\u003c')};`;
const icon = `data:image/svg+xml;base64,${read('icon.svg').toString('base64')}`;

let html = text('index.html')
  .replace(/<link rel="manifest"[^>]*>\n/, '')
  .replace(/<link rel="icon" href="icon.svg"/, `<link rel="icon" href="${icon}"`)
  .replace(/<link rel="stylesheet" href="([^"]+)">/g, (_, name) => `<style>\n${text(name)}</style>`)
  .replace(/<script src="([^"]+)"><\/script>/g, (_, name) => `<script>\n${scriptText(text(name), name)}</script>`);
html = html.replace('<script>\n', () => `<script>\n${assetScript}\n</script>\n<script>\n`);
if (/(?:src|href)="(?!data:)[^"]*"/.test(html)) throw new Error('index.html still refers to a file beside it');
fs.writeFileSync(output, html);
