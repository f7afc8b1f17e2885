// What the page keeps of its run (put ahead of the generated script, after bridge.js): one item
// of the browser's storage for the page's origin (localStorage), twelveballs.run, which the game
// rewrites whole as the run goes (runLog.h in the game's sources says what it holds), so that two
// tabs never mix their runs: the last to write wins. When the run ends (F10), it becomes
// twelveballs.endedRun, which the ended page offers to go back to; "Start again" begins a new
// run beside it. The game calls gameKeep.read, lastRead, write, end and showNotice; the page
// calls the game's KeepRun when it is hidden or left, and StartAgain.
var gameKeep = (function () {
  const runItem = 'twelveballs.run';
  const endedItem = 'twelveballs.endedRun';
  const notice = document.getElementById('keepNotice');
  const back = document.getElementById('back');
  let lastRead = '';

  // The storage, or null where the browser refuses it (its settings, some private windows).
  function storage() {
    try {
      const kept = window.localStorage;
      kept.getItem(runItem);
      return kept;
    } catch {
      return null;
    }
  }

  // A write fails when the storage is full or refused; a run that could not be written leaves
  // none behind, so that a reload never brings back an older moment of it.
  function write(item, text) {
    const written = gameBridge.numbers.keepAnswer;
    const kept = storage();
    if (!kept) return written.refused;
    try {
      kept.setItem(item, text);
      return written.kept;
    } catch (error) {
      try { kept.removeItem(item); } catch {}
      return error && error.name === 'QuotaExceededError' ? written.full : written.refused;
    }
  }

  function endedRun() {
    const kept = storage();
    try { return kept ? kept.getItem(endedItem) : null; } catch { return null; }
  }

  const keepNow = () => gameBridge.call('KeepRun');
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') keepNow(); });
  window.addEventListener('pagehide', keepNow);
  back.addEventListener('click', () => {
    const ended = endedRun();
    if (ended !== null && write(runItem, ended) === gameBridge.numbers.keepAnswer.kept) storage().removeItem(endedItem);
    gameBridge.call('StartAgain');
  });

  return {
    read() {
      const read = gameBridge.numbers.keptRunRead;
      const kept = storage();
      if (!kept) return read.refused;
      try {
        const text = kept.getItem(runItem);
        lastRead = text || '';
        return text === null ? read.nothing : read.text;
      } catch {
        return read.refused;
      }
    },
    lastRead() { return lastRead; },
    write(text) { return write(runItem, text); },
    end(text) {
      const kept = storage();
      if (!kept) return;
      try { kept.removeItem(runItem); } catch {}
      back.hidden = write(endedItem, text) !== gameBridge.numbers.keepAnswer.kept;
    },
    showNotice(sentence) { notice.textContent = sentence; },
  };
})();
