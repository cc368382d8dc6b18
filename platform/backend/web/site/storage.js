// The game's data folder (/data) kept in the page's IndexedDB. It is read in before the game
// starts; every file the game replaces (its writes end with a rename into the folder) is written
// back at once, one sync at a time, and once more when the page is hidden.
'use strict';

function makeStorage(FS, IDBFS) {
  const folder = '/data';
  let syncing = false, again = false;
  const flushed = [];  // page ms of each finished write-back, for tests

  function sync() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn('cannot store the game data: ' + error);
      else flushed.push(performance.now());
      if (again) { again = false; sync(); }
    });
  }

  function mount(done) {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, (error) => {
      if (error) console.warn('cannot read the stored game data: ' + error);
      const rename = FS.rename;
      FS.rename = function (from, to) {
        const result = rename.apply(this, arguments);
        if (String(to).startsWith(folder + '/')) sync();
        return result;
      };
      done();
    });
  }

  document.addEventListener('visibilitychange', () => { if (document.hidden) sync(); });
  return { mount, sync, flushed };
}
