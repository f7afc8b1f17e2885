// The page's end of the bridge to the game (put ahead of the generated script, before the other
// scripts of the page; the game's end is browser/pageBridge.cpp). The game starts the page with
// the numbers both sides share: gameBridge.numbers, {screenWidth, screenHeight, inputMode: {none,
// line, key}, keptRunRead: {nothing, refused, text}, keepAnswer: {kept, full, refused}}, and then runs what the scripts asked to run at that start (whenStarted). The page
// calls the game only through gameBridge.call: call('KeyDown', key, ...) calls the game's export
// gameKeyDown, a string as a string and anything else as a number, and gives the number it
// returns (before the start, nothing is called and it gives 0).
var gameBridge = (function () {
  const waiting = [];
  const bridge = {
    numbers: null,
    call(name, ...args) {
      if (!bridge.numbers) return 0;
      const types = args.map((arg) => (typeof arg === 'string' ? 'string' : 'number'));
      return Module['ccall'](`game${name}`, 'number', types, args);
    },
    whenStarted(run) {
      if (bridge.numbers) run(bridge.numbers);
      else waiting.push(run);
    },
    start(numbers) {
      bridge.numbers = numbers;
      for (const run of waiting.splice(0)) run(numbers);
    },
  };
  return bridge;
})();
// The game starts as soon as its runtime is ready (browser/webMain.cpp: gameStartPage).
Module['onRuntimeInitialized'] = () => Module['ccall']('gameStartPage', null, [], []);
