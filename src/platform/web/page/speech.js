// What the page tells a screen reader (put ahead of the generated script): the live region that
// speaks the game's sentences, the record of weighings as a log and the help page's text while
// the help page is shown. The game calls gameSpeech.say, showRecord and showHelp.
var gameSpeech = (function () {
  const speech = document.getElementById('speech');
  const record = document.getElementById('record');
  const helpText = document.getElementById('helpText');
  let pending = 0;

  // `lines`: one text, a line each; '' for none.
  function linesOf(text) { return text ? text.split('\n') : []; }

  function fill(list, tag, lines) {
    list.replaceChildren(...lines.map((line) => {
      const item = document.createElement(tag);
      item.textContent = line;
      return item;
    }));
  }

  return {
    // One message of whole sentences. The same words again (a prompt asked again twice) are
    // cleared first and written a moment later, so that they are spoken again.
    say(text) {
      clearTimeout(pending);
      if (speech.textContent !== text) {
        speech.textContent = text;
        return;
      }
      speech.textContent = '';
      pending = setTimeout(() => { speech.textContent = text; }, 150);
    },
    showRecord(lines) { fill(record, 'li', linesOf(lines)); },
    showHelp(lines) {
      const shown = linesOf(lines);
      fill(helpText.querySelector('div'), 'p', shown);
      helpText.hidden = shown.length === 0;
    },
  };
})();
