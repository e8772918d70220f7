#!/usr/bin/env python3
"""Serves the browser build's dist/ folder as a web server of a real site would: each file from
its precompressed copy beside it (FILE.br, else FILE.gz, written by web/precompress.py) when the
browser accepts that encoding, with Content-Encoding and Vary: Accept-Encoding, else as it is;
If-Modified-Since answered with 304. Only files inside the folder are served.
Usage: serve_dist.py DIST [--port N] [--bind ADDRESS] [--log-sent]  (prints "port N" once it
listens; with --log-sent a line "sent BYTES STATUS PATH" for each answer, the body's bytes as sent)."""
import argparse
import email.utils
import functools
import http.server
import os
import sys

# Encodings in the order they are preferred, with the suffix of their copies.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header allows (q=0 refuses one)."""
    allowed = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and q[2:].strip() in ("0", "0.0", "0.00", "0.000"):
            continue
        if name:
            allowed.add(name.strip().lower())
    return allowed


class Handler(http.server.SimpleHTTPRequestHandler):
    log_sent = False

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.isdir(path) or path.endswith((".br", ".gz")):
            return super().send_head()
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        allowed = accepted(self.headers.get("Accept-Encoding"))
        chosen, body_path = None, path
        for encoding, suffix in ENCODINGS:
            if encoding in allowed and os.path.isfile(path + suffix):
                chosen, body_path = encoding, path + suffix
                break
        stat = os.stat(path)
        since = self.headers.get("If-Modified-Since")
        if since and not self.headers.get("If-None-Match"):
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    self.note_sent(0, 304)
                    return None
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        body = open(body_path, "rb")
        try:
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            if chosen:
                self.send_header("Content-Encoding", chosen)
            self.send_header("Vary", "Accept-Encoding")
            size = os.fstat(body.fileno()).st_size
            self.send_header("Content-Length", str(size))
            self.send_header("Last-Modified", self.date_time_string(stat.st_mtime))
            self.end_headers()
            self.note_sent(size if self.command != "HEAD" else 0, 200)
            return body
        except Exception:
            body.close()
            raise

    def note_sent(self, size, status):
        if self.log_sent:
            print(f"sent {size} {status} {self.path}", flush=True)

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if os.environ.get("BRIGADE_SERVE_LOG"):
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("dist")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--log-sent", action="store_true", help="print the bytes of each answer's body")
    args = parser.parse_args()
    Handler.log_sent = args.log_sent
    handler = functools.partial(Handler, directory=os.path.abspath(args.dist))
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        print(f"serving {args.dist} on {args.bind} port {server.server_address[1]}", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
