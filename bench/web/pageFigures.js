#!/usr/bin/env node
'use strict';
// The page's figures, measured in Debian's Chromium, headless, against a minimal page that puts
// a changing 640x350 picture on a canvas every 50 ms (minimal.html beside this file):
//   node bench/web/pageFigures.js [--load] [SITE]   (SITE: the built page, build-web/ by default;
//                                                    --load: the load figures alone)
// Transfer size, the one-file game's size, load to first frame (online, and reloaded with the
// network cut off, from the service worker's cache), CPU time of the page's processes over 10 s
// of the title loop, key to changed canvas pixels, and tap (on an emulated phone) to changed
// canvas pixels. Figures print with their targets; each one that misses its target says so, and
// then the benchmark ends with exit code 1.
const fs = require('fs');
const path = require('path');
const os = require('os');
const repo = path.resolve(__dirname, '../..');
const { launchChromium } = require(path.join(repo, 'tests/web/pageDriver'));
const { serveFolder } = require(path.join(repo, 'tests/web/staticSite'));
const { pageSizes, limitsKb, oneFile } = require(path.join(repo, 'tests/web/pageSizes'));
const { KnownDevices } = require(path.join(repo, 'node_modules/puppeteer-core'));

const loadOnly = process.argv[2] === '--load';
const site = path.resolve(process.argv[loadOnly ? 3 : 2] || path.join(repo, 'build-web'));
const loads = 9;           // rounds of loads for the load figure (after one not counted)
const cpuSeconds = 10;
const keyPresses = 12;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const missed = [];

// The machine's load average over the last minute, as the figures' context.
const loadAverage = () => os.loadavg()[0].toFixed(1);

// Prints one figure; `target` is { text, met } where there is one.
function figure(name, value, unit, target = null) {
  const verdict = !target ? '' : target.met ? ` (target ${target.text})` : ` MISSED: target ${target.text}`;
  console.log(`${name.padEnd(56)} ${value.padStart(10)} ${unit.padEnd(10)}${verdict}`);
  if (target && !target.met) missed.push(`${name.trim()}: ${value} ${unit}, target ${target.text}`);
}

// Counts the pictures put on the canvas and the animation frames asked for, from before the
// page's own scripts run.
function countPictures() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  const askForFrame = window.requestAnimationFrame;
  window.counted = { pictures: 0, frames: 0 };
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    if (this.canvas.id === 'screen') ++window.counted.pictures;
  };
  window.requestAnimationFrame = (callback) => { ++window.counted.frames; return askForFrame(callback); };
}

async function firstFrameMs(page) {
  await page.waitForFunction(() => performance.getEntriesByName('first-frame').length > 0, { timeout: 20000 });
  return page.evaluate(() => performance.getEntriesByName('first-frame')[0].startTime);
}

// The served page's files (all but the one-file game), and the one file.
function transferSizes() {
  const sizes = pageSizes(site);
  console.log(`  gzipped: ${sizes.parts.map(({ name, kb }) => `${name} ${kb.toFixed(1)} KB`).join(', ')}`);
  figure('transfer size of the page, gzipped, all files', sizes.pageKb.toFixed(1), 'KB',
         { text: `< ${limitsKb.page} KB`, met: sizes.pageKb < limitsKb.page });
  console.log("  (a first visit's service worker takes them through the HTTP cache: from the page's fetches where the server lets them be kept)");
  figure(`the game in one file (${oneFile}), gzipped`, sizes.oneFileKb.toFixed(1), 'KB',
         { text: `< ${limitsKb.oneFile} KB`, met: sizes.oneFileKb < limitsKb.oneFile });
  console.log(`  ${(fs.statSync(path.join(site, oneFile)).size / 1024).toFixed(1)} KB as it is`);
}

// Fresh loads (each in a new browser context, so nothing is cached), the two pages in turns so
// that a slow spell of the machine falls on both: the medians, and the median of the game's time
// over the minimal page's in the same round.
async function loadFigures(browser, pages) {
  const times = { minimal: [], game: [] };
  const ratios = [];
  const loadBefore = loadAverage();
  for (let round = 0; round <= loads; ++round) {
    const ms = {};
    for (const [name, url] of Object.entries(pages)) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.goto(url);
      ms[name] = await firstFrameMs(page);
      await context.close();
    }
    if (round === 0) continue;  // the first round warms the browser up
    times.minimal.push(ms.minimal);
    times.game.push(ms.game);
    ratios.push(ms.game / ms.minimal);
  }
  console.log(`  the machine's load average over the last minute: ${loadBefore} before the loads, ${loadAverage()} after`);
  figure('load to first frame: minimal page', median(times.minimal).toFixed(1), 'ms');
  figure('load to first frame: the game (start-up screen)', median(times.game).toFixed(1), 'ms');
  console.log(`  ${(median(times.game) - median(times.minimal)).toFixed(1)} ms more; loaded in turns, ${loads} rounds`);
  const ratio = median(ratios);
  figure('  the game / the minimal page, by round', ratio.toFixed(2), 'times', { text: '<= 2', met: ratio <= 2 });
}

// Medians over reloads of the game once its service worker keeps it: with the network, and with
// it cut off, both answered from the cache.
async function reloadFigures(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.evaluate(() => navigator.serviceWorker.ready.then(async () => {
    while (!navigator.serviceWorker.controller) await new Promise((resolve) => setTimeout(resolve, 20));
  }));
  const session = await page.target().createCDPSession();
  await session.send('Network.enable');
  const reloads = async () => {
    const times = [];
    for (let i = 0; i <= loads; ++i) {
      await page.reload();
      const ms = await firstFrameMs(page);
      if (i > 0) times.push(ms);
    }
    return median(times);
  };
  const online = await reloads();
  await session.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const offline = await reloads();
  await context.close();
  figure('reload to first frame, kept by the service worker', online.toFixed(1), 'ms');
  figure('  the same with the network cut off', offline.toFixed(1), 'ms');
}

// CPU seconds used by Chromium's processes, by type, over `cpuSeconds` with one page open on
// `url`, from a browser of its own, after `prepare(page)`; and the pictures put on the canvas and
// the animation frames asked for in that time.
async function cpuOf(url, prepare = async () => {}) {
  const chromium = await launchChromium();
  try {
    const page = await chromium.browser.newPage();
    await page.evaluateOnNewDocument(countPictures);
    await page.bringToFront();
    await page.goto(url);
    await firstFrameMs(page);
    await prepare(page);
    await sleep(1000);
    const session = await chromium.browser.target().createCDPSession();
    const byType = async () => {
      const { processInfo } = await session.send('SystemInfo.getProcessInfo');
      const sums = {};
      for (const process of processInfo) sums[process.type] = (sums[process.type] || 0) + process.cpuTime;
      return sums;
    };
    const counted = () => page.evaluate(() => ({ ...window.counted }));
    const before = await byType(), countedBefore = await counted();
    await sleep(cpuSeconds * 1000);
    const after = await byType(), countedAfter = await counted();
    const used = {};
    for (const type of Object.keys(after)) used[type] = after[type] - (before[type] || 0);
    const perSecond = (what) => (countedAfter[what] - countedBefore[what]) / cpuSeconds;
    return { used, picturesPerSecond: perSecond('pictures'), framesPerSecond: perSecond('frames') };
  } finally {
    await chromium.close();
  }
}

async function cpuFigures(pages) {
  const minimal = await cpuOf(pages.minimal), game = await cpuOf(pages.game);
  const all = (used) => Object.values(used).reduce((a, b) => a + b, 0);
  figure(`page process CPU over ${cpuSeconds} s: minimal page`, minimal.used.renderer.toFixed(2), 's');
  console.log(`  ${minimal.picturesPerSecond.toFixed(1)} pictures put a second; all of Chromium ${all(minimal.used).toFixed(2)} s`);
  figure(`page process CPU over ${cpuSeconds} s: the game's title loop`, game.used.renderer.toFixed(2), 's');
  // A title character every 50 ms is 20 runs of the engine a second; blanks change no pixel, so
  // only the 12 letters of the 49 characters put a picture.
  console.log(`  ${game.framesPerSecond.toFixed(1)} frames a second ran the engine (20 for a character every 50 ms), ` +
              `${game.picturesPerSecond.toFixed(1)} pictures put; all of Chromium ${all(game.used).toFixed(2)} s`);
  const ratio = game.used.renderer / minimal.used.renderer;
  figure('  the game / the minimal page', ratio.toFixed(2), 'times', { text: '<= 1.5', met: ratio <= 1.5 });
  const waiting = await cpuOf(pages.game, (page) => page.keyboard.press('F5'));
  figure(`page process CPU over ${cpuSeconds} s: the game at a key wait`, waiting.used.renderer.toFixed(2), 's');
  console.log(`  (the help page) ${waiting.framesPerSecond.toFixed(1)} frames a second ran the engine (nothing runs), ` +
              `${waiting.picturesPerSecond.toFixed(1)} pictures put; all of Chromium ${all(waiting.used).toFixed(2)} s`);
}

// In the page: on each `type` event (keydown, or a tap's click), the animation frames until the
// canvas shows a change, into window[results] with the time from the event, or for a click from
// the finger's lifting (pointerup). The check runs after the game's own frame callback in each
// frame: the game asks for its frame in its own handler, which runs before this listener (on the
// canvas for a key, on the button for a click).
function watchPixelsAfter(type, results) {
  window[results] = [];
  const canvas = document.getElementById('screen');
  const picture = () => canvas.getContext('2d').getImageData(0, 0, 640, 350).data;
  let liftedAt = 0;
  window.addEventListener('pointerup', (event) => { liftedAt = event.timeStamp; }, true);
  window.addEventListener(type, (event) => {
    const startedAt = type === 'click' ? liftedAt : event.timeStamp;
    const before = picture();
    let frames = 0;
    const check = () => {
      ++frames;
      const now = picture();
      for (let i = 0; i < now.length; ++i) {
        if (now[i] !== before[i]) {
          window[results].push({ frames, ms: performance.now() - startedAt });
          return;
        }
      }
      if (frames < 120) requestAnimationFrame(check);
      else window[results].push({ frames: Infinity, ms: Infinity });
    };
    requestAnimationFrame(check);
  });
}

// The figure of `what` (a key, a tap) to changed canvas pixels, from what watchPixelsAfter kept
// in window[resultsName]: frames against the target of one, then milliseconds.
async function pixelFigure(page, resultsName, what, over, counted) {
  const results = await page.evaluate((name) => window[name], resultsName);
  const frames = results.map((r) => r.frames), ms = results.map((r) => r.ms);
  figure(`${what} to changed canvas pixels, median`, String(median(frames)), 'frames',
         { text: '1 animation frame', met: median(frames) <= 1 });
  console.log(`  most ${Math.max(...frames)} frames; ${median(ms).toFixed(1)} ms median, ${Math.max(...ms).toFixed(1)} ms most, ${over} ${results.length} ${counted}`);
}

async function keyFigures(browser, url) {
  const page = await browser.newPage();
  await page.bringToFront();
  await page.goto(url);
  await firstFrameMs(page);
  await page.evaluate(watchPixelsAfter, 'keydown', 'keyResults');
  for (let i = 0; i < keyPresses; ++i) {
    await page.keyboard.press(i % 2 === 0 ? 'F5' : 'Space');  // the help page, and back
    await page.waitForFunction((n) => window.keyResults.length === n, { timeout: 10000 }, i + 1);
    await sleep(200);
  }
  await pixelFigure(page, 'keyResults', 'key', 'over', 'keys (F5 and back)');
  await page.close();
}

// Taps on a phone (puppeteer's Pixel 5, touch emulated): the F5 button and Continue in turn.
async function tapFigures(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate(KnownDevices['Pixel 5']);
  await page.bringToFront();
  await page.goto(url);
  await firstFrameMs(page);
  await page.evaluate(watchPixelsAfter, 'click', 'tapResults');
  for (let i = 0; i < keyPresses; ++i) {
    const button = await page.waitForSelector(i % 2 === 0 ? '#commands button[data-key="F5"]' : '#continue', { visible: true });
    const box = await button.boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForFunction((n) => window.tapResults.length === n, { timeout: 10000 }, i + 1);
    await sleep(200);
  }
  await pixelFigure(page, 'tapResults', 'tap', "from the finger's lifting, over", 'taps (F5 and Continue)');
  await context.close();
}

async function main() {
  if (!fs.existsSync(path.join(site, 'twelveballs.wasm')) || !fs.existsSync(path.join(site, oneFile))) {
    console.error(`no page built in ${site}: scripts/web builds it`);
    return 2;
  }
  const game = await serveFolder(site), minimal = await serveFolder(__dirname);
  const pages = { minimal: `${minimal.url}minimal.html`, game: game.url };
  const chromium = await launchChromium();
  try {
    console.log(`page benchmark in ${await chromium.browser.version()}, headless, medians over ${loads} loads`);
    console.log('');
    transferSizes();
    console.log('');
    await loadFigures(chromium.browser, pages);
    if (!loadOnly) {
      await reloadFigures(chromium.browser, pages.game);
      console.log('');
      await keyFigures(chromium.browser, pages.game);
      await tapFigures(chromium.browser, pages.game);
    }
  } finally {
    await chromium.close();
  }
  if (!loadOnly) {
    console.log('');
    await cpuFigures(pages);
  }
  await game.close();
  await minimal.close();
  if (missed.length === 0) return 0;
  console.log('');
  console.log(`${missed.length} of the figures missed their targets:`);
  for (const line of missed) console.log(`  ${line}`);
  return 1;
}

main().then((code) => process.exit(code), (error) => {
  console.error(`pageFigures: ${error.stack || error}`);
  process.exit(1);
});
