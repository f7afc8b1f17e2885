'use strict';
// The browser scenarios of sharing a game, run by pageTests.js: a link copied from "Share this
// game" opened in a new page, bad codes in the fragment, a code arriving during a game.
const { GamePage, forgetKeptRun, keptRunItem, screenWidth } = require('./pageDriver');
const { randomFor } = require('./headlessScreens');
const play = require('./playSteps');

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// The code of the game with the odd ball K heavier, ABCD against EFGH, IJK against ABC and I
// against J, solved as K heavier; the screenplay lines that play it and review it.
const classicCode = 'g1.2yG91xoHbaLzJYFH158j';
function classicReviewLines() {
  const lines = [randomFor('KH'), 'run until pause'];
  for (const entries of ['4ABCDEFGH', '3IJKABC', '1IJ']) {
    lines.push('key F1', 'run until pause', 'key F2', 'run until input');
    for (const entry of entries) lines.push(`type ${entry}`, 'run until input');
    lines.push('key space', 'run until pause');
  }
  return lines.concat('key F8', 'run until input', 'type K', 'run until input', 'type H', 'run until input',
                      'key F3', 'run until input', 'type 1', 'run until input', 'shot review');
}

// Whether any pixel of the text cells of `row`, columns `first` to `last`, is not colour 0.
function inkIn(screen, row, first, last) {
  for (let y = (row - 1) * 14; y < row * 14; ++y) {
    for (let x = (first - 1) * 8; x < last * 8; ++x) if (screen[y * screenWidth + x] !== 0) return true;
  }
  return false;
}

// Waits until the cells of `row`, columns `first` to `last`, carry ink (`before` null) or differ
// from `before`, the screen taken before the key that changes them; gives the screen then. A
// frame puts everything the program drew on the canvas at once, so the rest is there too.
async function screenChanged(game, before, [row, first, last, what]) {
  const box = [(first - 1) * 8, (row - 1) * 14, last * 8 - 1, row * 14 - 1];
  const until = Date.now() + 15000;
  for (;;) {
    const screen = await game.screen();
    if (before ? pixelsOf(screen, ...box) !== pixelsOf(before, ...box) : inkIn(screen, row, first, last)) return screen;
    if (Date.now() > until) throw new Error(`the canvas never showed ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 30));
  }
}
const reviewPrompt = [18, 28, 46, 'the review\'s prompt'];
const answerLine = [23, 43, 52, '"Answer is" of a review'];
const helpTitle = [3, 31, 49, 'the help page'];

// The pixels of the rectangle, row by row, as text.
function pixelsOf(screen, x1, y1, x2, y2) {
  let text = '';
  for (let y = y1; y <= y2; ++y) text += String.fromCharCode(...screen.subarray(y * screenWidth + x1, y * screenWidth + x2 + 1));
  return text;
}

// The two halves of the record panel, which a review clears and replays into, the same cell by
// cell (column 41 holds the panel's divider, which a review leaves standing).
function checkSameReplay(a, b, what) {
  for (let row = 20; row <= 23; ++row) {
    for (let column = 3; column <= 77; ++column) {
      if (column === 41) continue;
      const x = (column - 1) * 8, y = (row - 1) * 14;
      const box = [Math.max(x, 21), Math.max(y, 262), x + 7, Math.min(y + 13, 323)];
      check(pixelsOf(a, ...box) === pixelsOf(b, ...box), `${what}: the cell of row ${row}, column ${column} differs`);
    }
  }
}

// The page at `url` in a new tab of the same browser, as a GamePage (closed with the first).
async function openInNewPage(game, url) {
  const page = await game.chromium.browser.newPage();
  // A new run: the link is opened as in a browser that keeps no run of the first page's.
  await page.evaluateOnNewDocument(forgetKeptRun, keptRunItem);
  await page.setViewport({ width: 1000, height: 800 });
  const opened = new GamePage(game.server, game.chromium, page, game.palette);
  page.on('pageerror', (error) => opened.errors.push(String(error)));
  await page.bringToFront();
  await page.goto(url, { waitUntil: 'load' });
  return opened;
}

const shareCodeShown = (game) => game.page.evaluate(() => !document.getElementById('share').hidden &&
                                                     document.getElementById('shareCode').textContent);

// The scenarios, with pageTests.js's context (golden, headless, failurePath).
module.exports = function shareScenarios(context) {
  return {
    // A whole game on one page (three weighings that tell every answer apart, then the right
    // answer); its link, copied from the page's "Share this game", opened in a new page: the review
    // there replays the same record rows as a review on the first page, and F5 shows the judgement
    // that the first page's help page showed.
    async ALinkCopiedFromThePageOpensTheGamesReviewAndJudgement(game) {
      const answers = [];
      for (const ball of 'ABCDEFGHIJKL') answers.push(`${ball}H`, `${ball}L`);
      const steps = [play.start()];
      for (const [left, right] of [['ACIK', 'DFGH'], ['DIKL', 'CEFJ'], ['ADEG', 'BFJK']]) {
        steps.push(...play.aWeighing(left, right).slice(1), play.key('space', 'pause', 'the screen after the weighing'));
      }
      steps.push(...play.solving((answer) => answer[0], (answer) => answer[1]));
      const matched = await play.through(game, context, 'game', steps, answers);
      check(matched.length === 1, `the weighings left ${matched.join(', ')}`);

      await game.page.waitForSelector('#share:not([hidden])', { timeout: 5000 }).catch(() => {
        throw new Error('after the verdict the page offers no "Share this game"');
      });
      const code = await shareCodeShown(game);
      check(/^g1\.[1-9A-HJ-NP-Za-km-z]+$/.test(code), `the code shown is "${code}"`);
      // The region says a message at most every 300 ms (speech.js), and a game played as fast as
      // this one leaves it a queue of some seconds.
      await game.page.waitForFunction(() => document.getElementById('speech').textContent.startsWith('Share this game'),
                                      { timeout: 20000 }).catch(() => { throw new Error('a screen reader is not told that the game can be shared'); });
      check(!code.includes(matched[0]), `the code ${code} spells the answer ${matched[0]}`);
      await game.chromium.browser.defaultBrowserContext().overridePermissions(
        game.server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      await game.page.click('#copyLink');
      await game.page.waitForFunction(() => document.getElementById('copyLink').textContent === 'Copied', { timeout: 5000 });
      const link = await game.page.evaluate(() => navigator.clipboard.readText());
      check(link === `${game.server.url}#${code}`, `the link copied is "${link}"`);
      await game.page.click('#copyCode');
      await game.page.waitForFunction(() => document.getElementById('copyCode').textContent === 'Copied', { timeout: 5000 });
      check(await game.page.evaluate(() => navigator.clipboard.readText()) === code, 'the code copied is not the code shown');

      await game.page.focus('#view');
      const verdict = await game.screen();
      await game.press('F5');
      const firstHelp = await screenChanged(game, verdict, helpTitle);
      await game.press('Space');
      await screenChanged(game, firstHelp, helpTitle);
      await game.press('F3');
      const prompt = await screenChanged(game, verdict, reviewPrompt);
      await game.typeLine('1');
      const firstReview = await screenChanged(game, prompt, answerLine);

      const second = await openInNewPage(game, link);
      const secondReview = await screenChanged(second, null, answerLine);
      checkSameReplay(secondReview, firstReview, 'the review of the opened link');
      check(await shareCodeShown(second) === code, 'the opened page offers another code');
      const heard = (text) => second.page.waitForFunction((t) => document.getElementById('speech').textContent.includes(t),
                                                          { timeout: 10000 }, text);
      await heard('Player said').catch(() => { throw new Error('a screen reader does not hear the review of the opened link'); });
      await second.press('F5');
      const secondHelp = await screenChanged(second, secondReview, helpTitle);
      await heard(`The code of this game is ${code}.`).catch(() => { throw new Error('a screen reader does not hear the code on the help page'); });
      check(pixelsOf(secondHelp, 29, 15, 607, 320) === pixelsOf(firstHelp, 29, 15, 607, 320),
            'F5 on the opened page does not show the first page\'s help page');
      check(second.errors.length === 0 && game.errors.length === 0, `the pages reported errors: ${second.errors.concat(game.errors)}`);
      console.log(`the page's answer was ${matched[0]}; its code ${code} has ${code.length} characters`);
    },

    // A page opened with a bad code says why beside the canvas and starts as usual.
    async ABadCodeShowsItsSentenceAndTheGameStartsAsUsual(game) {
      const golden = context.golden.indices;
      const cases = [
        ['one character changed', 'g1.2yG91xoHbaLzJYFH158k', 'This game code does not pass its check: a character is wrong, missing or extra.'],
        ['wrong version', 'g2.2yG91xoHbaLzJYFH158j', 'This game code is of another version: this game reads the codes that begin with g1.'],
        ['truncated', classicCode.slice(0, -3), 'This game code does not pass its check: a character is wrong, missing or extra.'],
        ['no code', 'hello', 'This is not a game code: a game code begins with g1.'],
      ];
      for (const [name, code, sentence] of cases) {
        const opened = await openInNewPage(game, `${game.server.url}#${code}`);
        await opened.page.waitForFunction(() => document.getElementById('shareNotice').textContent !== '', { timeout: 10000 })
          .catch(() => { throw new Error(`${name}: no sentence beside the canvas`); });
        const said = await opened.page.$eval('#shareNotice', (notice) => notice.textContent);
        check(said === sentence, `${name}: the page says "${said}"`);
        await opened.waitForScreen({ startUp: golden }, { what: `the start-up screen after ${name}`, failurePath: context.failurePath });
        check(await opened.page.$eval('#share', (offer) => offer.hidden), `${name}: the page offers a game to share`);
        await opened.page.close();
      }
    },

    // A code that arrives in an open tab during a game asks first: kept, nothing changes; agreed,
    // the game's review is the review that the headless program gives of the same game.
    async ACodeArrivingDuringAGameAsksBeforeItReplacesIt(game) {
      const { review } = context.headless('classic', classicReviewLines());
      await game.firstFrame();
      await game.press('F1');
      await new Promise((resolve) => setTimeout(resolve, 300));
      const questionShown = () => game.page.evaluate(() => !document.getElementById('shareQuestion').hidden);
      await game.page.evaluate((code) => { location.hash = code; }, classicCode);
      await game.page.waitForFunction(() => !document.getElementById('shareQuestion').hidden, { timeout: 5000 })
        .catch(() => { throw new Error('a code during a game opened without a question'); });
      await game.page.click('#shareKeep');
      check(!await questionShown(), 'the question stays after "Keep playing"');
      await new Promise((resolve) => setTimeout(resolve, 300));
      check(pixelsOf(await game.screen(), 21, 262, 615, 323) !== pixelsOf(review, 21, 262, 615, 323),
            'the game was replaced after "Keep playing"');

      await game.page.evaluate(() => { location.hash = ''; });
      await game.page.evaluate((code) => { location.hash = code; }, classicCode);
      await game.page.waitForFunction(() => !document.getElementById('shareQuestion').hidden, { timeout: 5000 });
      const playing = await game.screen();
      await game.page.click('#shareOpen');
      checkSameReplay(await screenChanged(game, playing, answerLine), review, 'the review of the code that came during the game');
      check(await shareCodeShown(game) === classicCode, 'the page offers another code than the one opened');
      check(await game.page.evaluate(() => document.activeElement.id) === 'view', 'the canvas has no focus after "Open it"');
    },

    // A code pasted into the page's field with the sentence around it, its prefix in capitals, a
    // full stop after it, opens its game; a damaged one is refused with a sentence that names its
    // fault, and the game goes on.
    async ACodePastedFromASentenceOpensItsGameADamagedOneNamesItsFault(game) {
      const { review } = context.headless('classic', classicReviewLines());
      await game.firstFrame();
      const paste = async (text) => {
        await game.page.evaluate(() => { document.getElementById('paste').open = true; });
        await game.page.type('#pasted', text);
        await game.page.keyboard.press('Enter');
      };
      const damaged = `${classicCode.slice(0, 8)}0${classicCode.slice(9)}`;
      await paste(`Here is my game: ${damaged}.`);
      await game.page.waitForFunction(() => document.getElementById('shareNotice').textContent !== '', { timeout: 10000 })
        .catch(() => { throw new Error('a damaged code pasted gives no sentence'); });
      const said = await game.page.$eval('#shareNotice', (notice) => notice.textContent);
      check(said === 'This game code holds a character that game codes do not use: character 9 of the code, "0".',
            `a damaged code pasted gives "${said}"`);
      const kept = await game.page.evaluate(() => [document.activeElement.id, document.getElementById('pasted').value]);
      check(JSON.stringify(kept) === JSON.stringify(['pasted', `Here is my game: ${damaged}.`]),
            `after a refused paste the focus and the field are ${JSON.stringify(kept)}, not the field with the text to mend`);
      await game.page.evaluate(() => { document.getElementById('pasted').value = ''; });
      const startUp = await game.screen();
      await paste(`... G1.${classicCode.slice(3)}.`);
      checkSameReplay(await screenChanged(game, startUp, answerLine), review, 'the review of the code pasted from a sentence');
      check(await game.page.$eval('#shareNotice', (notice) => notice.textContent) === '', 'the sentence stays after a good code');
      check(await game.page.$eval('#pasted', (field) => field.value) === '', 'the field keeps the code it opened');
      check(await game.page.evaluate(() => document.activeElement.id) === 'view', 'the canvas has no focus after the code opened');
    },

    // A code arriving during a game asks; F10 then ends that game, so the question no longer
    // applies: it is withdrawn, and "Start again" opens the shared game it asked about.
    async AQuestionThatNoLongerAppliesIsWithdrawnAndItsGameOpensAtTheNextStart(game) {
      const { review } = context.headless('classic', classicReviewLines());
      await game.firstFrame();
      await game.press('F1');
      await new Promise((resolve) => setTimeout(resolve, 300));
      await game.page.evaluate((code) => { location.hash = code; }, classicCode);
      await game.page.waitForFunction(() => !document.getElementById('shareQuestion').hidden, { timeout: 5000 })
        .catch(() => { throw new Error('a code during a game opened without a question'); });
      await game.press('F10');
      await game.page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 5000 });
      check(await game.page.evaluate(() => document.getElementById('shareQuestion').hidden),
            'the question stays shown once the game it would end has ended');
      // The game starts again on a black canvas: the review is there once "Answer is" has ink.
      await game.page.click('#again');
      checkSameReplay(await screenChanged(game, null, answerLine), review, 'the review of the code asked about before F10');
      check(await shareCodeShown(game) === classicCode, 'the page offers another code than the one asked about');
    },

    // A code that comes before the game is ready (the fragment changed as soon as the page's
    // elements are there) waits for it, with no error, and opens once the game starts.
    async ACodeBeforeTheGameIsReadyWaitsForIt(game) {
      const { review } = context.headless('classic', classicReviewLines());
      const early = await context.open({
        beforeLoad: `document.addEventListener('DOMContentLoaded', () => { location.hash = '${classicCode}'; });`,
      });
      try {
        checkSameReplay(await screenChanged(early, null, answerLine), review, 'the review of the code that came early');
        await early.checkNoErrorsOrViolations('with a code before the game was ready, the page');
      } finally {
        await early.close();
      }
      await game.checkNoErrorsOrViolations();
    },
  };
};

// For the tests of the other browsers (enginesTests.js).
Object.assign(module.exports, { classicCode, classicReviewLines, screenChanged, checkSameReplay, answerLine });
