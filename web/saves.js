// The player's saves live in /save, a folder kept in the browser's IndexedDB.
// It is read back before the game starts, and written out whenever the game
// commits its progress and when the page is hidden or closed.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('Beauty Atelier: the saved progress could not be read:', err);
    removeRunDependency('saves');
  });
});

(function () {
  var writing = false;
  var again = false;
  // One write at a time; a request made meanwhile writes once more after it.
  function saveToBrowser() {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (err) {
      if (err) console.error('Beauty Atelier: the progress could not be saved:', err);
      writing = false;
      if (Module['onSaved']) Module['onSaved'](!err);
      if (again) {
        again = false;
        saveToBrowser();
      }
    });
  }
  Module['saveToBrowser'] = saveToBrowser;
  Module['savesPending'] = function () {
    return writing || again;
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') saveToBrowser();
  });
  window.addEventListener('pagehide', saveToBrowser);
})();
