#!/usr/bin/env node
'use strict';
// One browser test of the game's page, in headless Chromium (browserTest.js):
//   node pageTests.js SCENARIO SITE SCREENPLAY GOLDEN WORK
const fs = require('fs');
const { browserTest, check } = require('./browserTest');

const context = browserTest('pageTests.js', 'twelveballs.wasm');
const { site } = context;

const { differences, keptRunItem, screenWidth } = require('./pageDriver');
const play = require('./playSteps');

// Whether the cells of text row `row`, columns `first` to `last`, carry ink (any colour but 0)
// at the same pixels in both screens: the same characters, whatever their colours.
function sameInk(a, b, row, first, last) {
  for (let y = (row - 1) * 14; y < row * 14; ++y) {
    for (let x = (first - 1) * 8; x < last * 8; ++x) {
      if ((a[y * screenWidth + x] !== 0) !== (b[y * screenWidth + x] !== 0)) return false;
    }
  }
  return true;
}

// The page asks for the game's files once, and neither it nor its service worker (which keeps
// the page's files for playing offline) fetches anything but the page's own files.
const gameFiles = ['/', '/twelveballs.js', '/twelveballs.wasm'];

async function checkNothingElseFetched(game) {
  const ownFiles = ['/', ...fs.readdirSync(site).map((name) => `/${name}`)];
  const asked = game.requests.map((url) => (url.startsWith(game.server.url) ? `/${url.slice(game.server.url.length)}` : url));
  const strangers = [...asked, ...game.server.requests].filter((file) => !ownFiles.includes(file));
  check(strangers.length === 0, `the page fetched ${JSON.stringify(strangers)}, not just its own files`);
  for (const file of gameFiles) {
    const times = asked.filter((asked) => asked === file).length;
    check(times === 1, `the page asked for ${file} ${times} times, not once`);
  }
  check(game.navigations === 1, `the page was loaded ${game.navigations} times`);
}

const scenarios = {
  // The first picture on the canvas, before the title loop's first letter, is the golden
  // start-up screen index for index; then the title colours run.
  async StartUpScreenIsTheGoldenScreen(game) {
    const first = await game.firstFrame();
    const found = differences(first, context.golden.indices);
    check(found.count === 0, `${found.count} pixels of the first frame differ from the golden start-up screen, the first at ${found.first}`);
    const start = Date.now();
    for (;;) {
      const now = await game.screen();
      if (!sameInk(now, context.golden.indices, 4, 1, 80)) throw new Error('the title row shows other letters');
      if (differences(now, context.golden.indices).count > 0) break;
      check(Date.now() - start < 3000, 'the title colours do not move');
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  },

  // The page fetches its own files and nothing else, keeps nothing but them and its run, and has
  // the focus on the canvas; without it, or while the page itself lacks the keyboard, a hint says
  // to click, and a click gives it back.
  async PageFetchesOnlyItsFilesAndShowsWhereTheFocusIs(game) {
    await game.firstFrame();
    await new Promise((resolve) => setTimeout(resolve, 500));
    await checkNothingElseFetched(game);
    const kept = await game.page.evaluate(() => [document.cookie, Object.keys(localStorage), sessionStorage.length]);
    check(JSON.stringify(kept) === JSON.stringify(['', [keptRunItem], 0]),
          `the page keeps cookies or storage beside its run: ${JSON.stringify(kept)}`);
    const focus = () => game.page.evaluate(() => [document.activeElement.id,
                                                  document.getElementById('hint').hidden]);
    check(JSON.stringify(await focus()) === '["view",true]', `at load the focus and hint are ${await focus()}`);
    await game.page.focus('#full');
    check(JSON.stringify(await focus()) === '["full",false]', `without the focus the focus and hint are ${await focus()}`);
    check(await game.page.$eval('#hint', (hint) => hint.textContent) === 'click to play', 'the hint does not say "click to play"');
    await game.page.click('#hint');
    check(JSON.stringify(await focus()) === '["view",true]', 'a click on the hint does not give the canvas the focus');
    // The canvas keeps its focus while the page loses the keyboard (to another tab here): the
    // keys no longer reach the game, and the hint says so until the page has them back.
    const other = await game.chromium.browser.newPage();
    await other.bringToFront();
    await game.page.waitForFunction(() => !document.getElementById('hint').hidden, { timeout: 5000 })
      .catch(() => { throw new Error('no hint while another tab has the keyboard'); });
    check(JSON.stringify(await focus()) === '["view",false]', `while another tab has the keyboard the focus and hint are ${await focus()}`);
    await other.close();
    await game.page.bringToFront();
    await game.page.waitForFunction(() => document.getElementById('hint').hidden, { timeout: 5000 })
      .catch(() => { throw new Error('the hint stays once the page has the keyboard again'); });
    check(game.errors.length === 0, `the page reported errors: ${game.errors.join('; ')}`);
  },

  // Every key the game takes is kept from the browser while the canvas has the focus, a held
  // key's repeats too, and none of them moves the focus. (Tab, F11, F12 and the modified keys
  // stay the browser's: readerTests.js.)
  async KeysOfTheGameAreKeptFromTheBrowser(game) {
    await game.firstFrame();
    await game.page.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', (event) => window.keysSeen.push([event.key, event.repeat, event.defaultPrevented]));
    });
    const keys = ['F1', 'F2', 'F3', 'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'ArrowUp', 'ArrowDown',
                  'ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete',
                  'Enter', 'Backspace', 'Escape', 'a', 'Z', '7', ' ', '?'];
    for (const key of keys) await game.press(key);
    await game.page.keyboard.down('F5');
    await game.page.keyboard.down('F5');  // held: the keyboard's repeat
    await game.page.keyboard.up('F5');
    check(await game.page.evaluate(() => document.activeElement.id) === 'view', 'a key moved the focus off the canvas');
    await game.press('F10');
    const seen = await game.page.evaluate(() => window.keysSeen);
    const expected = [...keys.map((key) => [key, false]), ['F5', false], ['F5', true], ['F10', false]];
    check(seen.length === expected.length, `${seen.length} key events seen, not ${expected.length}`);
    expected.forEach(([key, repeat], i) => {
      check(seen[i][0] === key && seen[i][1] === repeat, `key event ${i} was ${seen[i]}, not ${key}`);
      check(seen[i][2], `${key}${repeat ? ' (repeat)' : ''} was left to the browser`);
    });
    await checkNothingElseFetched(game);
  },

  // The visible canvas fills the window at 4:3 with black bars, holds the screen enlarged by the
  // smallest whole numbers that reach its size on the device, every screen pixel an even block,
  // and is drawn anew when the window changes size.
  async ViewFillsTheWindowAt4To3WithEvenPixels(game) {
    await game.firstFrame();
    const sizes = [{ width: 1000, height: 800 }, { width: 1600, height: 700 }, { width: 640, height: 1000 },
                   { width: 800, height: 600, deviceScaleFactor: 2 }, { width: 500, height: 300 }];
    for (const size of sizes) {
      await game.page.setViewport(size);
      await game.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      const view = await game.page.evaluate(viewFacts);
      const label = `at ${size.width}x${size.height}${size.deviceScaleFactor ? ` x${size.deviceScaleFactor}` : ''}`;
      check(Math.abs(view.width * 3 - view.height * 4) <= 4, `${label} the view is ${view.width}x${view.height}, not 4:3`);
      const fillsWidth = Math.abs(view.width - view.stageWidth) <= 1, fillsHeight = Math.abs(view.height - view.stageHeight) <= 1;
      check(fillsWidth || fillsHeight, `${label} the view ${view.width}x${view.height} does not fill the stage ${view.stageWidth}x${view.stageHeight}`);
      check(Math.abs(view.left * 2 + view.width - view.stageWidth) <= 2 && Math.abs(view.top * 2 + view.height - view.stageHeight) <= 2,
            `${label} the view is not centred`);
      check(Number.isInteger(view.scaleX) && Number.isInteger(view.scaleY), `${label} the canvas is ${view.canvasWidth}x${view.canvasHeight}, no whole enlargement`);
      const device = { width: view.width * view.ratio, height: view.height * view.ratio };
      check(view.canvasWidth >= device.width - 1 && view.canvasWidth - 640 < device.width &&
            view.canvasHeight >= device.height - 1 && view.canvasHeight - 350 < device.height,
            `${label} the canvas ${view.canvasWidth}x${view.canvasHeight} is not the smallest whole enlargement reaching ${device.width}x${device.height}`);
      check(view.unevenPixels === 0, `${label} ${view.unevenPixels} canvas pixels are not the screen pixel they enlarge`);
    }
  },

  // Alt+Enter, and the button under the canvas, put the canvas and its bars in full screen;
  // Alt+Enter takes them out again; the canvas keeps the focus.
  async AltEnterAndTheButtonSwitchFullScreen(game) {
    await game.firstFrame();
    const state = () => game.page.evaluate(() => [document.fullscreenElement?.id ?? null, document.activeElement.id]);
    const altEnter = async () => {
      await game.page.keyboard.down('Alt');
      await game.press('Enter');
      await game.page.keyboard.up('Alt');
    };
    const switches = [{ by: 'Alt+Enter', act: altEnter, expected: '["stage","view"]' },
                      { by: 'Alt+Enter again', act: altEnter, expected: '[null,"view"]' },
                      { by: 'the button', act: () => game.page.click('#full'), expected: '["stage","view"]' },
                      { by: 'Alt+Enter in full screen', act: altEnter, expected: '[null,"view"]' }];
    for (const { by, act, expected } of switches) {
      await act();
      await game.page.waitForFunction((wanted) => JSON.stringify([document.fullscreenElement?.id ?? null,
                                                                   document.activeElement.id]) === wanted,
                                      { timeout: 5000 }, expected).catch(async () => {
        throw new Error(`after ${by} the full-screen element and focus are ${JSON.stringify(await state())}, not ${expected}`);
      });
    }
  },

  // F1, F2, a typed count and letters give the weighing's record row (and its picture); F8 and
  // its two replies give the verdict: the canvas shows what the headless program shows for the
  // answer the page drew (for A against B, one of these four).
  async AWeighingWritesItsRecordRowAndF8GivesTheVerdict(game) {
    const steps = [...play.aWeighing('A', 'B'), ...play.solving(() => 'A', () => 'H')];
    const matched = await play.through(game, context, 'weighing', steps, ['AH', 'BL', 'AL', 'CH']);
    console.log(`the page drew an answer that plays like ${matched.join(' or ')}`);
  },

  // F5 shows the help page; a key brings the screen back as it was (the title letters in
  // whatever colours the title loop has reached), and the page is never loaded again.
  async F5ShowsHelpAndAKeyBringsTheScreenBack(game) {
    await game.page.evaluate(() => { window.notReloaded = true; });
    const steps = [play.start(), play.key('F5', 'input', 'the help page'), play.key('space', 'pause', 'the start-up screen again')];
    await play.through(game, context, 'help', steps, ['AH']);
    check(sameInk(await game.screen(), context.golden.indices, 4, 1, 80), 'the title row came back with other letters');
    check(await game.page.evaluate(() => window.notReloaded === true), 'F5 loaded the page again');
    await checkNothingElseFetched(game);
  },

  // F10, or a plain key on the title screen, ends the game: the page says so and offers to start
  // again, which gives the start-up screen anew without loading the page again.
  async EndingShowsThePageThatOffersToStartAgain(game) {
    const endings = [{ name: 'F10', act: () => game.press('F10') }, { name: 'q', act: () => game.press('q') },
                     { name: 'Escape', act: () => game.press('Escape') }];
    for (const ending of endings) {
      const first = await game.firstFrame();
      check(differences(first, context.golden.indices).count === 0, `before ${ending.name} the start-up screen was not the golden one`);
      await ending.act();
      await game.page.waitForSelector('#ended:not([hidden])', { timeout: 10000 }).catch(() => {
        throw new Error(`${ending.name} did not end the game`);
      });
      const shown = await game.page.evaluate(() => [document.getElementById('view').hidden,
                                                    document.getElementById('ended').innerText]);
      check(shown[0] === true && /The game has ended/.test(shown[1]) && /Start again/.test(shown[1]),
            `after ${ending.name} the page shows ${JSON.stringify(shown)}`);
      await game.forgetFirstFrame();
      await game.page.click('#again');
    }
    const again = await game.firstFrame();
    check(differences(again, context.golden.indices).count === 0, 'the game started again shows another start-up screen');
    check(await game.page.evaluate(() => document.activeElement.id) === 'view', 'the canvas has no focus after starting again');
    await checkNothingElseFetched(game);
  },

  // A whole game: three fixed weighings that tell every one of the 24 answers apart, read off the
  // canvas by comparing it with the headless program's screens for each answer, then F8 with the
  // one answer left, judged "Right"; every screen on the way is the headless one.
  async AWholeGameIsPlayed(game) {
    const answers = [];
    for (const ball of 'ABCDEFGHIJKL') answers.push(`${ball}H`, `${ball}L`);
    const steps = [play.start()];
    for (const [left, right] of [['ACIK', 'DFGH'], ['DIKL', 'CEFJ'], ['ADEG', 'BFJK']]) {
      steps.push(...play.aWeighing(left, right).slice(1), play.key('space', 'pause', 'the screen after the weighing'));
    }
    steps.push(...play.solving((answer) => answer[0], (answer) => answer[1]), { text: 'verdict' });
    const matched = await play.through(game, context, 'game', steps, answers);
    check(matched.length === 1, `the weighings left ${matched.join(', ')}`);
    const row23 = play.lastTexts.verdict[matched[0]][22];
    check(/Right/.test(row23), `the answer ${matched[0]} was judged: ${row23.trim()}`);
    console.log(`the page's answer was ${matched[0]}, judged Right`);
    await game.checkNoErrorsOrViolations('in a whole game, the page');
  },
};

// Sharing a game (shareScenarios.js).
Object.assign(scenarios, require('./shareScenarios')(context));

context.run(scenarios, async (test) => {
  const game = await context.open();
  try {
    await test(game);
  } catch (error) {
    await game.page.screenshot({ path: context.failurePath }).catch(() => {});
    throw error;
  } finally {
    await game.close();
  }
});

// In the page: where the view is, how big its canvas is, and how many of its pixels are not the
// colour of the screen pixel they enlarge.
function viewFacts() {
  const view = document.getElementById('view'), stage = document.getElementById('stage');
  const box = view.getBoundingClientRect(), stageBox = stage.getBoundingClientRect();
  const scaleX = view.width / 640, scaleY = view.height / 350;
  const shown = view.getContext('2d').getImageData(0, 0, view.width, view.height).data;
  const screen = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 350).data;
  let unevenPixels = 0;
  for (let y = 0; y < view.height; ++y) {
    const screenRow = Math.floor(y / scaleY) * 640;
    for (let x = 0; x < view.width; ++x) {
      const from = 4 * (screenRow + Math.floor(x / scaleX)), at = 4 * (y * view.width + x);
      if (shown[at] !== screen[from] || shown[at + 1] !== screen[from + 1] || shown[at + 2] !== screen[from + 2]) ++unevenPixels;
    }
  }
  return { width: box.width, height: box.height, left: box.left - stageBox.left, top: box.top - stageBox.top,
           stageWidth: stageBox.width, stageHeight: stageBox.height, ratio: window.devicePixelRatio,
           canvasWidth: view.width, canvasHeight: view.height, scaleX, scaleY, unevenPixels };
}
