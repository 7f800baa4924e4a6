// The page's side of the game's device services: vibration, the screen's wake lock, full screen
// held sideways, persistent storage, and the backup files the player keeps. What the game asked
// for is counted in Module.quorvaleDevice.calls, which the browser check reads. The path-finding
// thread loads this script too, without a page and without a device.
Module.quorvaleDevice = typeof document === 'undefined' ? null : (function () {
    var calls = { vibrate: [], fullscreen: 0, persist: 0, downloads: [], picks: 0 };
    var wakeWanted = false;
    var wakeLock = null;
    var wakeAsking = false;
    // 0 not asked, 1 kept, 2 may be cleared, 3 the browser cannot keep it.
    var persistence = navigator.storage && navigator.storage.persist ? 0 : 3;

    if (persistence === 0 && navigator.storage.persisted) {
        navigator.storage.persisted().then(function (kept) {
            if (kept) {
                persistence = 1;
            }
        });
    }

    function takeWakeLock() {
        if (!wakeWanted || wakeLock || wakeAsking || document.visibilityState !== 'visible' || !navigator.wakeLock) {
            return;
        }
        wakeAsking = true;
        navigator.wakeLock.request('screen').then(function (lock) {
            wakeAsking = false;
            if (!wakeWanted) {
                lock.release();
                return;
            }
            wakeLock = lock;
            lock.addEventListener('release', function () {
                if (wakeLock === lock) {
                    wakeLock = null;
                }
            });
        }, function (error) {
            wakeAsking = false;
            console.warn('quorvale: the screen may dim: ' + error.message);
        });
    }
    // A hidden page loses its lock; it is taken again when the page shows while a round runs.
    document.addEventListener('visibilitychange', function () {
        if (document.visibilityState === 'visible') {
            takeWakeLock();
        } else if (wakeLock) {
            wakeLock.release();
            wakeLock = null;
        }
    });

    function lockLandscape() {
        if (screen.orientation && screen.orientation.lock) {
            screen.orientation.lock('landscape').catch(function () {});
        }
    }

    return {
        calls: calls,
        canVibrate: function () { return typeof navigator.vibrate === 'function'; },
        // Browsers refuse (and complain) before the player has touched the page.
        vibrate: function (pattern) {
            calls.vibrate.push(pattern);
            if (navigator.userActivation && !navigator.userActivation.hasBeenActive) {
                return;
            }
            navigator.vibrate(pattern);
        },
        setWakeLockWanted: function (wanted) {
            wakeWanted = wanted;
            if (wanted) {
                takeWakeLock();
            } else if (wakeLock) {
                wakeLock.release();
                wakeLock = null;
            }
        },
        wakeLockHeld: function () { return wakeLock !== null && !wakeLock.released; },
        wakeLockWanted: function () { return wakeWanted; },
        canFullscreen: function () {
            return document.fullscreenEnabled === true && typeof document.documentElement.requestFullscreen === 'function';
        },
        // Leaving full screen later (the system's back, a swipe) is the player's choice, not an error.
        requestFullscreen: function () {
            calls.fullscreen += 1;
            if (document.fullscreenElement) {
                lockLandscape();
                return;
            }
            document.documentElement.requestFullscreen({ navigationUI: 'hide' }).then(lockLandscape, function (error) {
                console.warn('quorvale: no full screen: ' + error.message);
            });
        },
        requestPersistence: function () {
            if (persistence !== 0) {
                return;
            }
            calls.persist += 1;
            persistence = 2;
            navigator.storage.persist().then(function (kept) {
                persistence = kept ? 1 : 2;
            }, function () {});
        },
        persistence: function () { return persistence; },
        download: function (name, bytes) {
            calls.downloads.push({ name: name, bytes: bytes });
            var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
            var link = document.createElement('a');
            link.href = url;
            link.download = name;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
            return true;
        },
        pickFile: function (maxBytes) {
            calls.picks += 1;
            var done = function (taken, problem) {
                ccall('quorvale_device_file_taken', null, ['boolean', 'string'], [taken, problem]);
            };
            var input = document.createElement('input');
            input.type = 'file';
            input.addEventListener('cancel', function () { done(false, ''); });
            input.addEventListener('change', function () {
                var file = input.files && input.files[0];
                if (!file) {
                    done(false, '');
                } else if (file.size > maxBytes) {
                    done(false, 'the file is larger than ' + maxBytes + ' bytes');
                } else {
                    file.arrayBuffer().then(function (buffer) {
                        var pointer = Module._quorvale_device_file_buffer(buffer.byteLength);
                        HEAPU8.set(new Uint8Array(buffer), pointer);
                        done(true, '');
                    }, function (error) { done(false, 'the file could not be read: ' + error.message); });
                }
            });
            input.click();
        },
    };
})();
