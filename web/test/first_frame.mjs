// Times the browser build in headless Chromium on a phone viewport: from
// navigation to the start button, and to the game's first frame after the
// start tap. Prints the median of several fresh page loads.
//
//   node first_frame.mjs SITE_DIR [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from './static_server.mjs';

const site = path.resolve(process.argv[2] ?? 'build/web/site');
const runs = Number(process.argv[3] ?? 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const results = [];
for (let i = 0; i < runs; ++i) {
  // A fresh profile each time: nothing cached, as on a first visit.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'atelier-bench-'));
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    userDataDir: profile, args: ['--no-sandbox', '--mute-audio'] });
  const page = await browser.newPage();
  await page.emulate({ viewport: { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true,
    hasTouch: true }, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
  await page.goto(url);
  await page.waitForSelector('#cover.ready', { timeout: 60000 });
  await page.tap('#start');
  await page.waitForFunction(() => Module.timings.firstFrame !== undefined, { timeout: 60000 });
  results.push(await page.evaluate(() => Module.timings));
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
server.close();
const ready = median(results.map((r) => r.loaded));
const tapToFrame = median(results.map((r) => r.firstFrame - r.started));
const total = median(results.map((r) => r.firstFrame));
console.log(`runs ${runs}: page ready ${ready.toFixed(0)} ms; start tap to first frame ` +
  `${tapToFrame.toFixed(0)} ms; navigation to first frame (tap included) ${total.toFixed(0)} ms`);
