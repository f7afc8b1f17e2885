#!/usr/bin/env node
'use strict';
// The run the page keeps in the browser's storage, in headless Chromium (browserTest.js):
//   node keepTests.js SCENARIO SITE SCREENPLAY GOLDEN WORK
// A reload at each kind of moment comes back to the same screen, says so, and plays on to a
// verdict; the games survive a browser closed and opened again on its profile; storage that is
// refused, full or holds what is no run of this version gives a new run and one sentence.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { browserTest, check } = require('./browserTest');
const { GamePage, differences, keptRunItem, titleBand } = require('./pageDriver');
const share = require('./shareScenarios');

const context = browserTest('keepTests.js', 'twelveballs.wasm');
const { site } = context;

// In the page before its scripts: what the live region says is gathered in window.heard, and
// when the page is left, the screen canvas as it was last shown is put aside for the next load
// (its RGBA bytes as the character codes of a text).
function watchThePage() {
  window.heard = [];
  document.addEventListener('DOMContentLoaded', () => {
    const speech = document.getElementById('speech');
    new MutationObserver(() => { if (speech.textContent) window.heard.push(speech.textContent); })
      .observe(speech, { childList: true, characterData: true, subtree: true });
    // Registered after the page's own listener, which keeps the run.
    window.addEventListener('pagehide', () => {
      const screen = document.getElementById('screen');
      const data = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;
      let text = '';
      for (let i = 0; i < data.length; i += 8192) text += String.fromCharCode(...data.subarray(i, i + 8192));
      sessionStorage.setItem('screenLeft', text);
    });
  });
}

// The screen put aside when the page was left, as colour indices (255: none of the palette's).
async function screenLeft(game) {
  const text = await game.page.evaluate(() => sessionStorage.getItem('screenLeft'));
  check(text, 'the screen was not put aside when the page was left');
  const index = new Map(game.palette.map((rgb, i) => [rgb, i]));
  const indices = new Uint8Array(text.length / 4);
  for (let p = 0; p < indices.length; ++p) {
    const rgb = (text.charCodeAt(4 * p) << 16) | (text.charCodeAt(4 * p + 1) << 8) | text.charCodeAt(4 * p + 2);
    const i = text.charCodeAt(4 * p + 3) === 255 ? index.get(rgb) : undefined;
    indices[p] = i === undefined ? 255 : i;
  }
  return indices;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until the game's answer keys offer `mode` (none, line or key): the program waits so.
async function waitForMode(game, mode) {
  await game.page.waitForFunction((m) => gameBridge.numbers && gameBridge.call('InputMode') === gameBridge.numbers.inputMode[m],
                                  { timeout: 20000 }, mode);
}
async function heard(game, pattern) {
  await game.page.waitForFunction((source) => window.heard.some((said) => new RegExp(source).test(said)),
                                  { timeout: 20000 }, pattern.source)
    .catch(async () => {
      const said = await game.page.evaluate(() => window.heard.slice(-4));
      throw new Error(`never heard ${pattern}; the last heard: ${JSON.stringify(said)}`);
    });
}

// A game played to its verdict, a new one begun and the first reviewed, up to the key wait that
// follows the review.
async function reviewTheFirstOfTwoGames(game) {
  await startGame(game);
  await weighAgainstB(game);
  await giveVerdict(game);
  await game.press('F9');
  await sleep(300);
  await game.press('F3');
  await typeAt(game, '1');
  await waitForMode(game, 'key');
}

async function startGame(game) {
  await game.press('F1');
  await sleep(300);
}
async function typeAt(game, line) {
  await waitForMode(game, 'line');
  await game.typeLine(line);
}
async function weighAgainstB(game) {
  await game.press('F2');
  for (const line of ['1', 'A', 'B']) await typeAt(game, line);
  await waitForMode(game, 'key');
}
// From the key wait after a weighing to the verdict, which is then heard.
async function giveVerdict(game) {
  await game.press(' ');
  await sleep(300);
  await game.press('F8');
  await typeAt(game, 'A');
  await heard(game, /L or H\?/);
  await typeAt(game, 'H');
  await waitForMode(game, 'key');
  await heard(game, /\b(Right|Wrong)\./);
}

const moments = [
  { name: 'the title loop', reach: () => sleep(800),
    playOn: async (game) => { await startGame(game); await weighAgainstB(game); await giveVerdict(game); } },
  { name: 'the rocking scale', reach: startGame,
    playOn: async (game) => { await weighAgainstB(game); await giveVerdict(game); } },
  { name: 'the count prompt with a digit typed',
    reach: async (game) => {
      await startGame(game);
      await game.press('F2');
      await waitForMode(game, 'line');
      await game.page.keyboard.type('1');
      await sleep(200);
    },
    playOn: async (game) => {
      await game.press('Enter');
      for (const line of ['A', 'B']) await typeAt(game, line);
      await waitForMode(game, 'key');
      await giveVerdict(game);
    } },
  { name: 'the key wait after a weighing',
    reach: async (game) => { await startGame(game); await weighAgainstB(game); },
    playOn: giveVerdict },
  { name: 'the help page',
    reach: async (game) => {
      await startGame(game);
      await weighAgainstB(game);
      await game.press('F5');
      await sleep(300);
      await waitForMode(game, 'key');
    },
    playOn: async (game) => {
      await game.press(' ');
      await sleep(300);
      await waitForMode(game, 'key');
      await giveVerdict(game);
    } },
  { name: 'a review',
    reach: async (game) => {
      await reviewTheFirstOfTwoGames(game);
      await sleep(300);
    },
    playOn: async (game) => {
      await game.press(' ');
      await sleep(300);
      await startGame(game);
      await weighAgainstB(game);
      await giveVerdict(game);
    } },
];

// Reloads the page: the first frame is the screen it left (but the title's colours), and the
// live region says which game came back.
async function reloadComesBack(game, what, back) {
  await game.forgetFirstFrame();
  await game.page.reload({ waitUntil: 'load' });
  const first = await game.firstFrame();
  const found = differences(first, await screenLeft(game), titleBand);
  check(found.count === 0, `${what}: after the reload ${found.count} pixels differ from the screen left, the first at ${found.first}`);
  await heard(game, back);
  check(await game.page.$eval('#keepNotice', (notice) => notice.textContent) === '', `${what}: a notice is shown`);
}

// Plays `play` on `game`, then checks that the page reported no error; on a failure, a
// screenshot of the page, and the error named by `what`. The browser closes in any case.
async function playing(game, what, play) {
  try {
    await play();
    check(game.errors.length === 0, `the page reported errors: ${game.errors.join('; ')}`);
  } catch (error) {
    await game.page.screenshot({ path: context.failurePath }).catch(() => {});
    throw what ? new Error(`${what}: ${error.message}`) : error;
  } finally {
    await game.close();
  }
}

const scenarios = {
  async AReloadAtEachKindOfMomentComesBackAndPlaysOnToAVerdict() {
    for (const moment of moments) {
      const game = await context.open({ beforeLoad: watchThePage });
      await playing(game, moment.name, async () => {
        await game.firstFrame();
        await moment.reach(game);
        await reloadComesBack(game, moment.name, /^Back to game #\d+(, weighing \d+)?\./);
        await moment.playOn(game);
      });
    }
  },

  // A game played, a new one begun and the first reviewed; the browser closed; opened again on
  // its profile, the page is back at the review, and a new review of game 1 shows its record.
  async TheStoredGamesSurviveABrowserClosedAndOpenedAgain() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'twelveballs-profile-'));
    const first = await context.open({ beforeLoad: watchThePage, profile });
    let second = null;
    try {
      await first.firstFrame();
      await reviewTheFirstOfTwoGames(first);
      await sleep(500);
      const review = await first.screen();
      await first.chromium.browser.close();  // the profile stays; the server too

      second = await GamePage.open({ url: first.server.url, palette: context.golden.palette, beforeLoad: watchThePage, profile });
      const back = await second.firstFrame();
      const found = differences(back, review, titleBand);
      check(found.count === 0, `opened again, ${found.count} pixels differ from the review left, the first at ${found.first}`);
      await heard(second, /^Back to game #2\./);
      await second.press(' ');
      await sleep(300);
      await second.press('F3');
      await typeAt(second, '1');
      await waitForMode(second, 'key');
      await sleep(500);
      const again = await second.screen();
      const rows = { y0: 0, y1: 19 * 14 - 1 };  // all but the record panel, rows 20 to 25
      const panel = differences(again, review, rows);
      check(panel.count === 0, `the record of game 1 reviewed again differs: ${panel.count} pixels, the first at ${panel.first}`);
      check(second.errors.length === 0, `the page reported errors: ${second.errors.join('; ')}`);
    } catch (error) {
      await (second || first).page.screenshot({ path: context.failurePath }).catch(() => {});
      throw error;
    } finally {
      if (second) await second.close();
      await first.server.close();
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 50 });
    }
  },

  // A page opened at a share link shows the shared game's review; reloaded (the link still in
  // its address), it comes back to that review and neither opens the link again nor asks to.
  async AReloadAtAShareLinkComesBackWithoutOpeningItAgain() {
    const game = await context.open({ beforeLoad: watchThePage, at: `#${share.classicCode}` });
    await playing(game, null, async () => {
      await share.screenChanged(game, null, share.answerLine);
      await waitForMode(game, 'key');
      await sleep(300);
      await reloadComesBack(game, 'at a share link', /^Back to game #2\./);
      await sleep(500);
      const asked = await game.page.$eval('#shareQuestion', (question) => !question.hidden);
      check(!asked, 'the reloaded page asks to open the link it opened before');
      // A page that came back says where the run stands, and nothing else (not the instructions
      // a fresh page begins with).
      check(await game.page.evaluate(() => window.heard.length) === 1,
            `after the reload the page said more than where it is: ${await game.page.evaluate(() => JSON.stringify(window.heard))}`);
    });
  },

  // F10 ends the run: the ended page offers to go back to it. Back brings the run as it stood
  // before F10 (its screen, and the spoken channel says so); after a second F10, Start again
  // begins a new run: the golden start-up screen.
  async EndingKeepsTheRunApartBackBringsItBackStartAgainBeginsANewOne() {
    const game = await context.open({ beforeLoad: watchThePage });
    await playing(game, null, async () => {
      await game.firstFrame();
      await startGame(game);
      await weighAgainstB(game);
      const before = await game.screen();
      await game.press('F10');
      await game.page.waitForSelector('#ended:not([hidden]) #back:not([hidden])', { timeout: 10000 })
        .catch(() => { throw new Error('the ended page offers no way back to the run'); });
      check(await game.page.evaluate((item) => localStorage.getItem(item), keptRunItem) === null,
            'a run is still kept after the end');
      await game.forgetFirstFrame();
      await game.page.click('#back');
      const back = differences(await game.firstFrame(), before, titleBand);
      check(back.count === 0, `back to the run that ended, ${back.count} pixels differ from the screen before F10, the first at ${back.first}`);
      await heard(game, /^Back to game #1, weighing 1\./);
      await giveVerdict(game);

      await game.press('F10');
      await game.page.waitForSelector('#ended:not([hidden])', { timeout: 10000 });
      await game.forgetFirstFrame();
      await game.page.click('#again');
      const fresh = differences(await game.firstFrame(), context.golden.indices);
      check(fresh.count === 0, `after Start again ${fresh.count} pixels of the first frame differ from the golden start-up screen`);
    });
  },

  // Storage that cannot keep the run, or that holds what is no run of this version: the golden
  // start-up screen of a new run, one sentence beside it, and the game plays.
  async StorageRefusedFullOrDamagedGivesANewRunAndOneSentence() {
    const runOf = (body) => {  // text with the checksum a log of this page carries
      let hash = 2166136261;
      for (const c of body) hash = Math.imul(hash ^ c.charCodeAt(0), 16777619) >>> 0;
      return body + hash.toString(16).padStart(8, '0');
    };
    const cases = [
      { what: 'refused', sentence: 'This browser keeps nothing for this page, so a reload will start a new run.',
        setUp: () => {
          Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('refused', 'SecurityError'); } });
        } },
      { what: 'full', sentence: "This browser's storage for this page is full, so this run is not kept.",
        setUp: () => {
          Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
        } },
      { what: 'damaged', kept: 'twelveballs-run 1|3f000000|0,0,|0|0badc0de',
        sentence: 'What this browser kept of the last run could not be read, so a new run has started.' },
      { what: "another tool's data", kept: '{"highScore":12}',
        sentence: 'What this browser kept of the last run could not be read, so a new run has started.' },
      { what: 'an older version', kept: runOf('twelveballs-run 0|||0|'),
        sentence: 'The last run was kept by another version of the game, so a new run has started.' },
    ];
    for (const c of cases) {
      const beforeLoad = c.setUp || new Function(`try { localStorage.setItem(${JSON.stringify(keptRunItem)}, ${JSON.stringify(c.kept)}); } catch {}`);
      const game = await context.open({ beforeLoad });
      await playing(game, c.what, async () => {
        const first = await game.firstFrame();
        const found = differences(first, context.golden.indices);
        check(found.count === 0, `${c.what}: ${found.count} pixels of the first frame differ from the golden start-up screen`);
        await startGame(game);
        await weighAgainstB(game);
        const notice = await game.page.$eval('#keepNotice', (element) => element.textContent);
        check(notice === c.sentence, `${c.what}: the page says "${notice}"`);
      });
    }
  },
};

context.run(scenarios, (scenario) => scenario());
