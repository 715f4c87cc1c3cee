// The built site on a loopback port and a headless browser that loads it; nothing leaves the
// machine and no browser is downloaded.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

const TYPES = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// Serves the files of one folder, nothing outside it; resolves to the server once listening.
export function serveSite(folder) {
  const root = fs.realpathSync(folder);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Stops serving at once, the connections a browser keeps open included.
export function stopServing(server) {
  server.close();
  server.closeAllConnections();
}

// The browsers the stage drives, both from the system's packages; WEB_BROWSER picks one.
export const browserName = () => process.env.WEB_BROWSER ?? 'chromium';

function executable(names, variable) {
  if (process.env[variable]) return process.env[variable];
  for (const dir of (process.env.PATH ?? '').split(':')) {
    for (const name of names) {
      if (fs.existsSync(path.join(dir, name))) return path.join(dir, name);
    }
  }
  throw new Error(`no ${names[0]} on PATH (set ${variable})`);
}

// Puppeteer keeps Chromium's background tabs at full speed; a throttled browser is as a user's is.
const UNTHROTTLED = [
  '--disable-background-timer-throttling',
  '--disable-backgrounding-occluded-windows',
  '--disable-renderer-backgrounding',
];

// A browser that gives pages no storage, as a user's who blocks cookies: Firefox's "block all
// cookies", Chromium's content setting of cookies for every site.
function blockStorage(name, profile) {
  if (name === 'firefox') return { 'network.cookie.cookieBehavior': 2 };
  fs.mkdirSync(path.join(profile, 'Default'), { recursive: true });
  const preferences = { profile: { default_content_setting_values: { cookies: 2 } } };
  fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
  return {};
}

function launchOptions(name, profile, throttled, storage) {
  const blocked = storage ? {} : blockStorage(name, profile);
  if (name === 'firefox') {
    // WebDriver BiDi; the profile folder gets the automation's preferences from puppeteer.
    return {
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: executable(['firefox-esr', 'firefox'], 'FIREFOX'),
      headless: true,
      userDataDir: profile,
      extraPrefsFirefox: blocked,
    };
  }
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox'); // a root user gets no sandbox from Chromium
  return {
    executablePath: executable(['chromium', 'chromium-browser'], 'CHROMIUM'),
    args,
    userDataDir: profile,
    ignoreDefaultArgs: throttled ? UNTHROTTLED : [],
  };
}

// A fresh profile each time, so the stored folder starts with the sample text alone. Firefox
// throttles its background tabs in any case; Chromium when asked to. storage: false gives the
// pages no storage.
export async function launchBrowser(name = browserName(), { throttled = false, storage = true } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'web-profile-'));
  const browser = await puppeteer.launch(launchOptions(name, profile, throttled, storage));
  browser.once('disconnected', () => {
    try {
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    } catch {
      // the browser's last writes raced the removal; the temporary folder goes with the system's
    }
  });
  return browser;
}

// The site served and a browser launched before a test file's tests, both closed after them;
// `ready` is given the browser and the site's address once they are there.
export function servedSite(site, ready) {
  let server;
  let browser;
  before(async () => {
    server = await serveSite(site);
    browser = await launchBrowser();
    ready({ browser, base: `http://127.0.0.1:${server.address().port}/` });
  });
  after(async () => {
    await browser?.close();
    server?.close();
  });
}

// A scratch folder for a test file's tests, removed after them.
export function scratchFolder(prefix) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  after(() => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}
