"""Writes sw.js for the page in FOLDER: the build's name and the SHA-256 of
each file it keeps, so a new build is a new worker with a cache of its own.

    make_worker.py TEMPLATE FOLDER
"""
import hashlib
import json
import os
import sys

# What the page loads, by the name it asks for ("./" is index.html).
KEPT = {"./": "index.html", "grindstar.js": "grindstar.js", "grindstar.wasm": "grindstar.wasm",
        "grindstar.svg": "grindstar.svg", "manifest.webmanifest": "manifest.webmanifest"}

template_path, folder = sys.argv[1:3]
digests = {}
for name, file_name in KEPT.items():
    with open(os.path.join(folder, file_name), "rb") as f:
        digests[name] = hashlib.sha256(f.read()).hexdigest()
with open(template_path, encoding="utf-8") as f:
    worker = f.read()
# The worker's own code names the build too: a new worker never writes into
# the cache the old one serves from.
build = hashlib.sha256((json.dumps(digests, sort_keys=True) + worker).encode("utf-8")).hexdigest()[:16]
worker = worker.replace("@BUILD@", build).replace("@FILES@", json.dumps(digests, indent=2))
with open(os.path.join(folder, "sw.js"), "w", encoding="utf-8") as f:
    f.write(worker)
