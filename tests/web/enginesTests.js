#!/usr/bin/env node
'use strict';
// The page in the two other engines that players meet, Firefox (Gecko) and WebKit (the engine of
// every browser on an iPhone), each scenario played as in Chromium (pageTests.js, appTests.js,
// touchTests.js hold Chromium's): the start-up screen's pixels, a whole game by keys and by the
// page's controls, an offline reload, the one-file game from disk and a share link; each under
// the page's Content-Security-Policy, with no breach and no error.
//   TWELVEBALLS_BROWSER=firefox|webkit node enginesTests.js SCENARIO SITE SCREENPLAY GOLDEN WORK
// Where WebKit differs by design: its WebDriver runs nothing before the page's scripts, so the
// first frame cannot be caught and the start-up screen is compared outside the title band, whose
// colours cycle; MiniBrowser takes a real F5 as its own reload, so no game here presses F5.
const path = require('path');
const { pathToFileURL } = require('url');
const { browserTest, check } = require('./browserTest');
const { differences } = require('./pageDriver');
const play = require('./playSteps');
const share = require('./shareScenarios');

const context = browserTest('enginesTests.js', 'twelveballs.html');
const { site, engine } = context;

// The start-up screen: the first frame index for index where it can be caught, else the screen
// outside the title band.
async function checkStartUpScreen(game, when) {
  const golden = context.golden.indices;
  if (engine === 'webkit') {
    await game.waitForScreen({ startUp: golden }, { what: `${when}, the start-up screen`, failurePath: context.failurePath });
    const band = differences(await game.screen(), golden).count;
    console.log(`${when}: the start-up screen outside the title band; ${band} pixels of the band differ as its colours run`);
    return;
  }
  const found = differences(await game.firstFrame(), golden);
  check(found.count === 0, `${when}, ${found.count} pixels of the first frame differ from the golden start-up screen, the first at ${found.first}`);
}

const allAnswers = [...'ABCDEFGHIJKL'].flatMap((ball) => [`${ball}H`, `${ball}L`]);
// Three weighings that tell every answer apart, then the right answer: ends at the verdict.
function aWholeGame() {
  const steps = [play.start()];
  for (const [left, right] of [['ACIK', 'DFGH'], ['DIKL', 'CEFJ'], ['ADEG', 'BFJK']]) {
    steps.push(...play.aWeighing(left, right).slice(1), play.key('space', 'pause', 'the screen after the weighing'));
  }
  return steps.concat(...play.solving((answer) => answer[0], (answer) => answer[1]), { text: 'verdict' });
}

async function checkJudgedRight(matched) {
  check(matched.length === 1, `the weighings left ${matched.join(', ')}`);
  const row23 = play.lastTexts.verdict[matched[0]][22];
  check(/Right/.test(row23), `the answer ${matched[0]} was judged: ${row23.trim()}`);
}

// `game` played by the page's buttons: the commands, the answer keys and Continue, each clicked
// by the mouse where it is shown ("show keys" first: a mouse is a fine pointer).
async function byTheControls(game) {
  // The page shows its buttons beside the screen once the first frame is out.
  await game.page.waitForFunction(() => document.getElementById('showKeys')?.checkVisibility(), { timeout: 20000 });
  await game.page.click('#showKeys');
  const clickOn = async (selector, label = null) => {
    const box = await game.page.evaluate((s, text) => {
      const button = [...document.querySelectorAll(s)].find((b) => text === null || b.textContent === text);
      if (!button || !button.checkVisibility()) return null;
      const r = button.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selector, label);
    check(box, `no button ${selector} ${label || ''} is shown`);
    await game.page.mouse.click(box.x, box.y);
  };
  const controlled = Object.create(game);
  controlled.press = (key) => (key === ' ' ? clickOn('#continue') : clickOn(`#commands [data-key="${key}"]`));
  controlled.typeLine = async (line) => {
    for (const character of line) await clickOn('#line button', character);
    await clickOn('#line button', 'Enter');
  };
  return controlled;
}

const scenarios = {
  async StartUpScreenIsTheGoldenScreen(game) {
    await checkStartUpScreen(game, 'served');
    await game.checkNoErrorsOrViolations();
  },

  async AWholeGameIsPlayedByKeys(game) {
    await checkJudgedRight(await play.through(game, context, 'keys', aWholeGame(), allAnswers));
    await game.checkNoErrorsOrViolations('in a whole game by keys, the page');
  },

  async AWholeGameIsPlayedByTheControls(game) {
    await checkJudgedRight(await play.through(await byTheControls(game), context, 'controls', aWholeGame(), allAnswers));
    await game.checkNoErrorsOrViolations('in a whole game by the controls, the page');
  },

  // Once the service worker has the page, the server goes away; a reload shows the start-up
  // screen and plays.
  async AnOfflineReloadShowsTheStartUpScreenAndPlays(game) {
    await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 })
      .catch(() => { throw new Error('the service worker never took the page over'); });
    const server = game.server;
    game.server = null;  // closed here, not again with the page
    await server.close();
    if (engine !== 'webkit') await game.forgetFirstFrame();
    await game.page.reload();
    await checkStartUpScreen(game, 'offline');
    await play.through(game, context, 'offline', [...play.aWeighing('A', 'B'), ...play.solving(() => 'A', () => 'H')],
                       ['AH', 'BL', 'AL', 'CH']);
    await game.checkNoErrorsOrViolations('offline, the page');
  },

  async TheOneFileGamePlaysFromDisk() {
    const game = await context.open({ url: pathToFileURL(path.join(site, 'twelveballs.html')).href });
    try {
      await checkStartUpScreen(game, 'from disk');
      await play.through(game, context, 'fromDisk', [...play.aWeighing('A', 'B'), ...play.solving(() => 'A', () => 'H')],
                         ['AH', 'BL', 'AL', 'CH']);
      await game.checkNoErrorsOrViolations('from disk, the one-file game');
    } finally {
      await game.close();
    }
  },

  // The page opened at a share link shows the shared game's review, the headless program's.
  async AShareLinkOpensTheGamesReview() {
    const { review } = context.headless('classic', share.classicReviewLines());
    const game = await context.open({ at: `#${share.classicCode}` });
    try {
      share.checkSameReplay(await share.screenChanged(game, null, share.answerLine), review, 'the review of the link');
      await game.checkNoErrorsOrViolations('opened at a share link, the page');
    } finally {
      await game.close();
    }
  },
};

const opensItsOwn = ['TheOneFileGamePlaysFromDisk', 'AShareLinkOpensTheGamesReview'];
context.run(scenarios, async (test) => {
  const started = Date.now();
  // The offline reload starts a new run where the first frame can be caught (its start-up screen
  // index for index); in WebKit, which runs nothing before the page, the kept run comes back, the
  // same screen outside the title band.
  const newRunEachLoad = context.scenario === 'AnOfflineReloadShowsTheStartUpScreenAndPlays' && engine !== 'webkit';
  const game = opensItsOwn.includes(context.scenario) ? null : await context.open({ newRunEachLoad });
  try {
    await test(game);
  } catch (error) {
    await game?.page.screenshot({ path: context.failurePath }).catch(() => {});
    throw error;
  } finally {
    await game?.close();
    console.log(`${engine}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
  }
});
