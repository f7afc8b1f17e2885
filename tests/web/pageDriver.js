'use strict';
// Drives the game's page in Debian's Chromium, headless, through DevTools (puppeteer-core, which
// never downloads a browser), or in Debian's Firefox ESR (puppeteer-core over WebDriver BiDi) or
// WebKitGTK (webkitDriver.js): serves the built page, opens it, presses keys and reads the screen
// back from the canvas as colour indices. Shared by the browser tests and the page benchmark.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = (() => {
  try {
    return require('puppeteer-core');
  } catch {
    throw new Error('puppeteer-core is not installed: run npm ci in the repository (scripts/test does)');
  }
})();
const { serveFolder } = require('./staticSite');
const { WebKitPage } = require('./webkitDriver');

const screenWidth = 640, screenHeight = 350;
// The title line (text row 4) changes colour all the time; its pixel rows are left out of whole
// screens.
const titleBand = { y0: 42, y1: 55 };

// Chromium on PATH (or CHROMIUM), or null.
function findChromium() { return findProgram(process.env.CHROMIUM, ['chromium', 'chromium-browser']); }
// Firefox ESR on PATH (or FIREFOX), or null.
function findFirefox() { return findProgram(process.env.FIREFOX, ['firefox-esr', 'firefox']); }

function findProgram(given, names) {
  if (given) return given;
  for (const name of names) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  return null;
}

// Flags for a closed network: no background connections, no first-run or update checks. The
// sandbox cannot start as root, and only then is it turned off.
function chromiumArgs() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--disable-default-apps'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

// Starts Chromium headless with a new empty profile, or with the profile folder `profile` as a
// closed browser left it; gives { browser, close }, close() ending it and removing a new profile.
async function launchChromium(executablePath = findChromium(), profile = null) {
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'twelveballs-chromium-'));
  const browser = await puppeteer.launch({ executablePath, headless: true, args: chromiumArgs(), userDataDir,
                                           protocolTimeout: 60000 });
  const close = async () => {
    await browser.close();
    if (!profile) fs.rmSync(userDataDir, { recursive: true, force: true, maxRetries: 10, retryDelay: 50 });
  };
  return { browser, close };
}

// The item of the browser's storage where the page keeps its run, and the one of the run that ended.
const keptRunItem = 'twelveballs.run';
const endedRunItem = 'twelveballs.endedRun';

// Run in a page before its scripts: the page finds no kept run, and starts a new one.
function forgetKeptRun(item) {
  try { localStorage.removeItem(item); } catch {}
}

// Remembers the first picture put on the screen canvas (the whole canvas right after the put), so
// that the start-up screen can be compared before the title loop writes its first letter.
function recordFirstFrame() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  window.firstFrameSeen = null;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    if (this.canvas.id === 'screen' && !window.firstFrameSeen) {
      window.firstFrameSeen = this.getImageData(0, 0, this.canvas.width, this.canvas.height).data;
    }
  };
}

// Notes every breach of the page's Content-Security-Policy in window.policyViolations.
function recordPolicyViolations() {
  window.policyViolations = [];
  document.addEventListener('securitypolicyviolation', (event) => {
    window.policyViolations.push(`${event.effectiveDirective} refused ${event.blockedURI || 'inline'}`);
  });
}

// Starts Firefox ESR headless with a new empty profile (puppeteer's, removed on close), or with
// the profile folder `profile` as a closed browser left it (kept), driven over WebDriver BiDi;
// gives { browser, close }.
async function launchFirefox(profile = null) {
  const executablePath = findFirefox();
  if (!executablePath) throw new Error('no firefox-esr on PATH (scripts/test installs it)');
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath, headless: true, protocolTimeout: 60000,
                                           ...(profile ? { userDataDir: profile } : {}) });
  return { browser, close: () => browser.close() };
}

// The page of `engine` ('chromium', 'firefox' or 'webkit'): { run (its browser's { browser,
// close }), page }.
async function openEngine(engine, chromium, profile, webkitArgs) {
  if (engine === 'webkit') {
    const page = await WebKitPage.launch({ args: webkitArgs });
    return { run: { browser: null, close: () => page.close() }, page };
  }
  const run = engine === 'firefox' ? await launchFirefox(profile) : await launchChromium(chromium, profile);
  return { run, page: (await run.browser.pages())[0] || (await run.browser.newPage()) };
}

class GamePage {
  // Serves `site`, starts the browser `engine` (Chromium unless 'firefox' or 'webkit') and opens the page (at the path `at` of the site, or at `url`
  // with no server) at the size `viewport` (CSS pixels), or as `device` shows it (one of
  // puppeteer's KnownDevices: its viewport, touch and user agent); `palette` is the 0xRRGGBB of
  // each colour index; `beforeLoad`, if given, runs in the page before any of its scripts. With
  // `newRunEachLoad`, every load of the page starts a new run, as the page did before it kept its
  // run (for the tests of what a reload does to anything else). `profile` (Chromium, Firefox):
  // the browser's profile folder, kept when the browser closes (none: a new one, removed).
  // `webkitArgs`: more of MiniBrowser's options (webkitDriver.js).
  // In WebKit nothing runs before the page's scripts (WebDriver has no way to): there `beforeLoad`
  // cannot be given, no first frame is recorded, and errors and breaches of the policy are seen
  // from the load on.
  static async open({ site, palette, viewport = { width: 1000, height: 800 }, device = null, chromium = findChromium(), at = '', url, beforeLoad,
                      engine = 'chromium', newRunEachLoad = false, profile = null, webkitArgs = [] }) {
    const server = url ? null : await serveFolder(site);
    const { run: chromiumRun, page } = await openEngine(engine, chromium, profile, webkitArgs);
    if (engine === 'webkit') {
      if (beforeLoad || device || newRunEachLoad) throw new Error('WebKit runs nothing before the page and emulates no device');
      const game = new GamePage(server, chromiumRun, page, palette);
      await page.goto(url || server.url + at);
      return game;
    }
    if (device) await page.emulate(device);
    else await page.setViewport(viewport);
    await page.evaluateOnNewDocument(recordFirstFrame);
    await page.evaluateOnNewDocument(recordPolicyViolations);
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    if (newRunEachLoad) await page.evaluateOnNewDocument(forgetKeptRun, keptRunItem);
    const game = new GamePage(server, chromiumRun, page, palette);
    // The browser's own request for /favicon.ico, on a document that names no icon (an image
    // opened as a page), is none of the page's (Firefox reports it as an error of the page that
    // follows when the next navigation cut it short).
    const browsersOwn = (text, url = '') => /\/favicon\.ico\b/.test(`${url} ${text}`);
    page.on('pageerror', (error) => { if (!browsersOwn(String(error))) game.errors.push(String(error)); });
    page.on('console', (message) => {
      if (message.type() === 'error' && !browsersOwn(message.text(), message.location()?.url)) game.errors.push(message.text());
    });
    page.on('framenavigated', (frame) => { if (frame === page.mainFrame()) game.navigations++; });
    page.on('request', (request) => game.requests.push(request.url()));
    await page.bringToFront();  // a page without the window's focus gets no focus or blur events
    await page.goto(url || server.url + at, { waitUntil: 'load' });
    return game;
  }

  constructor(server, chromiumRun, page, palette) {
    this.server = server;
    this.chromium = chromiumRun;
    this.page = page;
    this.palette = palette;
    this.errors = [];
    this.navigations = 0;
    this.requests = [];  // every address the page asked for, whether the server or its cache answered
  }

  async close() {
    await this.chromium.close();
    await this.server?.close();
  }

  // Fails when the page broke its Content-Security-Policy since it loaded, or (unless `errors` is
  // false) reported an error.
  async checkNoErrorsOrViolations(what = 'the page', { errors = true } = {}) {
    const [violations, seen] = await this.page.evaluate(() => [window.policyViolations || [], window.pageErrors || []]);
    const reported = this.errors.concat(seen);
    if (errors && reported.length > 0) throw new Error(`${what} reported errors: ${reported.join('; ')}`);
    if (violations.length > 0) throw new Error(`${what} broke its Content-Security-Policy: ${violations.join('; ')}`);
  }

  // The screen canvas as colour indices (255 where a colour is none of the palette's).
  async screen() { return this.indicesOf(await this.page.evaluate(canvasText, 'screen', this.palette)); }

  // The first picture put on the screen canvas since the page loaded or forgetFirstFrame().
  async firstFrame(timeoutMs = 10000) {
    await this.page.waitForFunction(() => window.firstFrameSeen, { timeout: timeoutMs });
    return this.indicesOf(await this.page.evaluate(canvasText, null, this.palette));
  }
  async forgetFirstFrame() { await this.page.evaluate(() => { window.firstFrameSeen = null; }); }

  indicesOf(text) {
    const indices = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) indices[i] = text.charCodeAt(i) - 65;
    return indices;
  }

  async press(key) { await this.page.keyboard.press(key); }
  // Types the characters of `line`, then Enter.
  async typeLine(line) {
    await this.page.keyboard.type(line);
    await this.page.keyboard.press('Enter');
  }

  // Waits until the canvas shows one of `candidates` ({ name: indices }) outside the title band;
  // gives the names of all that it matches. On a timeout, a screenshot goes to `failurePath`.
  async waitForScreen(candidates, { what, failurePath, timeoutMs = 20000 } = {}) {
    const until = Date.now() + timeoutMs;
    let closest = null;
    for (;;) {
      const screen = await this.screen();
      const matched = [];
      for (const [name, expected] of Object.entries(candidates)) {
        const found = differences(screen, expected, titleBand);
        if (found.count === 0) matched.push(name);
        else if (!closest || found.count < closest.count) closest = { name, ...found };
      }
      if (matched.length > 0) return matched;
      if (Date.now() > until) {
        if (failurePath) await this.page.screenshot({ path: failurePath });
        throw new Error(`the canvas never showed ${what || Object.keys(candidates).join(' or ')}: ` +
                        `${closest.count} pixels differ from ${closest.name}, the first at ${closest.first}` +
                        (failurePath ? `; the page is in ${failurePath}` : ''));
      }
      await new Promise((resolve) => setTimeout(resolve, 30));
    }
  }
}

// In the page: the canvas `id` (or the first frame recorded, for null) as one character per
// pixel, 'A' + its colour index, or 'A' + 255 for a colour outside the palette.
function canvasText(id, palette) {
  const data = id ? document.getElementById(id).getContext('2d').getImageData(0, 0, 640, 350).data
                  : window.firstFrameSeen;
  const index = new Map(palette.map((rgb, i) => [rgb, i]));
  const codes = new Uint16Array(data.length / 4);
  for (let p = 0; p < codes.length; ++p) {
    const rgb = (data[4 * p] << 16) | (data[4 * p + 1] << 8) | data[4 * p + 2];
    const i = data[4 * p + 3] === 255 ? index.get(rgb) : undefined;
    codes[p] = 65 + (i === undefined ? 255 : i);
  }
  let text = '';
  for (let p = 0; p < codes.length; p += 8192) text += String.fromCharCode(...codes.subarray(p, p + 8192));
  return text;
}

// How many pixels differ between two screens of indices, leaving out the rows of `band` if
// given, and where the first lies.
function differences(actual, expected, band) {
  let count = 0, first = null;
  for (let i = 0; i < screenWidth * screenHeight; ++i) {
    const y = Math.floor(i / screenWidth);
    if (band && y >= band.y0 && y <= band.y1) continue;
    if (actual[i] === expected[i]) continue;
    if (count++ === 0) first = `(${i % screenWidth},${y})`;
  }
  return { count, first };
}

module.exports = { GamePage, differences, findChromium, findFirefox, launchChromium, titleBand, screenWidth, screenHeight,
                   keptRunItem, endedRunItem, forgetKeptRun };
