#!/usr/bin/env node
'use strict';
// One browser test of the page as a screen reader meets it, in headless Chromium:
//   node readerTests.js SCENARIO SITE WORK
// SITE is the built page (build-web/), WORK a folder for a screenshot when a test fails. These
// tests never look at the canvas's pixels: they read the live region's text and Chromium's
// accessibility tree. Exit code 0 passed, 77 skipped (no page built), 1 failed.
const fs = require('fs');
const path = require('path');

const [scenario, site, work] = process.argv.slice(2);
if (site && !fs.existsSync(path.join(site, 'twelveballs.wasm'))) {
  console.log(`SKIPPED: no page built in ${site} (scripts/web builds it)`);
  process.exit(77);
}

const { GamePage, findChromium } = require('./pageDriver');

function check(condition, message) {
  if (!condition) throw new Error(message);
}
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// Until the page has run two animation frames: a key pressed before has been run by the game,
// whose frame it asked for.
const framesPass = (game) => game.page.evaluate(() => new Promise((resolve) => {
  requestAnimationFrame(() => requestAnimationFrame(resolve));
}));

// In the page, from before its script runs: every text the live region takes, in order, and
// what the region was when the page had been read.
function listenToTheLiveRegion() {
  window.heard = [];
  document.addEventListener('DOMContentLoaded', () => {
    const speech = document.getElementById('speech');
    window.regionAtLoad = { text: speech.textContent, role: speech.getAttribute('role'),
                            live: speech.getAttribute('aria-live') };
    new MutationObserver(() => { if (speech.textContent) window.heard.push(speech.textContent); })
      .observe(speech, { childList: true, characterData: true, subtree: true });
  });
}

// What the player has heard, and waiting to hear more.
class Ear {
  constructor(game) {
    this.game = game;
    this.next = 0;  // the first message not yet taken
  }
  // The messages, without the silent mark that sets a repeated one apart from the one before.
  async all() { return (await this.raw()).map((text) => text.replaceAll('\u200B', '')); }
  // The region's texts as they were written.
  async raw() { return this.game.page.evaluate(() => window.heard); }
  // Waits for a message that matches `pattern`, from the first one not yet taken; gives it and
  // takes everything up to it.
  async hear(pattern, timeoutMs = 15000) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const heard = await this.all();
      const at = heard.findIndex((text, i) => i >= this.next && pattern.test(text));
      if (at >= 0) {
        this.next = at + 1;
        return heard[at];
      }
      if (Date.now() > until) {
        throw new Error(`never heard ${pattern}; heard since: ${JSON.stringify(heard.slice(this.next))}`);
      }
      await pause(20);
    }
  }
  // Messages after the ones taken, taking them.
  async since() {
    const heard = await this.all();
    const fresh = heard.slice(this.next);
    this.next = heard.length;
    return fresh;
  }
}

async function typeLine(game, text) {
  await game.page.keyboard.type(text);
  await game.page.keyboard.press('Enter');
}

// F1, then F2 once F1 has run: keys pressed together are taken in the order F1..F10 whatever
// order they came in, and an F2 before F1's first step finds no weighing armed.
async function startAndLoad(game) {
  await game.press('F1');
  await framesPass(game);
  await game.press('F2');
}

// Plays a weighing by ear from the title loop; gives the outcome heard for it.
async function weighByEar(game, ear, number, left, right) {
  await startAndLoad(game);
  await ear.hear(new RegExp(`Weigh #${number}\\. How many balls do you want on each side\\?$`));
  await typeLine(game, String(left.length));
  for (const [side, balls] of [['Left', left], ['Right', right]]) {
    for (const [i, ball] of [...balls].entries()) {
      await ear.hear(new RegExp(`${side} side ball #${i + 1}\\?$`));
      await typeLine(game, ball);
    }
  }
  const said = await ear.hear(new RegExp(`^Weighing ${number}: `));
  const expected = `Weighing ${number}: ${[...left].join(', ')} against ${[...right].join(', ')}.`;
  check(said.startsWith(expected), `heard "${said}", not "${expected} ..."`);
  const outcome = / The (left side went down|right side went down|scale is level)\.$/.exec(said);
  check(outcome, `no outcome in "${said}"`);
  await game.press('Space');  // the key the game waits for after a weighing
  await framesPass(game);
  return outcome[1];
}

// The answers ("AH", ...) that give these outcomes to these weighings, by the game's tilt rule.
function answersThatFit(weighings) {
  const fits = [];
  for (const ball of 'ABCDEFGHIJKL') {
    for (const weight of 'HL') {
      const fit = weighings.every(({ left, right, outcome }) => {
        const heavy = weight === 'H';
        const expected = left.includes(ball) ? (heavy ? 'left side went down' : 'right side went down')
          : right.includes(ball) ? (heavy ? 'right side went down' : 'left side went down') : 'scale is level';
        return expected === outcome;
      });
      if (fit) fits.push(ball + weight);
    }
  }
  return fits;
}

// The first node of an accessibility tree that passes `test`, or undefined.
function findNode(node, test) {
  return test(node) ? node : (node.children || []).map((child) => findNode(child, test)).find(Boolean);
}

// The entries of the record log as Chromium's accessibility tree gives them.
async function recordInTheTree(game) {
  const tree = await game.page.accessibility.snapshot({ interestingOnly: false });
  const log = findNode(tree, (node) => node.role === 'log');
  check(log, 'the accessibility tree has no log');
  check(log.name === 'Record of weighings', `the log is named "${log.name}"`);
  const entries = [];
  const collect = (node) => {
    // An item's text, without the marker ("1. ") that the list puts before it.
    const text = (item) => (item.children || []).filter((c) => c.role === 'StaticText').map((c) => c.name).join('');
    if (node.role === 'listitem') entries.push(text(node));
    else (node.children || []).forEach(collect);
  };
  collect(log);
  return entries;
}

async function axeViolations(game) {
  const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  // Evaluated through DevTools, which the page's Content-Security-Policy (rightly) does not let a
  // script element of the test's do.
  if (!(await game.page.evaluate(() => typeof window.axe === 'object'))) await game.page.evaluate(axe);
  return game.page.evaluate(async () => {
    const results = await window.axe.run(document);
    return results.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  });
}

const scenarios = {
  // A whole game by ear: the title, each prompt waited for in the live region, each outcome
  // heard, the ball deduced from what was heard alone, the verdict "Right"; the record log read
  // from the accessibility tree after three weighings. Nothing is said twice in a row.
  async AWholeGameIsPlayedByEar(game) {
    const ear = new Ear(game);
    const atLoad = await game.page.evaluate(() => window.regionAtLoad);
    check(JSON.stringify(atLoad) === '{"text":"","role":"status","live":"polite"}',
          `the live region at load was ${JSON.stringify(atLoad)}`);
    await ear.hear(/^Title: TRAVO KIP NESA\. There are 12 pool balls/);
    const tree = await game.page.accessibility.snapshot();
    check(findNode(tree, (node) => node.role === 'heading' && node.name === 'Twelve Balls'), 'the page has no heading "Twelve Balls"');
    check(findNode(tree, (node) => node.role === 'status' && node.live === 'polite'), 'the tree has no polite status region');
    const weighings = [];
    for (const [left, right] of [['ACIK', 'DFGH'], ['DIKL', 'CEFJ'], ['ADEG', 'BFJK']]) {
      weighings.push({ left, right, outcome: await weighByEar(game, ear, weighings.length + 1, left, right) });
    }
    const fits = answersThatFit(weighings);
    check(fits.length === 1, `the outcomes heard fit ${fits.join(', ') || 'no answer'}`);
    const record = await recordInTheTree(game);
    check(record.length === 3, `the record log holds ${JSON.stringify(record)}`);
    record.forEach((entry, i) => check(entry.startsWith(`Weighing ${i + 1}: ${[...weighings[i].left].join(', ')} against`),
                                       `record entry ${i + 1} is "${entry}"`));
    await game.press('F8');
    await ear.hear(/Which ball\?$/);
    await typeLine(game, fits[0][0]);
    await ear.hear(/L or H\?$/);
    await typeLine(game, fits[0][1]);
    await ear.hear(/^Right\.$/);
    // The share offer follows the verdict, never before it.
    await ear.hear(/^Share this game: its link and its code are below the screen\.$/);
    const heard = await ear.all();
    const offered = heard.findIndex((text) => text.startsWith('Share this game'));
    check(heard[offered - 1] === 'Right.', `the share offer came after "${heard[offered - 1]}", not the verdict`);
    heard.forEach((text, i) => check(i === 0 || text !== heard[i - 1], `"${text}" was said twice in a row`));
    console.log(`heard the answer ${fits[0]} judged Right, after ${heard.length} messages`);
  },

  // Typing says nothing (the screen reader echoes it), nor do the title's colours or the
  // rocking scale; a refused answer is said to be asked again; a new game and help are said.
  async NothingIsSaidWhileTypingOrAnimatingAndNothingTwice(game) {
    const ear = new Ear(game);
    await ear.hear(/^Title: TRAVO KIP NESA\./);
    await pause(2000);  // the title's colours run
    check((await ear.since()).length === 0, 'the title loop was spoken');
    await game.press('F5');
    await ear.hear(/^HELP\. Game 1: no weighing yet\. 24 answers are possible; the best method needs 3 weighings\. Press any key to return\.$/);
    const help = await game.page.$eval('#helpText', (section) => [section.hidden, section.innerText]);
    check(!help[0] && /Every weighing needs F1 before F2/.test(help[1]), `the help page's text is ${JSON.stringify(help)}`);
    await game.press('Space');
    await ear.hear(/^Help closed\.$/);
    check(await game.page.$eval('#helpText', (section) => section.hidden), 'the help text stays after the help page');
    await framesPass(game);
    await game.press('F1');
    await pause(3000);  // the scale rocks through its poses
    check((await ear.since()).length === 0, 'the rocking scale was spoken');
    await game.press('F2');
    await ear.hear(/How many balls do you want on each side\?$/);
    for (const key of ['1', '2', 'Backspace', 'Backspace', 'x']) {
      await game.press(key);
      await pause(150);
    }
    const whileTyping = await ear.since();
    check(whileTyping.length === 0, `typing was spoken: ${JSON.stringify(whileTyping)}`);
    await game.press('Enter');
    await ear.hear(/^Not taken\. How many balls do you want on each side\?$/);
    await typeLine(game, '1');
    await ear.hear(/^1 BALL ON EACH SIDE\. Left side ball #1\?$/);
    await typeLine(game, 'A');
    await ear.hear(/^Right side ball #1\?$/);
    await typeLine(game, 'A');  // on the left pan already: refused
    await ear.hear(/^Not taken\. Right side ball #1\?$/);
    await typeLine(game, 'B');
    await ear.hear(/^Weighing 1: A against B\./);
    await game.press('F9');  // at the key wait after the outcome
    await ear.hear(/^New game: game #2\.$/);
    await pause(1000);
    const heard = await ear.all();
    heard.forEach((text, i) => check(i === 0 || text !== heard[i - 1], `"${text}" was said twice in a row`));
  },

  // A prompt refused twice is heard twice: each time the region's text changes, never to the
  // text it held (a screen reader drops a text equal to the last one). The game is a text box
  // to a screen reader, which hands a text box the keys however the focus came to it, named
  // shortly and without the long instructions, which are heard once, before the game's first
  // message.
  async ARefusedPromptIsHeardEachTimeAndTheGameTakesTheKeys(game) {
    const ear = new Ear(game);
    await ear.hear(/^Title: TRAVO KIP NESA\./);
    const instructions = (text) => text.startsWith('What the screen shows is spoken as it appears. ');
    check(instructions((await ear.all())[0]), `the first message is not the instructions: ${(await ear.all())[0]}`);
    const snapshot = await game.page.accessibility.snapshot({ interestingOnly: false });
    const canvas = findNode(snapshot, (node) => node.focused);
    check(canvas && canvas.role === 'textbox', `the focused node is ${JSON.stringify(canvas && canvas.role)}`);
    check(canvas.name === 'Twelve Balls game', `the game is named "${canvas.name}"`);
    check(!canvas.description, `the game is described as "${canvas.description}"`);
    check(findNode(snapshot, (node) => node.role === 'StaticText' && /^What the screen shows is spoken/.test(node.name)),
          'the instructions are not in the page to be read');
    await startAndLoad(game);
    await ear.hear(/How many balls do you want on each side\?$/);
    for (const entry of ['9', '0', '7']) {
      await typeLine(game, entry);
      await ear.hear(/^Not taken\. How many balls do you want on each side\?$/);
    }
    await typeLine(game, '1');
    await ear.hear(/^1 BALL ON EACH SIDE\. Left side ball #1\?$/);
    const raw = await ear.raw();
    const refusals = raw.map((text, i) => [text, i]).filter(([text]) => text.startsWith('Not taken.'));
    check(refusals.length === 3, `heard ${refusals.length} refusals`);
    refusals.slice(1).forEach(([text, i]) => check(raw[i - 1] !== text, `a refusal left the region's text as it was: ${JSON.stringify(text)}`));
    check(raw.filter(instructions).length === 1, 'the instructions were heard more than once');
  },

  // A page opened with a shared game's link tells its review as F3's is told: the weighings and
  // the answers in a message of their own, not at the end of the introduction's.
  async ASharedGamesReviewIsHeardInItsOwnMessage(game) {
    const ear = new Ear(game);
    const review = await ear.hear(/^Weighing 1: /);
    check(review === 'Weighing 1: A, B, C, D against E, F, G, H. The scale is level. ' +
                     'Weighing 2: I, J, K against A, B, C. The left side went down. ' +
                     'Weighing 3: I against J. The scale is level. Answer is KH. Player said KH.',
          `the review was heard as "${review}"`);
    const heard = await ear.all();
    check(heard.some((text) => text.startsWith('Title: ') && !text.includes('Weighing')), 'the introduction holds the review');
    check(heard.includes('Review which game?'), 'the review\'s prompt was not heard');
  },

  // Tab and Shift+Tab move the focus out of the game to the record and the page's button and
  // back, and the game never gets them; F11, F12 and keys with Ctrl, Alt or Meta are left to
  // the browser; on the title screen none of them ends the game, and Escape still does.
  async TabLeavesTheGameAndTheBrowsersKeysStayItsOwn(game) {
    const ear = new Ear(game);
    await ear.hear(/^Title: TRAVO KIP NESA\./);
    await game.page.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', (event) => window.keysSeen.push([event.key, event.defaultPrevented]));
    });
    const focused = () => game.page.evaluate(() => document.activeElement.id);
    check(await focused() === 'view', 'the canvas has no focus at load');
    const shiftTab = async () => {
      await game.page.keyboard.down('Shift');
      await game.press('Tab');
      await game.page.keyboard.up('Shift');
    };
    const moves = [['Tab', () => game.press('Tab'), 'recordLog'], ['Tab', () => game.press('Tab'), 'pasteOpen'],
                   ['Tab', () => game.press('Tab'), 'full'], ['Shift+Tab', shiftTab, 'pasteOpen'],
                   ['Shift+Tab', shiftTab, 'recordLog'], ['Shift+Tab', shiftTab, 'view']];
    for (const [name, act, expected] of moves) {
      await act();
      check(await focused() === expected, `${name} gave the focus to "${await focused()}", not "${expected}"`);
    }
    const chords = [['F11'], ['F12'], ['Control', 'F1'], ['Alt', 'F3'], ['Meta', 'F5'], ['Control', 'Backspace'],
                    ['Alt', 'Escape'], ['Control', 'Alt', 'F2']];
    for (const chord of chords) {
      for (const key of chord) await game.page.keyboard.down(key);
      for (const key of [...chord].reverse()) await game.page.keyboard.up(key);
    }
    if (await focused() !== 'view') await game.page.focus('#view');
    const seen = await game.page.evaluate(() => window.keysSeen);
    for (const key of ['Tab', 'F11', 'F12', 'F1', 'F3', 'F5', 'Backspace', 'Escape', 'F2']) {
      const events = seen.filter(([k]) => k === key);
      check(events.length > 0, `no keydown of ${key} was seen`);
      check(events.every(([, prevented]) => !prevented), `${key} was kept from the browser`);
    }
    await pause(3500);  // more than a pass of the title: a key the game had read would end it
    check(await game.page.$eval('#ended', (ended) => ended.hidden), 'a key left to the browser ended the game');
    await game.press('Escape');
    const escape = (await game.page.evaluate(() => window.keysSeen)).filter(([k]) => k === 'Escape').pop();
    check(escape[1], 'Escape was left to the browser');
    await ear.hear(/^The game has ended\.$/);
  },

  // A reload at the help page, where the game waits for a key and nothing runs until one comes:
  // the page says where the run came back to, and the help page's text is in its place at once.
  async AReloadAtTheHelpPageShowsItsTextBeforeAnyKey(game) {
    const ear = new Ear(game);
    await ear.hear(/^Title: TRAVO KIP NESA\./);
    await game.press('F5');
    await ear.hear(/^HELP\./);
    await framesPass(game);  // the run is kept once the game waits for the key
    await game.page.reload({ waitUntil: 'load' });
    await new Ear(game).hear(/^Back to game #/);
    const helpShown = () => game.page.evaluate(() => {
      const help = document.getElementById('helpText');
      return !help.hidden && help.querySelectorAll('p').length > 0;
    });
    await game.page.waitForFunction(() => !document.getElementById('helpText').hidden, { timeout: 5000 }).catch(() => {});
    check(await helpShown(), 'after the reload at the help page its text is not in the page');
  },

  // axe-core finds nothing wrong with the title screen, a game in progress (its record shown
  // too), the help page or the page shown once the game has ended; the game started again begins with an empty record.
  async AxeFindsNoViolations(game) {
    const ear = new Ear(game);
    const found = {};
    await ear.hear(/^Title: TRAVO KIP NESA\./);
    found['the title screen'] = await axeViolations(game);
    await startAndLoad(game);
    await ear.hear(/How many balls do you want on each side\?$/);
    await typeLine(game, '1');
    await ear.hear(/Left side ball #1\?$/);
    await typeLine(game, 'A');
    await ear.hear(/Right side ball #1\?$/);
    await typeLine(game, 'B');
    await ear.hear(/^Weighing 1: /);
    await game.press('Space');
    await framesPass(game);
    await startAndLoad(game);
    await ear.hear(/How many balls do you want on each side\?$/);
    found['a game in progress'] = await axeViolations(game);
    await game.page.focus('#recordLog');  // the record, shown while it has the focus
    found['the record with the focus'] = await axeViolations(game);
    await game.page.focus('#view');
    await typeLine(game, '1');
    await ear.hear(/Left side ball #1\?$/);
    await game.press('F5');  // acts once the line is answered
    await typeLine(game, 'C');
    await ear.hear(/^HELP\./);
    found['the help page'] = await axeViolations(game);
    await game.press('Space');
    await ear.hear(/^Help closed\. Right side ball #1\?$/);
    await game.press('F10');  // acts once the line is answered
    await typeLine(game, 'D');
    await ear.hear(/^The game has ended\.$/);
    found['the ended page'] = await axeViolations(game);
    check(await game.page.$$eval('#record li', (items) => items.length) === 1, 'the ended page lost the record');
    await game.page.click('#again');
    await ear.hear(/^Title: TRAVO KIP NESA\./);
    check(await game.page.$$eval('#record li', (items) => items.length) === 0, 'the game started again shows the old record');
    const failures = Object.entries(found).filter(([, violations]) => violations.length > 0);
    check(failures.length === 0, failures.map(([where, violations]) => `on ${where}: ${violations.join('; ')}`).join(' | '));
  },
};

async function main() {
  if (!scenarios[scenario] || !site || !work) {
    console.error(`usage: readerTests.js SCENARIO SITE WORK; scenarios: ${Object.keys(scenarios).join(' ')}`);
    return 2;
  }
  if (!findChromium()) throw new Error('no chromium on PATH (scripts/test installs it)');
  fs.mkdirSync(work, { recursive: true });
  // The shared game of a link: K heavier, found in three weighings.
  const at = scenario === 'ASharedGamesReviewIsHeardInItsOwnMessage' ? '#g1.2yG91xoHbaLzJYFH158j' : '';
  const game = await GamePage.open({ site, palette: [], at, beforeLoad: listenToTheLiveRegion });
  try {
    await scenarios[scenario](game);
    check(game.errors.length === 0, `the page reported errors: ${game.errors.join('; ')}`);
  } catch (error) {
    await game.page.screenshot({ path: path.join(work, `${scenario}.failed.png`) }).catch(() => {});
    throw error;
  } finally {
    await game.close();
  }
  console.log(`passed: ${scenario}`);
  return 0;
}

main().then((code) => process.exit(code), (error) => {
  console.error(`FAILED: ${scenario}: ${error.message}`);
  process.exit(1);
});
