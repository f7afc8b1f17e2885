// What the page tells a screen reader (put ahead of the generated script): the live region that
// speaks the game's sentences, the record of weighings as a log and the help page's text while
// the help page is shown. The game calls gameSpeech.say, showRecord and showHelp; share.js speaks
// through gameSpeech.follow, so that everything spoken comes in one order.
var gameSpeech = (function () {
  const speech = document.getElementById('speech');
  const record = document.getElementById('record');
  const helpText = document.getElementById('helpText');
  // A screen reader reads a change of the region's text that the browser has reported: messages
  // written within one task would leave only the last, so each waits for the one before by this
  // much, long enough for the browser to report it: Chromium reports the accessibility tree's
  // changes in batches, which on a loaded machine came more than 120 ms apart (Orca heard only
  // the second of two messages written 120 ms apart).
  const gapMs = 300;
  // Screen readers drop a text equal to the last one they queued (a prompt refused twice): a
  // repeated message carries this silent mark, every other time, so that no two in a row are equal.
  const mark = '\u200B';
  const waiting = [];
  let timer = 0;
  let following = '';
  // The page's instructions, spoken once, before the game's first message: the game has the
  // focus from the start, so a screen reader reads no more of the page by itself.
  let instructions = document.getElementById('instructions').textContent.replace(/\s+/g, ' ').trim();

  // `lines`: one text, a line each; '' for none.
  function linesOf(text) { return text ? text.split('\n') : []; }

  function fill(list, tag, lines) {
    list.replaceChildren(...lines.map((line) => {
      const item = document.createElement(tag);
      item.textContent = line;
      return item;
    }));
  }

  // Nothing is written before the page has loaded: a browser reports no change of a region it
  // has not yet shown to the screen reader, and the reader ignores those while the page loads.
  let loaded = document.readyState === 'complete';
  window.addEventListener('load', () => {
    loaded = true;
    if (!timer) timer = setTimeout(writeNext, gapMs);
  });

  function writeNext() {
    timer = 0;
    if (!loaded) return;
    const text = waiting.shift();
    if (text === undefined) return;
    speech.textContent = speech.textContent === text ? text + mark : text;
    timer = setTimeout(writeNext, gapMs);
  }

  return {
    // One message of whole sentences, spoken after those said before it, and then the message
    // kept to follow it, if any.
    say(text) {
      if (instructions) waiting.push(instructions);
      instructions = '';
      waiting.push(text);
      if (following) waiting.push(following);
      following = '';
      if (!timer) writeNext();
    },
    // The first message of a page that came back to its kept run: where the player is, without
    // the instructions, which a player coming back has heard (they stay in the page as text).
    sayBack(text) {
      instructions = '';
      this.say(text);
    },
    // A message about what the game is about to say (the share offer, shown as the game is
    // solved, a moment before its verdict): spoken after the game's next message.
    follow(text) { following = text; },
    showRecord(lines) { fill(record, 'li', linesOf(lines)); },
    showHelp(lines) {
      const shown = linesOf(lines);
      fill(helpText.querySelector('div'), 'p', shown);
      helpText.hidden = shown.length === 0;
    },
  };
})();
