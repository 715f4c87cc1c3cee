// axe-core over the page as it stands, in its light and its dark colours: no violation of impact
// serious or critical (axe lists the rest too, as advice). The page's own setting is put back.
import assert from 'node:assert/strict';

import { AxePuppeteer } from '@axe-core/puppeteer';

export async function assertAccessible(page, state) {
  const setting = await page.evaluate(() => document.documentElement.dataset.theme ?? null);
  const useTheme = (theme) =>
    page.evaluate((theme) => {
      if (theme === null) delete document.documentElement.dataset.theme;
      else document.documentElement.dataset.theme = theme;
    }, theme);
  for (const theme of ['light', 'dark']) {
    await useTheme(theme);
    const { violations } = await new AxePuppeteer(page).analyze();
    const grave = violations
      .filter((violation) => ['serious', 'critical'].includes(violation.impact))
      .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
    assert.deepEqual(grave, [], `${state} (${theme})`);
  }
  await useTheme(setting);
}
