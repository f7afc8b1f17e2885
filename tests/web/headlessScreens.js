'use strict';
// The screens of the real program run headless, from the screenplay tool (tools/README.md): the
// browser tests compare the canvas with them. Screens with the same file content are read once.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { readIndexedPng } = require('./indexedPng');

const decoded = new Map();  // sha1 of a PNG file -> its indices

// Runs `lines` (screenplay commands, and "shot NAME" where a screen is wanted, "text NAME" where
// its text grid is) in `folder`; gives { NAME: Uint8Array of colour indices, or for a text grid
// the array of its 25 rows }.
function headlessScreens(screenplay, folder, label, lines) {
  fs.mkdirSync(folder, { recursive: true });
  const names = [], texts = [];
  const script = lines.map((line) => {
    const wanted = /^(shot|text) (\S+)$/.exec(line);
    if (!wanted) return line;
    if (wanted[1] === 'text') {
      texts.push(wanted[2]);
      return `text ${path.join(folder, `${label}.${wanted[2]}.txt`)}`;
    }
    names.push(wanted[2]);
    return `png ${path.join(folder, `${label}.${wanted[2]}.png`)}`;
  });
  const file = path.join(folder, `${label}.play`);
  fs.writeFileSync(file, script.concat('quit', '').join('\n'));
  execFileSync(screenplay, [file], { stdio: ['ignore', 'ignore', 'inherit'], timeout: 60000 });
  const screens = {};
  for (const name of names) {
    const png = path.join(folder, `${label}.${name}.png`);
    const key = crypto.createHash('sha1').update(fs.readFileSync(png)).digest('hex');
    if (!decoded.has(key)) decoded.set(key, readIndexedPng(png).indices);
    screens[name] = decoded.get(key);
  }
  for (const name of texts) {
    screens[name] = fs.readFileSync(path.join(folder, `${label}.${name}.txt`), 'latin1').split('\n').slice(0, 25);
  }
  return screens;
}

// The screenplay line that makes ANSWER (such as "CH") the odd ball of the next F1: the first
// random value picks the ball, the second the weight.
function randomFor(answer) {
  const ball = answer.charCodeAt(0) - 65;
  return `random ${((ball + 0.5) / 12).toFixed(6)} ${answer[1] === 'H' ? 0.75 : 0.25}`;
}

module.exports = { headlessScreens, randomFor };
