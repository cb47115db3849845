#!/usr/bin/env python3
"""A web server on 127.0.0.1 that notes each path asked of it: tells the scripts that a page loaded.

Usage: tavrinex_beacon.py PORTFILE LOGFILE [SECONDS]
Writes the port it got to PORTFILE, appends "<monotonic seconds> <path>" to LOGFILE for each GET,
answers 204 and stops by itself after SECONDS (default 300).
"""
import http.server
import os
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(sys.argv[2], "a") as log:
            log.write(f"{time.monotonic():.6f} {self.path}\n")
        self.send_response(204)
        self.send_header("Cache-Control", "no-store")
        self.end_headers()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
with open(sys.argv[1] + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.replace(sys.argv[1] + ".tmp", sys.argv[1])
limit = float(sys.argv[3]) if len(sys.argv) > 3 else 300
stopper = threading.Timer(limit, server.shutdown)
stopper.daemon = True
stopper.start()
server.serve_forever()
