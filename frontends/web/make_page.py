"""Writes index.html with its style sheet inlined and named by hash in the
page's Content-Security-Policy, so the page may load no other style."""
import base64
import os
import hashlib
import sys

template_path, style_path, out_path = sys.argv[1:4]
with open(style_path, encoding="utf-8") as f:
    style = f.read()
digest = base64.b64encode(hashlib.sha256(style.encode("utf-8")).digest()).decode("ascii")
with open(template_path, encoding="utf-8") as f:
    page = f.read()
page = page.replace("@STYLE_HASH@", "sha256-" + digest).replace("@STYLE@", style)
os.makedirs(os.path.dirname(out_path), exist_ok=True)
with open(out_path, "w", encoding="utf-8") as f:
    f.write(page)
