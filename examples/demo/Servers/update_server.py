#!/usr/bin/env python3
"""Serves version 1.0.1 of the demo on a loopback port, which it prints: update_server.py NIMCORAX

Version 1.0.1 is the demo with the files of Update/ laid over it. Its patch is made as a team would make one: pack both
versions, and put the bundles that differ into an archive. See docs/update-server.md.
"""

import hashlib
import http.server
import io
import json
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

DEMO = Path(__file__).resolve().parent.parent
VERSION = "1.0.1"
BUNDLE_FOLDER = "assets/Android/"


def bundles_of(nimcorax, *folders):
    """Packs the project that the folders make when laid over each other; gives its bundles by name."""
    with tempfile.TemporaryDirectory() as scratch:
        project, package = Path(scratch, "project"), Path(scratch, "package.zip")
        for folder in folders:
            shutil.copytree(folder, project, dirs_exist_ok=True)
        subprocess.run([nimcorax, "pack", project, "-o", package], check=True, stdout=sys.stderr)
        with zipfile.ZipFile(package) as archive:
            return {name.removeprefix(BUNDLE_FOLDER): archive.read(name)
                    for name in archive.namelist() if name.startswith(BUNDLE_FOLDER)}


def make_patch(old_bundles, new_bundles):
    patch = io.BytesIO()
    with zipfile.ZipFile(patch, "w") as archive:
        for name, bundle in new_bundles.items():
            if old_bundles.get(name) != bundle:
                archive.writestr(name, bundle)
    return patch.getvalue()


def make_site(url, patch):
    project_manifest = {
        "appUrl": f"{url}/demo.apk",
        "packageUrl": f"{url}/files",
        "versionName": "The demo's first update",
        "assets": [{"path": "patch-1.zip", "md5": hashlib.md5(patch).hexdigest(), "size": len(patch), "ver": 1}],
    }
    return {
        "/manifest/demo/version_v3.manifest": json.dumps({"version": VERSION}).encode(),
        "/manifest/demo/project_v3.manifest": json.dumps(project_manifest).encode(),
        "/files/patch-1.zip": patch,
    }


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = self.server.site.get(self.path.partition("?")[0])
        if body is None:
            return self.send_error(404)
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_request(self, *details):
        pass


def main(nimcorax):
    patch = make_patch(bundles_of(nimcorax, DEMO), bundles_of(nimcorax, DEMO, DEMO / "Update"))
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler) as server:
        server.site = make_site(f"http://127.0.0.1:{server.server_port}", patch)
        print(server.server_port, flush=True)
        server.serve_forever()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
