"""A small package index for the package manager's tests, on 127.0.0.1.

It builds its wheels itself with zipfile (no build step) and serves:
  /simple/<name>/         the simple pages pip installs from
  /files/<wheel>          the wheels
  /pypi/<name>/json       the JSON documents the package manager looks up
  /_requests              the paths and User-Agent headers asked for so far (JSON)
Prints "PORT <n>" on its first line and runs until its standard input closes.
"""
import base64
import hashlib
import http.server
import json
import os
import re
import sys
import tempfile
import threading
import zipfile


def normalize(name):
    return re.sub(r"[-_.]+", "-", name).lower()


def record_hash(data):
    digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=").decode()
    return "sha256=" + digest


def build_wheel(folder, dist, version, requires=()):
    """Writes <dist>-<version>-py3-none-any.whl holding one module named after the package."""
    module = dist.lower()
    info = "%s-%s.dist-info" % (dist, version)
    metadata = "Metadata-Version: 2.1\nName: %s\nVersion: %s\nSummary: test package\n" % (dist, version)
    for req in requires:
        metadata += "Requires-Dist: %s\n" % req
    files = {
        module + "/__init__.py": ("VERSION = %r\n" % version).encode(),
        info + "/METADATA": metadata.encode(),
        info + "/WHEEL": b"Wheel-Version: 1.0\nGenerator: indexserver\nRoot-Is-Purelib: true\nTag: py3-none-any\n",
        info + "/top_level.txt": (module + "\n").encode(),
    }
    record = "".join("%s,%s,%d\n" % (path, record_hash(data), len(data)) for path, data in files.items())
    record += info + "/RECORD,,\n"
    files[info + "/RECORD"] = record.encode()
    name = "%s-%s-py3-none-any.whl" % (dist, version)
    with zipfile.ZipFile(os.path.join(folder, name), "w", zipfile.ZIP_DEFLATED) as wheel:
        for path, data in files.items():
            wheel.writestr(path, data)
    return name


# Wheels: (distribution name, version, requirements).
WHEELS = [
    ("tiny_demo", "1.0", []),
    ("tiny_demo", "1.2", []),
    ("tiny_dep", "0.1", []),
    ("tiny_app", "2.0", ["tiny_dep"]),
]

# JSON documents by normal name: releases in the order given, info as given; None means the
# bytes of RAW are served instead.
DOCUMENTS = {
    "tiny-demo": {
        "releases": ["0.9", "1.0", "1.0rc1", "1.10.0", "1.2"],
        "info": {
            "name": "tiny_demo", "version": "1.10.0", "summary": "A small example package",
            "home_page": None, "author": "Example Team",
            "requires_dist": ["alpha (>=1.0)", "beta ; extra == 'full'"],
        },
    },
    "tiny-dep": {
        "releases": ["0.1"],
        "info": {"name": "tiny_dep", "version": "0.1", "summary": "<b>bold</b> & <i>html</i>",
                 "home_page": "<a href='x'>x</a>", "author": None, "requires_dist": None},
    },
    "tiny-app": {
        "releases": ["2.0"],
        "info": {"name": "tiny_app", "version": "2.0", "summary": "needs tiny_dep",
                 "home_page": "", "author": "A", "requires_dist": ["tiny_dep"]},
    },
    "pip": {
        "releases": ["23.0.1"],
        "info": {"name": "pip", "version": "23.0.1", "summary": "The installer", "home_page": "",
                 "author": "", "requires_dist": None},
    },
    "tiny-pre": {
        "releases": ["1.0", "2.0", "2.0rc1", "3.0b1"],
        "info": {"name": "tiny_pre", "version": "2.0", "summary": "a candidate above the current release",
                 "home_page": "", "author": "", "requires_dist": None},
    },
    "tiny-unlisted": {
        "releases": ["1.0", "1.1rc1"],
        "info": {"name": "tiny_unlisted", "version": "1.1", "summary": "its current version is not listed",
                 "home_page": "", "author": "", "requires_dist": None},
    },
    "odd-versions": {
        "releases": ["dev1", "1.01", "1.1", "x", "", "1..2", "10000000000000000000000001", "2"],
        "info": {"name": "odd-versions", "version": "2", "summary": "", "home_page": "", "author": "",
                 "requires_dist": []},
    },
}
RAW = {
    "not-json": (200, b"<html>not json</html>"),
    "no-info": (200, b'{"releases": {"1.0": []}}'),
    "no-releases": (200, b'{"info": {"name": "no-releases"}}'),
    "missing": (404, b'{"message": "Not Found"}'),
}


class Index:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="talvo-index-")
        self.wheels = {}
        for dist, version, requires in WHEELS:
            self.wheels.setdefault(normalize(dist), []).append(build_wheel(self.folder, dist, version, requires))
        self.requests = []
        self.lock = threading.Lock()


def make_handler(index):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.0"

        def log_message(self, *args):
            pass

        def reply(self, status, body, kind="application/json"):
            self.send_response(status)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_GET(self):
            path = self.path
            if path == "/_requests":
                with index.lock:
                    body = json.dumps(index.requests).encode()
                return self.reply(200, body)
            with index.lock:
                index.requests.append({"path": path, "agent": self.headers.get("User-Agent", "")})
            m = re.fullmatch(r"/simple/([^/]+)/?", path)
            if m:
                links = "".join('<a href="/files/%s">%s</a>\n' % (w, w) for w in index.wheels.get(normalize(m.group(1)), []))
                if not links:
                    return self.reply(404, b"not found", "text/html")
                return self.reply(200, ("<html><body>\n%s</body></html>" % links).encode(), "text/html")
            m = re.fullmatch(r"/files/([^/]+\.whl)", path)
            if m and os.path.exists(os.path.join(index.folder, m.group(1))):
                with open(os.path.join(index.folder, m.group(1)), "rb") as f:
                    return self.reply(200, f.read(), "application/octet-stream")
            m = re.fullmatch(r"/pypi/([^/]+)/json", path)
            if m:
                name = m.group(1)
                if name in RAW:
                    status, body = RAW[name]
                    return self.reply(status, body)
                doc = DOCUMENTS.get(normalize(name))
                if doc:
                    out = {"info": doc["info"], "releases": {v: [] for v in doc["releases"]}}
                    return self.reply(200, json.dumps(out).encode())
            return self.reply(404, b'{"message": "Not Found"}')

    return Handler


def main():
    index = Index()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), make_handler(index))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    main()
