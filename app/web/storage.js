// The player's files live under /libsdl, where the game's preferences directory is. In the browser
// that folder is kept in IndexedDB: it is read back before the game starts, and every replaced file
// is copied out at once. Copies never overlap: one asked for while another runs follows it.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('quorvale-storage');
    FS.syncfs(true, function (error) {
        if (error) {
            console.warn('quorvale: the stored files could not be read back: ' + error);
        }
        removeRunDependency('quorvale-storage');
    });
});

(function () {
    var copying = false;
    var again = false;
    var waiting = [];
    function copyOut() {
        copying = true;
        FS.syncfs(false, function (error) {
            if (error) {
                console.warn('quorvale: the files could not be stored: ' + error);
            }
            copying = false;
            if (again) {
                again = false;
                copyOut();
                return;
            }
            waiting.splice(0).forEach(function (resolve) { resolve(); });
        });
    }
    // Resolves once every file replaced so far is in the persistent storage.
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
})();
