#!/usr/bin/env node
'use strict';
// One browser test of the page's touch controls, in headless Chromium (browserTest.js):
//   node touchTests.js SCENARIO SITE SCREENPLAY GOLDEN WORK
const { browserTest, check } = require('./browserTest');

const context = browserTest('touchTests.js', 'twelveballs.wasm');
const { site } = context;
const { KnownDevices } = require('puppeteer-core');
const { GamePage, differences } = require('./pageDriver');
const { TouchPlayer, countKeyboardEvents } = require('./touchDriver');
const play = require('./playSteps');

const phone = KnownDevices['Pixel 5'];
// The layouts: phones and tablets, upright and on their side, and a touch laptop, where all the
// controls fit; and the smallest phones, a narrow foldable and their sides, where the page may
// scroll (`short`).
const layoutSizes = [{ width: 390, height: 844 }, { width: 844, height: 390 }, { width: 768, height: 1024 },
                     { width: 1024, height: 768 }, { width: 1280, height: 800 },
                     { width: 280, height: 653, short: true }, { width: 653, height: 280, short: true },
                     { width: 320, height: 568, short: true }, { width: 568, height: 320, short: true }];
// A shared game, whose review shows "Share this game" under the controls.
const { classicCode } = require('./shareScenarios');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function openOnPhone() {
  const game = await GamePage.open({ site, palette: context.golden.palette, device: phone });
  await game.firstFrame();
  await game.page.evaluate(countKeyboardEvents);
  return game;
}

async function expectEnded(game, after) {
  await game.page.waitForSelector('#ended:not([hidden])', { timeout: 10000 }).catch(() => {
    throw new Error(`${after} did not end the game`);
  });
}

async function expectNoKeyboardEvents(game) {
  const count = await game.page.evaluate(() => window.keyboardEvents);
  check(count === 0, `${count} keyboard events reached the page`);
}

// The middle of the drawn legends, in screen pixels (the key bar's images cover these columns
// of pixel rows 335 to 347).
const legendCentres = { F1: [45, 341], F5: [323, 341], F10: [588, 341] };

const scenarios = {
  // A whole game by taps on a phone, no key sent: F1, F2 during the rocking, the count and the
  // letters from the answer keys, three weighings that tell the 24 answers apart, read off the
  // canvas; F8, the ball and H or L, judged "Right". Then F5 and back (Continue comes back for
  // the verdict's own wait), F3 and a review of game 1, F10 and "Start again".
  async AWholeGameIsPlayedByTapsAlone() {
    const game = await openOnPhone();
    const player = new TouchPlayer(game);
    const answers = [];
    for (const ball of 'ABCDEFGHIJKL') answers.push(`${ball}H`, `${ball}L`);
    const steps = [play.start()];
    for (const [left, right] of [['ACIK', 'DFGH'], ['DIKL', 'CEFJ'], ['ADEG', 'BFJK']]) {
      steps.push(...play.aWeighing(left, right).slice(1), play.key('enter', 'pause', 'the screen after the weighing'));
    }
    steps.push(...play.solving((answer) => answer[0], (answer) => answer[1]), { text: 'verdict' },
               play.key('F5', 'input', 'the help page'), play.key('enter', 'input', 'the verdict again'),
               play.key('enter', 'pause', 'the rocking scale after the verdict'),
               play.key('F3', 'input', 'the review\'s prompt'), play.line('1', 'the review of game 1'));
    try {
      const matched = await play.through(player, context, 'game', steps, answers);
      check(matched.length === 1, `the weighings left ${matched.join(', ')}`);
      const row23 = play.lastTexts.verdict[matched[0]][22];
      check(/Right/.test(row23), `the answer ${matched[0]} was judged: ${row23.trim()}`);
      await player.press('F10');
      await expectEnded(game, 'F10');
      await game.forgetFirstFrame();
      await player.tap('#again', 'Start again');
      const again = await game.firstFrame();
      check(differences(again, context.golden.indices).count === 0, 'Start again shows another start-up screen');
      await expectNoKeyboardEvents(game);
      console.log(`the page's answer was ${matched[0]}, judged Right, all by taps`);
    } finally {
      await game.close();
    }
  },

  // A tap on a legend of the drawn key bar sends its command; a tap anywhere else on the screen
  // sends nothing, so the title loop goes on and the game does not end.
  async TapsOnTheDrawnKeyBarSendItsCommands() {
    const game = await openOnPhone();
    const player = new TouchPlayer(game);
    const onTheBar = { ...player, waitForScreen: (...args) => game.waitForScreen(...args),
                       press: (key) => (key === 'Enter' ? player.press(key) : player.tapScreen(...legendCentres[key])) };
    try {
      for (const [x, y] of [[320, 175], [2, 341], [90, 341], [320, 333]]) await player.tapScreen(x, y);
      await sleep(1000);  // twenty letters of the title loop
      check(await game.page.$eval('#ended', (ended) => ended.hidden), 'a tap off the legends ended the game');
      check(await game.page.evaluate(() => document.activeElement.id) === 'view', 'a tap on the canvas moved the focus off it');
      const steps = [play.start(), play.key('F5', 'input', 'the help page'), play.key('enter', 'pause', 'the start-up screen again'),
                     play.key('F1', 'pause', 'the level scale')];
      await play.through(onTheBar, context, 'bar', steps, ['AH']);
      await onTheBar.press('F10');
      await expectEnded(game, 'a tap on F10 QUIT');
      await expectNoKeyboardEvents(game);
    } finally {
      await game.close();
    }
  },

  // A command button pressed while a line is typed acts right after Enter, as its key does: F5 at
  // the ball count leaves the prompt as it is, and the help page comes once the count is in.
  async ACommandButtonDuringALineActsAfterEnter() {
    const game = await openOnPhone();
    try {
      const steps = [...play.aWeighing('A', 'B').slice(0, 3), play.key('F5', 'input', 'the same prompt: F5 waits for Enter'),
                     play.line('1', 'the help page, after Enter')];
      await play.through(new TouchPlayer(game), context, 'during', steps, ['AH']);
      await expectNoKeyboardEvents(game);
    } finally {
      await game.close();
    }
  },

  // Continue is there for one key wait: the second tap of a double tap on it after the help page
  // finds it gone and sends no key on to the title loop, which would end the game.
  async ADoubleTapOnContinueDoesNotReachTheTitleLoop() {
    const game = await openOnPhone();
    const player = new TouchPlayer(game);
    try {
      await player.press('F5');
      const box = await (await game.page.waitForSelector('#continue', { visible: true, timeout: 10000 })).boundingBox();
      for (let i = 0; i < 2; ++i) await game.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      await sleep(3500);  // more than a pass of the title loop, after which a key waiting ends the game
      check(await game.page.$eval('#ended', (ended) => ended.hidden), 'the double tap ended the game');
      await game.waitForScreen({ 'the start-up screen': context.golden.indices }, { failurePath: context.failurePath });
    } finally {
      await game.close();
    }
  },

  // The keyboard button opens the system keyboard's text field. A soft keyboard sends keydown
  // with no key and its characters as input events; each line here starts with a stray
  // character taken back by a deletion, as its Backspace gives. A real keyboard's command key in
  // the field acts as on the canvas: F5 waits for Enter. When no answer is asked (the scale
  // rocks again after the weighing), the field lets go and the canvas has the keys.
  async TheSystemKeyboardTypesThroughInputEvents() {
    const game = await openOnPhone();
    const player = new TouchPlayer(game);
    const cdp = await game.page.createCDPSession();
    const softKey = async (key) => {
      await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key: 'Unidentified', windowsVirtualKeyCode: 229 });
      if (key === 'Backspace') await game.page.evaluate(() => document.execCommand('delete'));
      else await cdp.send('Input.insertText', { text: key });
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Unidentified', windowsVirtualKeyCode: 229 });
    };
    const fieldFocused = () => game.page.evaluate(() => document.activeElement.id === 'typing');
    const softKeyboard = {
      page: game.page,
      waitForScreen: (...args) => game.waitForScreen(...args),
      // While the field has the focus, a command key from a real keyboard and any other key from
      // the soft one; otherwise a button.
      async press(key) {
        if (!(await fieldFocused())) return player.press(key);
        return /^F\d+$/.test(key) ? game.press(key) : softKey(key === 'Enter' ? '\n' : key);
      },
      async typeLine(line) {
        if (!(await fieldFocused())) {
          await player.tapAnswerKey('keyboard');
          check(await fieldFocused(), 'the keyboard button did not focus the text field');
        }
        for (const key of ['x', 'Backspace', ...line, '\n']) await softKey(key);
      },
    };
    try {
      await game.page.evaluate(() => {
        window.fieldKeys = [];
        document.getElementById('typing').addEventListener('keydown', (event) => window.fieldKeys.push([event.key, event.defaultPrevented]));
      });
      const steps = [...play.aWeighing('A', 'B').slice(0, 4), play.key('F5', 'input', 'the same prompt: F5 waits for Enter'),
                     play.line('A', 'the help page, after Enter'), play.key('x', 'input', 'the second ball prompt again'),
                     play.line('B', 'the outcome'), play.key('enter', 'pause', 'the scale after the weighing')];
      await play.through(softKeyboard, context, 'soft', steps, ['AH', 'BL', 'AL', 'CH']);
      const fieldKeys = await game.page.evaluate(() => window.fieldKeys);
      check(fieldKeys.some(([key, prevented]) => key === 'F5' && prevented), `F5 in the text field was left to the browser: ${JSON.stringify(fieldKeys)}`);
      await game.page.waitForFunction(() => document.activeElement.id === 'view', { timeout: 5000 }).catch(() => {
        throw new Error('the text field kept the focus while no answer was asked');
      });
    } finally {
      await game.close();
    }
  },

  // At each size, in the title loop, at a prompt, at a key wait and in the review of a shared
  // game: the whole screen shows at 4:3 and in the same place, at the full width on top when
  // upright and as large as fits when on its side, with the buttons below or beside it; every
  // button shown, the page's sharing controls too, is 44 CSS pixels or more, holds its whole
  // label and lies inside the window's width, none overlaps another, the screen or "Share this
  // game"; nothing scrolls where all fits, and only up and down on the smallest windows.
  async LayoutsFitPhonesAndTablets() {
    const game = await GamePage.open({ site, palette: context.golden.palette, viewport: { ...layoutSizes[0], isMobile: true, hasTouch: true },
                                      newRunEachLoad: true });
    const player = new TouchPlayer(game);
    try {
      for (const { short = false, ...size } of layoutSizes) {
        const label = `at ${size.width}x${size.height}`;
        await game.page.setViewport({ ...size, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
        await game.page.goto(game.server.url, { waitUntil: 'load' });
        await game.forgetFirstFrame();
        await game.page.reload({ waitUntil: 'load' });
        await game.firstFrame();
        const facts = [await game.page.evaluate(layoutFacts)];
        await player.press('F1');
        await player.press('F2');
        await game.page.waitForSelector('#line', { visible: true, timeout: 10000 });
        facts.push(await game.page.evaluate(layoutFacts));
        for (const line of ['1', 'A', 'B']) await player.typeLine(line);
        await game.page.waitForSelector('#continue', { visible: true, timeout: 10000 });
        facts.push(await game.page.evaluate(layoutFacts));
        await game.page.goto('about:blank');  // a load, not a change of the fragment (which would ask first)
        await game.page.goto(`${game.server.url}#${classicCode}`, { waitUntil: 'load' });
        await game.page.waitForSelector('#share', { visible: true, timeout: 10000 });
        await game.page.waitForSelector('#continue', { visible: true, timeout: 10000 });
        facts.push(await game.page.evaluate(layoutFacts));
        check(facts[3].share !== null, `${label} the review of a shared game shows no "Share this game"`);
        facts.forEach((fact, i) => checkLayout(fact, `${label} ${['in the title loop', 'at a prompt', 'at a key wait', 'in a shared game\'s review'][i]}`, short));
        check(facts.every((fact) => JSON.stringify(fact.view) === JSON.stringify(facts[0].view)),
              `${label} the screen moves with what the answer keys show: ${facts.map((fact) => JSON.stringify(fact.view)).join(' ')}`);
        const touchButtons = facts.map((fact) => fact.buttons.filter((button) => button.area !== 'sharing').length);
        check(JSON.stringify(touchButtons) === JSON.stringify([7, 7 + 26, 7 + 1, 7 + 1]),
              `${label} the buttons shown are ${touchButtons.join(', ')}, not the 7 commands, then 26 answer keys, then Continue twice`);
        console.log(`${label}: the screen ${Math.round(facts[0].view.width)}x${Math.round(facts[0].view.height)}, ` +
                    `the page ${facts.map((fact) => fact.scroll.height).join(', ')} high`);
      }
    } finally {
      await game.close();
    }
  },

  // With a fine pointer the buttons wait behind "show keys", which brings them and takes them
  // away again without taking the keys from the canvas.
  async ShowKeysTogglesTheButtonsForAFinePointer() {
    const game = await GamePage.open({ site, palette: context.golden.palette });
    try {
      await game.firstFrame();
      const touchButtons = (fact) => fact.buttons.filter((button) => button.area !== 'sharing');
      const shown = async () => JSON.stringify([touchButtons(await game.page.evaluate(layoutFacts)).length,
                                                ...(await game.page.evaluate(() => [document.getElementById('showKeys').getAttribute('aria-pressed'),
                                                                                    document.activeElement.id]))]);
      for (const [i, expected] of ['[0,"false","view"]', '[7,"true","view"]', '[0,"false","view"]'].entries()) {
        if (i > 0) await game.page.click('#showKeys');
        check(await shown() === expected, `the buttons shown, the toggle and the focus are ${await shown()}, not ${expected}`);
      }
    } finally {
      await game.close();
    }
  },
};

function checkLayout(fact, label, short) {
  const { view, window: size } = fact;
  check(view.width > 0 && Math.abs(view.width * 3 - view.height * 4) <= 4, `${label} the screen is ${view.width}x${view.height}, not 4:3`);
  check(view.left >= -0.5 && view.top >= -0.5 && view.right <= size.width + 0.5 && view.bottom <= size.height + 0.5,
        `${label} the screen ${JSON.stringify(view)} is not all in the window`);
  check(fact.wholeEnlargement, `${label} the canvas holds no whole enlargement of the screen`);
  const commands = fact.buttons.filter((button) => button.area === 'commands');
  const answers = fact.buttons.filter((button) => button.area === 'answers');
  if (size.height > size.width) {
    check(Math.abs(view.width - size.width) <= 1 && view.top <= 0.5, `${label} the screen ${JSON.stringify(view)} is not on top at the full width`);
    check(fact.buttons.every((button) => button.top >= view.bottom), `${label} a button is not below the screen`);
  } else {
    check(commands.every((button) => button.right <= view.left) && answers.every((button) => button.left >= view.right),
          `${label} the commands are not left of the screen and the answer keys right of it`);
    // As large as fits: the full height, or the full width between the buttons.
    const fillsHeight = Math.abs(view.height - size.height) <= 1;
    const fillsWidth = view.left - Math.max(...commands.map((button) => button.right)) <= 20 &&
                       (answers.length === 0 || Math.min(...answers.map((button) => button.left)) - view.right <= 20);
    check(fillsHeight || fillsWidth, `${label} the screen ${JSON.stringify(view)} could be larger`);
  }
  // Inside the window, or where the page scrolls, inside the page.
  const height = short ? fact.scroll.height : size.height;
  for (const button of fact.buttons) {
    check(button.width >= 44 && button.height >= 44, `${label} "${button.name}" is ${button.width}x${button.height}`);
    check(button.whole, `${label} "${button.name}" does not hold its whole label`);
    check(button.left >= 0 && button.top >= 0 && button.right <= size.width && button.bottom <= height,
          `${label} "${button.name}" at ${JSON.stringify(button)} is not all in the ${short ? 'page' : 'window'}`);
  }
  const boxes = [{ name: 'the screen', ...view }, ...fact.buttons.filter((button) => button.area !== 'sharing'),
                 ...(fact.share ? [{ name: 'Share this game', ...fact.share }] : [])];
  boxes.forEach((a, i) => boxes.slice(i + 1).forEach((b) => {
    const overlap = a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    check(!overlap, `${label} "${a.name}" and "${b.name}" overlap`);
  }));
  check(fact.scroll.width <= size.width && (short || fact.scroll.height <= size.height), `${label} the page scrolls: ${JSON.stringify(fact.scroll)}`);
  check(JSON.stringify(fact.touch) === '["manipulation","none","none"]',
        `${label} double-tap zoom, selection or pull-to-refresh are not all off: ${fact.touch}`);
  check(/viewport-fit=cover/.test(fact.viewportMeta), `${label} the page does not reach into the safe areas: ${fact.viewportMeta}`);
}

// In the page: where the screen and every button shown are, and what the page does with touches.
function layoutFacts() {
  const box = (element) => {
    const { left, top, right, bottom, width, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, width, height };
  };
  window.scrollTo(0, 0);  // boxes in the page's own coordinates
  const view = document.getElementById('view');
  const buttons = [...document.querySelectorAll('#touch button, #sharing button, #paste summary')]
    .filter((button) => button.checkVisibility())
    .map((button) => ({ name: button.getAttribute('aria-label') || button.textContent.trim(),
                        area: button.closest('#commands') ? 'commands' : button.closest('#sharing') ? 'sharing' : 'answers',
                        whole: button.scrollWidth <= button.clientWidth && button.scrollHeight <= button.clientHeight,
                        ...box(button) }));
  const share = document.getElementById('share');
  const rootStyle = getComputedStyle(document.documentElement);
  return {
    view: box(view),
    share: share.getClientRects().length > 0 ? box(share) : null,
    window: { width: innerWidth, height: innerHeight },
    wholeEnlargement: view.width % 640 === 0 && view.height % 350 === 0,
    buttons,
    scroll: { width: document.scrollingElement.scrollWidth, height: document.scrollingElement.scrollHeight },
    touch: [rootStyle.touchAction, rootStyle.userSelect, rootStyle.overscrollBehaviorY],
    viewportMeta: document.querySelector('meta[name=viewport]').content,
  };
}

context.run(scenarios, (scenario) => scenario());
