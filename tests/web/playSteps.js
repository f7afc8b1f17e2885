'use strict';
// Play as steps that are taken both in the page and in the headless program: a key or a typed
// line, then how far the headless program runs ('pause' or 'input') before its screen is taken.
// The page is played for several possible answers at once (the page draws its own): after each
// step the canvas must show the headless screen of at least one answer still possible, and the
// answers whose screens it does not show are dropped.
const { randomFor } = require('./headlessScreens');

// The browser's names of the screenplay's key names that differ.
const browserKeys = { space: ' ', enter: 'Enter', escape: 'Escape' };

const start = () => ({ run: 'pause', what: 'the start-up screen' });
const key = (name, run, what) => ({ key: name, run, what });
// `text` is a string, or a function of the answer.
const line = (text, what) => ({ line: text, run: 'input', what });

// From the start-up screen: F1, F2, the count, then each letter at its prompt; ends at the key
// wait after the outcome.
function aWeighing(left, right) {
  return [start(), key('F1', 'pause', 'the level scale'), key('F2', 'input', 'the ball count prompt'),
          line(String(left.length), 'the first ball prompt'),
          ...[...left + right].map((ball, i) => line(ball, i + 1 < left.length * 2 ? `the prompt after ${ball}` : 'the outcome'))];
}

// F8 and the two replies, each a function of the answer; ends at the verdict.
function solving(ball, weight) {
  return [key('F8', 'input', 'the "Which ball" prompt'), line(ball, 'the "L or H" prompt'), line(weight, 'the verdict')];
}

const lastTexts = {};  // text grids asked for with { text: NAME }: NAME -> answer -> rows

function headlessLines(steps, answer) {
  const lines = [randomFor(answer)];
  steps.forEach((step, i) => {
    if (step.text) {
      lines.push(`text ${step.text}`);
      return;
    }
    if (step.key) lines.push(`key ${step.key}`);
    if (step.line !== undefined) lines.push(`type ${typeof step.line === 'function' ? step.line(answer) : step.line}`);
    lines.push(`run until ${step.run}`, `shot s${i}`);
  });
  return lines;
}

// Waits until the page's program no longer waits for a single key.
async function leftTheKeyWait(game, what) {
  await game.page.waitForFunction(() => gameBridge.numbers && gameBridge.call('InputMode') !== gameBridge.numbers.inputMode.key,
                                  { timeout: 20000 })
    .catch(() => { throw new Error(`the page still waited for a key at ${what}`); });
}

// Plays `steps` in the page for the possible `answers`; gives the answers left at the end.
async function through(game, context, label, steps, answers) {
  const screens = {};
  for (const answer of answers) screens[answer] = context.headless(`${label}.${answer}`, headlessLines(steps, answer));
  for (const step of steps.filter((s) => s.text)) {
    lastTexts[step.text] = Object.fromEntries(answers.map((answer) => [answer, screens[answer][step.text]]));
  }
  let possible = [...answers];
  for (const [i, step] of steps.entries()) {
    if (step.text) continue;
    if (step.key) await game.press(browserKeys[step.key] || step.key);
    if (step.line !== undefined) {
      const texts = new Set(possible.map((answer) => (typeof step.line === 'function' ? step.line(answer) : step.line)));
      if (texts.size !== 1) throw new Error(`before ${step.what} the screens still fit ${possible.join(', ')}`);
      await game.typeLine([...texts][0]);
    }
    const candidates = Object.fromEntries(possible.map((answer) => [answer, screens[answer][`s${i}`]]));
    possible = await game.waitForScreen(candidates, { what: `${step.what} (step ${i + 1})`, failurePath: context.failurePath });
    // A key that ends a key wait may leave the screen as it was (the key wait after a weighing
    // and the pause after it look alike): the page must have taken the key before the next step
    // presses another, or the program would find both waiting, as it does when a player types
    // ahead, and the headless screens, taken one key at a time, would no longer fit.
    if (step.key && step.run === 'pause') await leftTheKeyWait(game, `${step.what} (step ${i + 1})`);
  }
  return possible;
}

module.exports = { start, key, line, aWeighing, solving, through, lastTexts };
