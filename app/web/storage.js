// The player's files live under /libsdl, where the game's preferences directory is. In the browser
// that folder is kept in IndexedDB, which only writes later. So that a replaced file is stored
// before the game hears that it was written, each one is first put into localStorage, which the
// browser holds at once, and taken out again once IndexedDB has it. At start the IndexedDB copy is
// read back and what localStorage still holds is laid over it.
//
// What is guaranteed: a file the game reports written survives a reload, a closed tab and a new
// visit; a crash of the whole browser within about a second of the write may lose it, as it may
// any page's storage. A file too large for localStorage (its few megabytes are shared with
// nothing else here) waits for IndexedDB alone, with a warning.
var quorvaleJournalPrefix = 'quorvale-file:';

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('quorvale-storage');
    FS.syncfs(true, function (error) {
        if (error) {
            console.warn('quorvale: the stored files could not be read back: ' + error);
        }
        if (Module.quorvaleReplayJournal() > 0) {
            Module.quorvalePersistFiles();
        }
        removeRunDependency('quorvale-storage');
    });
});

(function () {
    var copying = false;
    var again = false;
    var waiting = [];
    var journal = null;
    try {
        journal = window.localStorage;
    } catch (error) {
        console.warn('quorvale: no localStorage; a file is stored only once IndexedDB has it');
    }

    function journalKeys() {
        var keys = [];
        for (var i = 0; journal && i < journal.length; ++i) {
            var key = journal.key(i);
            if (key.indexOf(quorvaleJournalPrefix) === 0) {
                keys.push(key);
            }
        }
        return keys;
    }
    function toBase64(bytes) {
        var text = '';
        for (var i = 0; i < bytes.length; i += 0x8000) {
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        }
        return btoa(text);
    }
    function fromBase64(text) {
        var binary = atob(text);
        var bytes = new Uint8Array(binary.length);
        for (var i = 0; i < binary.length; ++i) {
            bytes[i] = binary.charCodeAt(i);
        }
        return bytes;
    }
    function ensureFolder(path) {
        var folder = path.substring(0, path.lastIndexOf('/'));
        if (folder && !FS.analyzePath(folder).exists) {
            ensureFolder(folder);
            FS.mkdir(folder);
        }
    }

    // Lays what localStorage holds over the files read back from IndexedDB; the number of files.
    Module.quorvaleReplayJournal = function () {
        var keys = journalKeys();
        keys.forEach(function (key) {
            var path = key.substring(quorvaleJournalPrefix.length);
            var entry = JSON.parse(journal.getItem(key));
            if (entry.removed) {
                if (FS.analyzePath(path).exists) {
                    FS.unlink(path);
                }
                return;
            }
            ensureFolder(path);
            FS.writeFile(path, fromBase64(entry.data));
        });
        return keys.length;
    };

    function copyOut() {
        copying = true;
        FS.syncfs(false, function (error) {
            copying = false;
            if (error) {
                console.warn('quorvale: the files could not be stored in IndexedDB: ' + error);
            }
            if (again) {
                again = false;
                copyOut();
                return;
            }
            // Everything journalled so far is in IndexedDB now, unless it failed: then the journal
            // keeps it for the next start.
            if (!error) {
                journalKeys().forEach(function (key) { journal.removeItem(key); });
            }
            waiting.splice(0).forEach(function (resolve) { resolve(); });
        });
    }
    // Resolves once every file replaced so far is in IndexedDB.
    Module.quorvaleFilesStored = function () {
        return copying ? new Promise(function (resolve) { waiting.push(resolve); }) : Promise.resolve();
    };
    Module.quorvalePersistFiles = function () {
        if (copying) {
            again = true;
        } else {
            copyOut();
        }
    };
    // The game calls this right after it replaced files, before it reports them written.
    Module.quorvaleFilesChanged = function (paths) {
        paths.filter(function (path) { return path.indexOf('/libsdl/') === 0; }).forEach(function (path) {
            var key = quorvaleJournalPrefix + path;
            var entry = FS.analyzePath(path).exists ? { data: toBase64(FS.readFile(path)) } : { removed: true };
            try {
                journal.setItem(key, JSON.stringify(entry));
            } catch (error) {
                if (journal) {
                    journal.removeItem(key);
                }
                console.warn('quorvale: ' + path + ' is stored only once IndexedDB has it: ' + error);
            }
        });
        Module.quorvalePersistFiles();
    };
})();
