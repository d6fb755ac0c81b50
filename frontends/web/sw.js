// Keeps this build of the page's own files, so the game loads and plays
// with the network cut. Nothing else is ever kept: no career, no input.
// The build's name and each file's SHA-256 are written in when the page is
// built, so a new build is a new sw.js, kept whole in a cache of its own.
var BUILD = 'grindstar-@BUILD@';
var FILES = @FILES@;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), function(byte) {
    return byte.toString(16).padStart(2, '0');
  }).join('');
}

// Every file is fetched afresh and checked against this build's digest: a
// server half-way through putting a new build online fails the install,
// and the build already kept goes on serving.
self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(BUILD).then(function(cache) {
    return Promise.all(Object.keys(FILES).map(function(name) {
      return fetch(name, {cache: 'no-store'}).then(function(response) {
        if (!response.ok) throw new Error(name + ': ' + response.status);
        return response.clone().arrayBuffer().then(function(body) {
          return crypto.subtle.digest('SHA-256', body);
        }).then(function(digest) {
          if (hex(digest) !== FILES[name]) throw new Error(name + ' is of another build');
          return cache.put(name, response);
        });
      });
    }));
  }).catch(function(error) {
    return caches.delete(BUILD).then(function() { throw error; });
  }));
});


self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) { return name !== BUILD; }).map(function(name) {
      return caches.delete(name);
    }));
  }));
});

// Every file of a page comes from one build. A new build, once kept, takes
// over at a load of the page when no other tab runs the old one: that load
// is sent round again, to come whole from the new build. Until then the old
// build serves, whole.
self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  var navigating = request.mode === 'navigate';
  event.respondWith((navigating && self.registration.waiting ? self.clients.matchAll()
      : Promise.resolve(null)).then(function(tabs) {
    if (tabs && tabs.length < 2 && self.registration.waiting) {
      self.registration.waiting.postMessage('take over');
      return new Response('<!DOCTYPE html><title>Grindstar</title>' +
                          '<link rel="icon" href="grindstar.svg">', {
        headers: {'Content-Type': 'text/html; charset=utf-8', 'Refresh': '0'},
      });
    }
    return caches.open(BUILD).then(function(cache) {
      return cache.match(navigating ? './' : request.url, {ignoreSearch: true});
    }).then(function(kept) {
      return kept || fetch(request);
    });
  }));
});

self.addEventListener('message', function(event) {
  if (event.data === 'take over') self.skipWaiting();
});
