// Plays the browser build of Beauty Atelier in headless Chromium on a phone
// viewport, by touch: the first-run input script's taps and drags become real
// touch events on the canvas. Takes screenshots and checks that the stored
// totals survive a reload in the middle of the level and after it.
//
//   node play_in_browser.mjs [--site DIR] [--shots DIR] [--chromium PATH]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serve } from './static_server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const options = {
  site: path.join(repo, 'build/web/site'),
  shots: path.join(repo, 'build/web/test-shots'),
  chromium: '/usr/bin/chromium',
  script: path.join(repo, 'assets/scripts/first_run.jsonl'),
};
for (let i = 2; i < process.argv.length; i += 2) {
  const key = process.argv[i].replace(/^--/, '');
  if (!(key in options) || process.argv[i + 1] === undefined) {
    console.error(`play_in_browser: unknown option ${process.argv[i]}`);
    process.exit(2);
  }
  options[key] = path.resolve(process.argv[i + 1]);
}

const phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const phoneAgent =
  'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/124.0 Mobile Safari/537.36';
const totals = ['Coins', 'Hearts', 'Follower'];
const checkPatienceMs = 3000;
const standInButtons = ['ConsentSdk/Message/Accept', 'AdsSdk/FullScreenAd/Close'];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class TestFailure extends Error {}
function fail(message) {
  throw new TestFailure(message);
}

// ---- the game in the page ----------------------------------------------------
class GamePage {
  constructor(page, shots) {
    this.page = page;
    this.shots = shots;
    this.shotCount = 0;
  }

  async open(url) {
    await this.page.goto(url);
    await this.page.waitForSelector('#cover.ready', { timeout: 60000 });
  }

  // The start tap: it unlocks sound and calls the game's main().
  async start() {
    await this.screenshot('start-tap');
    await this.page.tap('#start');
    await this.page.waitForFunction(() => Module.timings.firstFrame !== undefined,
      { timeout: 30000 });
  }

  async reload() {
    // The page writes the saves out when it is hidden; wait for the last write.
    await this.page.waitForFunction(() => !Module.savesPending(), { timeout: 10000 });
    await this.page.reload();
    await this.page.waitForSelector('#cover.ready', { timeout: 60000 });
    await this.start();
  }

  timings() {
    return this.page.evaluate(() => Module.timings);
  }

  storedTotals() {
    return this.page.evaluate((keys) => {
      const stored = JSON.parse(Module.ccall('atelier_stored_state', 'string', [], []));
      return Object.fromEntries(keys.map((k) => [k, stored[k] ? stored[k].value : null]));
    }, totals);
  }

  // An object's centre in page pixels, or null while it is missing or hidden.
  async locate(objectPath) {
    return this.page.evaluate((p) => {
      const found = JSON.parse(Module.ccall('atelier_locate', 'string', ['string'], [p]));
      if (!found || !found.active) return null;
      return found;
    }, objectPath).then((f) => (f ? this.toPage(f.x, f.y) : null));
  }

  // The game letterboxes its 9:16 frame in the middle of the canvas.
  async toPage(fx, fy) {
    const box = await this.page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return { x: r.left, y: r.top, w: r.width, h: r.height };
    });
    const w = Math.min(box.w, (box.h * 9) / 16);
    const h = (w * 16) / 9;
    return { x: box.x + (box.w - w) / 2 + fx * w, y: box.y + (box.h - h) / 2 + fy * h };
  }

  check(line) {
    return this.page.evaluate((l) => Module.ccall('atelier_check', 'string', ['string'], [l]), line);
  }

  async screenshot(name) {
    const file = path.join(this.shots, `${String(++this.shotCount).padStart(3, '0')}-${name}.png`);
    await this.page.screenshot({ path: file });
    return file;
  }
}

// ---- a native input script, played with the page's touch screen ------------
class TouchScript {
  constructor(game, lines) {
    this.game = game;
    this.lines = lines;
    this.touch = game.page.touchscreen;
    this.finger = null;  // where the finger is while it is down
  }

  static load(file) {
    return fs.readFileSync(file, 'utf8').split('\n')
      .map((text, i) => ({ text: text.trim(), line: i + 1 }))
      .filter((l) => l.text && !l.text.startsWith('#'))
      .map((l) => ({ ...l, action: JSON.parse(l.text) }));
  }

  // In the page, as on a phone, the player answers the consent form and
  // closes full-screen ads (a script run elsewhere has them answer themselves).
  async answerStandIns() {
    for (const button of standInButtons) {
      const at = await this.game.locate(button);
      if (!at) continue;
      await this.down(at);
      await sleep(60);
      await this.up();
      console.log(`tapped ${button}`);
      await sleep(300);
    }
  }

  async point(action, where) {
    if (Array.isArray(where)) return this.game.toPage(where[0], where[1]);
    const found = await this.game.locate(where);
    if (!found) fail(`line ${action.line}: "${where}" is not on screen`);
    return found;
  }

  async down(at) {
    await this.touch.touchStart(at.x, at.y);
    this.finger = at;
  }

  async up() {
    if (!this.finger) return;
    await this.touch.touchEnd();
    this.finger = null;
  }

  // The script's own clock: timed actions end at fixed times from the start,
  // so the time a screenshot or a round trip to the browser takes comes out
  // of the next wait instead of adding up (a pan held too long burns).
  async after(seconds) {
    this.due += seconds * 1000;
    await sleep(Math.max(0, this.due - Date.now()));
  }

  // Sweeps the finger to `to`, ending on the script's clock however long
  // each touch takes to reach the page.
  async glide(to, seconds) {
    const from = this.finger;
    const start = this.due;
    this.due += seconds * 1000;
    for (;;) {
      const t = Math.min(1, (Date.now() - start) / Math.max(1, this.due - start));
      await this.touch.touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
      if (t >= 1) break;
      await sleep(16);
    }
    this.finger = to;
  }

  async play({ from = 0, until = this.lines.length, onShot = () => {} } = {}) {
    this.due = Date.now();
    for (const entry of this.lines.slice(from, until)) await this.step(entry, onShot);
  }

  async step(entry, onShot) {
    const a = entry.action;
    if (process.env.ATELIER_WEB_TRACE) console.log(`${Date.now() % 100000} line ${entry.line}`);
    const target = a.object ?? a.at;
    switch (a.action) {
      case 'wait':
      case 'hold':
        return this.after(a.seconds);
      case 'waitFor': {
        const deadline = Date.now() + (a.timeout ?? 30) * 1000;
        while (!(await this.game.locate(a.object))) {
          if (Date.now() > deadline) fail(`line ${entry.line}: "${a.object}" never showed`);
          await this.answerStandIns();
          await sleep(50);
        }
        this.due = Date.now();
        return;
      }
      case 'tap': {
        const at = await this.point(entry, target);
        if (process.env.ATELIER_WEB_MOUSE) {
          await this.game.page.mouse.click(at.x, at.y, { delay: 60 });
        } else {
          await this.down(at);
          await this.after(1 / 30);
          await this.up();
        }
        if (process.env.ATELIER_WEB_TRACE) {
          console.log(`line ${entry.line}: tapped ${JSON.stringify(at)}`);
          await this.game.screenshot(`after-line-${entry.line}`);
        }
        return;
      }
      case 'press':
        return this.down(await this.point(entry, target));
      case 'move':
        return this.glide(await this.point(entry, target), a.seconds ?? 0);
      case 'drag':
        await this.down(await this.point(entry, target));
        await this.after(1 / 60);
        await this.glide(await this.point(entry, a.to), a.seconds ?? 0.3);
        return a.release === false ? undefined : this.up();
      case 'release':
        await this.up();
        if (process.env.ATELIER_WEB_TRACE) await this.game.screenshot(`after-line-${entry.line}`);
        return;
      case 'screenshot':
        return onShot(a.name, await this.game.screenshot(a.name));
      case 'check': {
        // The browser plays in real time, a little behind the script's
        // exact frames: a check may take a moment to come true.
        const deadline = Date.now() + checkPatienceMs;
        let why;
        while ((why = await this.game.check(entry.text)) && Date.now() < deadline) await sleep(100);
        if (why) fail(`line ${entry.line}: ${why}`);
        return;
      }
      default:
        fail(`line ${entry.line}: the browser test cannot play "${a.action}"`);
    }
  }
}

// ---- the test ----------------------------------------------------------------
function sameTotals(label, before, after) {
  for (const key of totals)
    if (before[key] !== after[key])
      fail(`${label}: ${key} was ${before[key]} before the reload and ${after[key]} after`);
  console.log(`${label}: stored totals kept (${JSON.stringify(after)})`);
}

async function run() {
  if (!fs.existsSync(path.join(options.site, 'atelier.wasm')))
    fail(`no web build in ${options.site}; run scripts/web.sh --build-only`);
  fs.rmSync(options.shots, { recursive: true, force: true });
  fs.mkdirSync(options.shots, { recursive: true });
  const server = await serve(options.site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'atelier-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: options.chromium, headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--mute-audio'],
  });
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('console', (m) => {
      if (process.env.ATELIER_WEB_TRACE) console.log(`console: ${m.text()}`);
      if (m.type() === 'error' && !/favicon/.test(m.text())) problems.push(`console: ${m.text()}`);
    });
    await page.emulate({ viewport: phone, userAgent: phoneAgent });
    const game = new GamePage(page, options.shots);
    const script = new TouchScript(game, TouchScript.load(options.script));
    const index = (pred) => script.lines.findIndex((l) => pred(l.action));
    const playTap = index((a) => a.action === 'tap' && a.object === 'Canvas/PlayButton');
    const menu = index((a) => a.action === 'waitFor' && a.object === 'Canvas/PlayButton');
    if (playTap < 0 || menu < 0) fail('the first-run script has changed shape');

    const port = server.address().port;
    await game.open(`http://127.0.0.1:${port}/?consent=required&seed=1`);
    await game.start();
    const first = await game.timings();

    try {
      // A new player: the consent form, the menu, the whole lipstick level
      // to its completion screen; then a reload keeps what it paid.
      await script.play();
      const done = await game.storedTotals();
      if (!(done.Coins > 0)) fail(`the completed level paid no coins (${JSON.stringify(done)})`);
      await game.reload();
      await script.play({ from: menu, until: playTap });
      sameTotals('reload after the completion screen', done, await game.storedTotals());
      await game.screenshot('main-menu-after-reload');

      // The next order's level, left in the middle by a reload.
      await script.play({ from: playTap, until: playTap + 1 });
      await sleep(4000);
      await game.screenshot('next-level-before-reload');
      const middle = await game.storedTotals();
      await game.reload();
      await script.play({ from: menu, until: playTap });
      sameTotals('reload mid-level', middle, await game.storedTotals());
    } catch (e) {
      await game.screenshot('failed').catch(() => {});
      throw e;
    }

    console.log(`first frame ${first.firstFrame.toFixed(0)} ms after navigation ` +
      `(page ready ${first.loaded.toFixed(0)} ms, start tap at ${first.started.toFixed(0)} ms); ` +
      `${game.shotCount} screenshots in ${options.shots}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (problems.length) fail(problems.join('\n'));
}

run().then(
  () => console.log('play_in_browser: passed'),
  (e) => {
    console.error(`play_in_browser: ${e instanceof TestFailure ? e.message : e.stack}`);
    process.exit(1);
  },
);
