#!/usr/bin/env node
// The web edition's handler times in headless Chromium: the page (from BUILD_DIR/web, served on
// 127.0.0.1) is played RUNS times from its start to the first CG saved from the gallery, and the
// sim's --profile report (performance.now() around every event the module delivers) is printed
// for each kind as the medians over the runs of its median, 99th percentile and longest time.
//   node tools/dev/web-profile.mjs BUILD_DIR [RUNS]
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(fileURLToPath(import.meta.url), '../../..');
const { chromium } = createRequire(join(root, 'tests/web/package.json'))('playwright-core');
const { clickScreen, toTheFirstCgInTheGallery } = await import(join(root, 'tests/web/drive.mjs'));
const { onPath, serve } = await import(join(root, 'tests/web/support.mjs'));

const build = resolve(process.argv[2] ?? 'build');
const runs = Number(process.argv[3] ?? 5);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const n = sorted.length;
  return n % 2 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
};

const server = await serve(join(build, 'web'));
const browser = await chromium.launch({ executablePath: onPath('chromium') });
const reports = [];
try {
  for (let run = 0; run < runs; ++run) {
    const page = await browser.newPage({ viewport: { width: 1000, height: 760 } });
    await page.goto(`${server.url}?virtual-clock`);
    await page.evaluate(() => window.tesserine.ready);
    await toTheFirstCgInTheGallery(page);
    await clickScreen(page, 685, 564);
    reports.push(await page.evaluate(() => window.tesserine.profile()));
    await page.close();
  }
} finally {
  await browser.close();
  await server.close();
}

const kinds = ['All', ...Object.keys(reports[0].Handlers).sort()];
const of = (report, kind) => (kind === 'All' ? report.All : report.Handlers[kind]);
console.log(`${runs} runs; medians over the runs, in microseconds`);
console.log('kind'.padEnd(24), 'count'.padStart(6), 'median'.padStart(7), 'p99'.padStart(7), 'max'.padStart(7), 'over 1.5 ms');
for (const kind of kinds) {
  const all = reports.map((r) => of(r, kind)).filter(Boolean);
  const m = (field) => median(all.map((s) => s[field]));
  console.log(kind.padEnd(24), String(m('Count')).padStart(6), String(m('MedianUs')).padStart(7),
              String(m('P99Us')).padStart(7), String(m('MaxUs')).padStart(7), String(m('Over1500Us')).padStart(6));
}
