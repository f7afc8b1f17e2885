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
  // much, long enough for the browser to report it (one frame, at the slowest rates, and more).
  const gapMs = 120;
  // Screen readers drop a text equal to the last one they queued (a prompt refused twice): a
  // repeated message carries this silent mark, every other time, so that no two in a row are equal.
  const mark = '\u200B';
  const waiting = [];
  let timer = 0;
  let following = '';

  // `lines`: one text, a line each; '' for none.
  function linesOf(text) { return text ? text.split('\n') : []; }

  function fill(list, tag, lines) {
    list.replaceChildren(...lines.map((line) => {
      const item = document.createElement(tag);
      item.textContent = line;
      return item;
    }));
  }

  function writeNext() {
    timer = 0;
    const text = waiting.shift();
    if (text === undefined) return;
    speech.textContent = speech.textContent === text ? text + mark : text;
    timer = setTimeout(writeNext, gapMs);
  }

  return {
    // One message of whole sentences, spoken after those said before it, and then the message
    // kept to follow it, if any.
    say(text) {
      waiting.push(text);
      if (following) waiting.push(following);
      following = '';
      if (!timer) writeNext();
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
