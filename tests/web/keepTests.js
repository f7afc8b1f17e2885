#!/usr/bin/env node
'use strict';
// The run the page keeps in the browser's storage, in headless Chromium, or in Firefox ESR or
// WebKitGTK as TWELVEBALLS_BROWSER names (browserTest.js):
//   [TWELVEBALLS_BROWSER=firefox|webkit] node keepTests.js SCENARIO SITE SCREENPLAY GOLDEN WORK
// A reload at each kind of moment comes back to the same screen, says so, and plays on to a
// verdict, and so does a tab ended with no unload (Chromium only); the games survive a browser
// closed and opened again on its profile; storage that is refused, full or holds what is no run
// of this version gives a new run and one sentence; a shared game's code asked about, or agreed
// to and waiting to open, is not lost by a reload.
// Where WebKit's driver (webkitDriver.js) differs:
//   - nothing runs before the page's scripts: the page is watched from each load on (the spoken
//     channel's first message comes at least 300 ms after it), the screen that comes back is
//     compared as it shows (no first frame can be caught), and storage is set up from another
//     document of the page's origin: damaged there, filled there until it is really full, and
//     refused by the browser's own setting;
//   - MiniBrowser in automation mode keeps every session's storage in memory only, so no profile
//     outlives the browser: there the stored games outlive the page left for another address
//     and opened again, in the same browser;
//   - MiniBrowser takes F5 for its own reload: the help page is asked for by the page's button.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { browserTest, check } = require('./browserTest');
const { differences, keptRunItem, screenWidth, titleBand } = require('./pageDriver');
const share = require('./shareScenarios');

const context = browserTest('keepTests.js', 'twelveballs.wasm');
const webkit = context.engine === 'webkit';
// A document of the page's origin that is not the game (so keeps no run): where storage is set
// up, and the page is left for.
const otherDocument = 'favicon.png';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// In the page, before its scripts where the browser allows it, else once it has loaded: what the
// live region says is gathered in window.heard, and when the page is left, the screen canvas as
// it was last shown is put aside for the next load (its RGBA bytes in base64: WebKit's session
// storage, written as the page is left, changed a text of character codes up to 255).
function watchThePage() {
  const watch = () => {
    const speech = document.getElementById('speech');
    if (!speech || window.heard) return;  // another document of the origin, or watched already
    window.heard = speech.textContent ? [speech.textContent] : [];
    new MutationObserver(() => { if (speech.textContent) window.heard.push(speech.textContent); })
      .observe(speech, { childList: true, characterData: true, subtree: true });
    // Registered after the page's own listener, which keeps the run.
    window.addEventListener('pagehide', () => {
      const screen = document.getElementById('screen');
      const data = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;
      let text = '';
      for (let i = 0; i < data.length; i += 8192) text += String.fromCharCode(...data.subarray(i, i + 8192));
      sessionStorage.setItem('screenLeft', btoa(text));
    });
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', watch);
  else watch();
}

// The page watched, opened with `options` (context.open's); in WebKit watched once it has loaded.
async function openWatched(options = {}) {
  if (!webkit) return context.open({ beforeLoad: watchThePage, ...options });
  const game = await context.open(options);
  await game.page.evaluate(watchThePage);
  return game;
}
// Loads the page again by `load` (a reload unless given), and watches it where it was not
// watched before its scripts.
async function loadAgain(game, load = () => game.page.reload({ waitUntil: 'load' })) {
  await game.forgetFirstFrame();
  await load();
  if (webkit) await game.page.evaluate(watchThePage);
}

// Checks the screen the page showed first since the last forgetFirstFrame against `expected`,
// but for the rows of `band` (none: every pixel): its first frame; in WebKit, where none can be
// caught, the screen as it shows, outside the title band, or one of `moving` ({ name: indices }:
// the screens of an animation that goes on).
async function checkFirstScreen(game, expected, what, { band = titleBand, moving = {} } = {}) {
  if (webkit) {
    await game.waitForScreen({ expected, ...moving }, { what, failurePath: context.failurePath });
    return;
  }
  const found = differences(await game.firstFrame(), expected, band);
  check(found.count === 0, `${what}: ${found.count} pixels of the first frame differ, the first at ${found.first}`);
}

// The first `count` distinct screens (outside the title band) of an animation, as { name:
// indices }, given as soon as the last of them shows (or after `ms`, with those seen).
async function screensShown(game, count, ms) {
  const seen = new Map();
  for (const until = Date.now() + ms; seen.size < count && Date.now() < until; await sleep(20)) {
    const screen = await game.screen();
    const key = Buffer.from(screen.subarray(0, titleBand.y0 * screenWidth)).toString('latin1') +
                Buffer.from(screen.subarray((titleBand.y1 + 1) * screenWidth)).toString('latin1');
    if (!seen.has(key)) seen.set(key, screen);
  }
  return Object.fromEntries([...seen.values()].map((screen, i) => [`seen${i}`, screen]));
}

const textOf = (game, selector) => game.page.evaluate((s) => document.querySelector(s).textContent, selector);

// The screen put aside when the page was left, as colour indices (255: none of the palette's).
async function screenLeft(game) {
  const text = await game.page.evaluate(() => sessionStorage.getItem('screenLeft'));
  check(text, 'the screen was not put aside when the page was left');
  const rgba = Buffer.from(text, 'base64');
  const index = new Map(game.palette.map((rgb, i) => [rgb, i]));
  const indices = new Uint8Array(rgba.length / 4);
  for (let p = 0; p < indices.length; ++p) {
    const rgb = (rgba[4 * p] << 16) | (rgba[4 * p + 1] << 8) | rgba[4 * p + 2];
    const i = rgba[4 * p + 3] === 255 ? index.get(rgb) : undefined;
    indices[p] = i === undefined ? 255 : i;
  }
  return indices;
}


// Waits until the game's answer keys offer `mode` (none, line or key): the program waits so.
async function waitForMode(game, mode) {
  await game.page.waitForFunction((m) => gameBridge.numbers && gameBridge.call('InputMode') === gameBridge.numbers.inputMode[m],
                                  { timeout: 20000 }, mode);
}
async function heard(game, pattern) {
  await game.page.waitForFunction((source) => (window.heard || []).some((said) => new RegExp(source).test(said)),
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

// F5; in WebKit by the page's button for it, which sends the game the same key.
async function askForHelp(game) {
  if (!webkit) return game.press('F5');
  return game.page.evaluate(() => document.querySelector('#commands [data-key="F5"]').click());
}

const moments = [
  { name: 'the title loop', reach: () => sleep(800),
    playOn: async (game) => { await startGame(game); await weighAgainstB(game); await giveVerdict(game); } },
  { name: 'the rocking scale', reach: startGame, moving: true,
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
      await askForHelp(game);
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
// live region says which game came back. `moving`: the screens of the animation the page was
// left in, which goes on (for WebKit, checkFirstScreen).
async function reloadComesBack(game, what, back, moving = {}) {
  await loadAgain(game);
  await checkFirstScreen(game, await screenLeft(game), `${what}: after the reload, the screen left`, { moving });
  await heard(game, back);
  check(await textOf(game, '#keepNotice') === '', `${what}: a notice is shown`);
}

// Plays `play` on `game`, then checks that the page reported no error; on a failure, a
// screenshot of the page, and the error named by `what`. The browser closes unless `keepOpen`.
async function playing(game, what, play, { keepOpen = false } = {}) {
  try {
    await play();
    await game.checkNoErrorsOrViolations();
  } catch (error) {
    await game.page.screenshot({ path: context.failurePath }).catch(() => {});
    await game.close();
    throw what ? new Error(`${what}: ${error.message}`) : error;
  }
  if (!keepOpen) await game.close();
}

// Leaves the page for another document of its origin, where `setUp` runs (on its storage), and
// opens the page again: a new run when `setUp` cleared the storage.
async function openAgainAfter(game, setUp = () => {}) {
  await game.page.goto(game.server.url + otherDocument, { waitUntil: 'load' });
  await game.page.evaluate(setUp);
  await loadAgain(game, () => game.page.goto(game.server.url, { waitUntil: 'load' }));
}
const forgetEverything = () => { localStorage.clear(); sessionStorage.clear(); };

const scenarios = {
  // One browser for all the moments: each begins a new run on a page opened again.
  async AReloadAtEachKindOfMomentComesBackAndPlaysOnToAVerdict() {
    const game = await openWatched();
    for (const [i, moment] of moments.entries()) {
      const last = i === moments.length - 1;
      await playing(game, moment.name, async () => {
        if (i > 0) await openAgainAfter(game, forgetEverything);
        await checkFirstScreen(game, context.golden.indices, 'a new run, the start-up screen', { band: null });
        await moment.reach(game);
        // For WebKit, where the first screen back is not caught, the screens of the scale as it
        // rocks on: the level picture, the two tilted ones and the level picture again (some
        // pixels apart from the first), reloaded as that shows, so that F2 comes in a pause of the
        // level picture as in the other browsers (in the pause after the right-down picture, the
        // game would go straight on into a second weighing after the first).
        const moving = webkit && moment.moving ? await screensShown(game, 4, 6000) : {};
        if (webkit && moment.moving) console.log(`${moment.name}: ${Object.keys(moving).length} screens seen before the reload`);
        await reloadComesBack(game, moment.name, /^Back to game #\d+(, weighing \d+)?\./, moving);
        await moment.playOn(game);
      }, { keepOpen: !last });
    }
  },

  // A page that ends with no pagehide or visibilitychange, as a phone's browser ends a tab in the
  // background (its renderer ended: only Chromium's DevTools can do that, so Chromium only), at
  // the count prompt with a digit typed, comes back to the same screen and plays on: the run is
  // written as it goes, not only as the page is left.
  async ATabEndedWithoutUnloadComesBackAndPlaysOn() {
    check(context.engine === 'chromium', 'only Chromium\'s DevTools can end a page with no unload');
    const moment = moments.find((m) => m.name === 'the count prompt with a digit typed');
    const game = await openWatched();
    await playing(game, null, async () => {
      await game.firstFrame();
      await moment.reach(game);
      const before = await game.screen();
      const devTools = await game.page.createCDPSession();
      devTools.send('Page.crash').catch(() => {});  // answered by no one: the page is gone
      await sleep(300);
      await game.page.reload({ waitUntil: 'load' });  // a new document: its first frame is recorded anew
      check(await game.page.evaluate(() => sessionStorage.getItem('screenLeft')) === null, 'the page ended with a pagehide');
      await checkFirstScreen(game, before, 'after the tab ended, the screen before');
      await heard(game, /^Back to game #1, weighing 1\./);
      await moment.playOn(game);
    });
  },

  // A game played, a new one begun and the first reviewed; the browser closed; opened again on
  // its profile, the page is back at the review, and a new review of game 1 shows its record. (In
  // WebKit, where no profile outlives the browser, the page is left and opened again instead.)
  async TheStoredGamesSurviveABrowserClosedAndOpenedAgain() {
    const profile = webkit ? null : fs.mkdtempSync(path.join(os.tmpdir(), 'twelveballs-profile-'));
    const first = await openWatched({ profile });
    let second = null;
    try {
      await checkFirstScreen(first, context.golden.indices, 'a new run, the start-up screen', { band: null });
      await reviewTheFirstOfTwoGames(first);
      await sleep(500);
      const review = await first.screen();
      if (webkit) {
        await openAgainAfter(first);
        second = first;
      } else {
        await first.chromium.browser.close();  // the profile stays; the server too
        second = await openWatched({ url: first.server.url, profile });
      }
      await checkFirstScreen(second, review, 'opened again, the review left');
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
      await second.checkNoErrorsOrViolations();
    } catch (error) {
      await (second || first).page.screenshot({ path: context.failurePath }).catch(() => {});
      throw error;
    } finally {
      await (second || first).close();
      if (second && second !== first) await first.server.close();
      if (profile) fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 50 });
    }
  },

  // A page opened at a share link shows the shared game's review; reloaded (the link still in
  // its address), it comes back to that review and neither opens the link again nor asks to.
  async AReloadAtAShareLinkComesBackWithoutOpeningItAgain() {
    const game = await openWatched({ at: `#${share.classicCode}` });
    await playing(game, null, async () => {
      await share.screenChanged(game, null, share.answerLine);
      await waitForMode(game, 'key');
      await sleep(300);
      await reloadComesBack(game, 'at a share link', /^Back to game #2\./);
      await sleep(500);
      const asked = await game.page.evaluate(() => !document.getElementById('shareQuestion').hidden);
      check(!asked, 'the reloaded page asks to open the link it opened before');
      // A page that came back says where the run stands, and nothing else (not the instructions
      // a fresh page begins with).
      check(await game.page.evaluate(() => window.heard.length) === 1,
            `after the reload the page said more than where it is: ${await game.page.evaluate(() => JSON.stringify(window.heard))}`);
    });
  },

  // A code that came during a game and is asked about, or that the player agreed to open while
  // typing a line (the opening waits for the line), is not lost by a reload: asked about, the
  // same question comes back, and declined it stays away; agreed, the page opens it without
  // asking again once the line and the weighing are done: the shared game's review.
  async AReloadComesBackToTheQuestionOfACodeOrToItsOpening() {
    const { review } = context.headless('classic', share.classicReviewLines());
    const game = await openWatched();
    const asked = () => game.page.evaluate(() => !document.getElementById('shareQuestion').hidden);
    const questionShown = (otherwise) => game.page.waitForFunction(() => !document.getElementById('shareQuestion').hidden, { timeout: 5000 })
      .catch(() => { throw new Error(otherwise); });
    // The link in the address anew (an address already holding it changes first).
    const linkArrives = async () => {
      await game.page.evaluate(() => { location.hash = ''; });
      await game.page.evaluate((code) => { location.hash = code; }, share.classicCode);
    };
    // From the key wait after a weighing: the next weighing's count typed, and the link agreed to.
    const agreeWhileALineIsTyped = async () => {
      await game.press(' ');
      await sleep(300);
      await startGame(game);
      await game.press('F2');
      await waitForMode(game, 'line');
      await game.page.keyboard.type('1');
      await linkArrives();
      await questionShown('a link during a game opened without a question');
      await game.page.click('#shareOpen');
      await sleep(300);
    };
    const askedAfterReload = async () => {
      await loadAgain(game);
      await heard(game, /^Back to game #1, weighing 1\./);
      await sleep(300);
      return asked();
    };
    await playing(game, null, async () => {
      await checkFirstScreen(game, context.golden.indices, 'a new run, the start-up screen', { band: null });
      await startGame(game);
      await weighAgainstB(game);
      // Pasted (so not in the address): only what the page kept brings it back.
      await game.page.evaluate(() => { document.getElementById('paste').open = true; });
      await game.page.type('#pasted', share.classicCode);
      await game.page.keyboard.press('Enter');
      await questionShown('a code pasted during a game opened without a question');
      check(await askedAfterReload(), 'after a reload the page no longer asks about the code pasted');
      await game.page.click('#shareKeep');
      check(!await askedAfterReload(), 'after "Keep playing" and a reload the page asks again');
      // A link declined leaves the address: a reload does not ask again either.
      await linkArrives();
      await questionShown('a link during a game opened without a question');
      await game.page.click('#shareKeep');
      check(!await askedAfterReload(), 'after "Keep playing" on a link and a reload the page asks again');

      await agreeWhileALineIsTyped();
      await reloadComesBack(game, 'agreed to open a link while a line was typed', /^Back to game #1, weighing \d\./);
      await sleep(300);
      check(!await asked(), 'after a reload the page asks again about the link the player agreed to open');
      await game.press('Enter');
      for (const line of ['A', 'B']) await typeAt(game, line);
      await reviewShown(game, review, 'the review of the link agreed to before the reload');

      // Agreed again while a line is typed, and then the run lost (damaged in the storage): the
      // new run opens the code at once; the answer was for that question only, so the same code
      // in the next game asks again.
      await agreeWhileALineIsTyped();
      await openAgainAfter(game, new Function(`localStorage.setItem(${JSON.stringify(keptRunItem)}, 'damaged');`));
      await reviewShown(game, review, 'the review of the link agreed to before the run was lost');
      await game.press(' ');
      await sleep(300);
      await startGame(game);
      await linkArrives();
      await questionShown('the same link in the next game opened without a question');
      // This run opened that game at its start: a reload still asks about the link that came in
      // its next game (the game the run opened before does not answer the question).
      await loadAgain(game);
      await heard(game, /^Back to game #\d+/);
      await sleep(300);
      check(await asked(), 'after a reload the page no longer asks about a code of the game the run opened before');
    });
  },

  // F10 ends the run: the ended page offers to go back to it. Back brings the run as it stood
  // before F10 (its screen, and the spoken channel says so); after a second F10, Start again
  // begins a new run: the golden start-up screen.
  async EndingKeepsTheRunApartBackBringsItBackStartAgainBeginsANewOne() {
    const game = await openWatched();
    const endedPageShows = (selector) => game.page.waitForFunction((s) => document.querySelector(s), { timeout: 10000 }, selector);
    await playing(game, null, async () => {
      await checkFirstScreen(game, context.golden.indices, 'a new run, the start-up screen', { band: null });
      await startGame(game);
      await weighAgainstB(game);
      const before = await game.screen();
      await game.press('F10');
      await endedPageShows('#ended:not([hidden]) #back:not([hidden])')
        .catch(() => { throw new Error('the ended page offers no way back to the run'); });
      check(await game.page.evaluate((item) => localStorage.getItem(item), keptRunItem) === null,
            'a run is still kept after the end');
      await game.forgetFirstFrame();
      await game.page.click('#back');
      await checkFirstScreen(game, before, 'back to the run that ended, the screen before F10');
      await heard(game, /^Back to game #1, weighing 1\./);
      await giveVerdict(game);

      await game.press('F10');
      await endedPageShows('#ended:not([hidden])');
      await game.forgetFirstFrame();
      await game.page.click('#again');
      await checkFirstScreen(game, context.golden.indices, 'after Start again, the start-up screen', { band: null });
    });
  },

  // Storage that cannot keep the run, or that holds what is no run of this version: the golden
  // start-up screen of a new run, one sentence beside it, and the game plays. Refused: by a
  // storage that throws from the page's first look (in WebKit, by the browser's setting), in a
  // browser of its own; the others in one browser, each set up from another document of the
  // origin: the storage filled until the browser refuses more, or the run's item holding what
  // is no run of this version.
  async StorageRefusedFullOrDamagedGivesANewRunAndOneSentence() {
    const runOf = (body) => {  // text with the checksum a log of this page carries
      let hash = 2166136261;
      for (const c of body) hash = Math.imul(hash ^ c.charCodeAt(0), 16777619) >>> 0;
      return body + hash.toString(16).padStart(8, '0');
    };
    const unreadable = 'What this browser kept of the last run could not be read, so a new run has started.';
    const cases = [
      { what: 'full', sentence: "This browser's storage for this page is full, so this run is not kept.", setUp: fillTheStorage },
      { what: 'damaged', kept: 'twelveballs-run 1|3f000000|0,0,|0|0badc0de', sentence: unreadable },
      { what: "another tool's data", kept: '{"highScore":12}', sentence: unreadable },
      { what: 'an older version', kept: runOf('twelveballs-run 0|||0|'),
        sentence: 'The last run was kept by another version of the game, so a new run has started.' },
    ];
    const newRunSays = async (game, what, sentence) => {
      await checkFirstScreen(game, context.golden.indices, `${what}: the start-up screen`, { band: null });
      await startGame(game);
      await weighAgainstB(game);
      const notice = await textOf(game, '#keepNotice');
      check(notice === sentence, `${what}: the page says "${notice}"`);
    };

    const refused = webkit ? await context.open({ webkitArgs: ['--enable-html5-local-storage=false'] })
      : await context.open({ beforeLoad: () => {
        Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('refused', 'SecurityError'); } });
      } });
    await playing(refused, 'refused', () => newRunSays(refused, 'refused',
                                                       'This browser keeps nothing for this page, so a reload will start a new run.'));

    const game = await context.open({ at: otherDocument });
    for (const [i, c] of cases.entries()) {
      await playing(game, c.what, async () => {
        await openAgainAfter(game, c.setUp || new Function(`localStorage.clear(); localStorage.setItem(${JSON.stringify(keptRunItem)}, ${JSON.stringify(c.kept)});`));
        await newRunSays(game, c.what, c.sentence);
      }, { keepOpen: i < cases.length - 1 });
    }
  },
};

// Waits until the record panel shows `review` (a screen of the headless program) cell for cell.
async function reviewShown(game, review, what) {
  for (const until = Date.now() + 15000; ;) {
    try {
      share.checkSameReplay(await game.screen(), review, what);
      return;
    } catch (error) {
      if (Date.now() > until) throw error;
    }
    await sleep(50);
  }
}

// In a document of the page's origin: its storage filled until the browser takes no more.
function fillTheStorage() {
  localStorage.clear();
  for (let chunk = 'x'.repeat(1 << 20), i = 0; chunk.length > 0;) {
    try {
      localStorage.setItem(`filler${i++}`, chunk);
    } catch {
      chunk = chunk.slice(0, chunk.length >> 1);
    }
  }
}

context.run(scenarios, (scenario) => scenario());
