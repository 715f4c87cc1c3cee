import puppeteer from 'puppeteer-core';
import { launchBrowser } from './browser.mjs';
for (const kind of ['chromium', 'firefox']) {
  const browser = kind === 'chromium' ? await launchBrowser() : await puppeteer.launch({ browser: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr', headless: true });
  const a = await browser.newPage();
  await a.goto('file:///tmp/probe/p.html');
  const b = await browser.newPage();
  await b.goto('file:///tmp/probe/p.html');
  await b.evaluate(() => new BroadcastChannel('x').postMessage('hello'));
  await new Promise((r) => setTimeout(r, 1000));
  console.log(kind, JSON.stringify(await a.evaluate(() => window.result)));
  await a.reload();
  await new Promise((r) => setTimeout(r, 500));
  console.log(kind, 'after reload', await a.evaluate(() => new Promise((res) => { const q = indexedDB.open('probe', 1); q.onsuccess = () => { const g = q.result.transaction('s').objectStore('s').get('k'); g.onsuccess = () => res(String(g.result)); }; q.onerror = () => res('err ' + q.error); })));
  await browser.close();
}
