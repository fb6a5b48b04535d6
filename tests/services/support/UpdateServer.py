#!/usr/bin/python3
"""Loopback HTTPS server for the updater tests: serves one folder to one Basic account.

Usage: UpdateServer.py ROOT STATE --cert CERT --key KEY --account USER:PASSWORD [--max-seconds N]

Listens on a free port of 127.0.0.1 and writes it to STATE/port once it accepts connections. Every
request is logged to STATE/requests.log as "METHOD PATH AUTHORISED" (AUTHORISED is yes or no). Fault
switches are read from STATE/faults.json before each request, a JSON object whose keys are paths:
{"/a/b": {"status": 500}} answers with that status; {"close_after": N} sends the full length in the
headers but closes after N bytes of the body; {"stall": S} sends the headers and half the body, then
waits S seconds; {"drip": S} sends the headers without a length, then 1 KiB every S seconds for a
minute or until the client goes away. Stops on SIGTERM, and by itself after --max-seconds.
"""
import argparse
import base64
import http.server
import json
import os
import signal
import socketserver
import ssl
import sys
import threading
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('root')
    parser.add_argument('state')
    parser.add_argument('--cert', required=True)
    parser.add_argument('--key', required=True)
    parser.add_argument('--account', required=True)
    parser.add_argument('--max-seconds', type=float, default=300)
    args = parser.parse_args()
    expected = 'Basic ' + base64.b64encode(args.account.encode()).decode()
    log_lock = threading.Lock()

    def faults_for(path):
        try:
            with open(os.path.join(args.state, 'faults.json')) as f:
                return json.load(f).get(path, {})
        except (OSError, ValueError):
            return {}

    class Handler(http.server.SimpleHTTPRequestHandler):
        protocol_version = 'HTTP/1.1'

        def __init__(self, *a, **k):
            super().__init__(*a, directory=args.root, **k)

        def log_message(self, fmt, *a):
            pass

        def authorised(self):
            ok = self.headers.get('Authorization') == expected
            with log_lock, open(os.path.join(args.state, 'requests.log'), 'a') as f:
                f.write('%s %s %s\n' % (self.command, self.path, 'yes' if ok else 'no'))
            if not ok:
                self.send_response(401)
                self.send_header('WWW-Authenticate', 'Basic realm="updates"')
                self.send_header('Content-Length', '0')
                self.end_headers()
            return ok

        def answer(self, head):
            if not self.authorised():
                return
            faults = faults_for(self.path)
            if 'status' in faults:
                body = b'fault'
                self.send_response(faults['status'])
                self.send_header('Content-Length', str(len(body)))
                self.end_headers()
                if not head:
                    self.wfile.write(body)
                return
            if 'drip' in faults and not head:
                self.drip(faults['drip'])
                return
            path = self.translate_path(self.path)
            if os.path.isdir(path):
                self.send_response(200)
                self.send_header('Content-Type', 'text/html')
                self.send_header('Content-Length', '0')
                self.end_headers()
                return
            try:
                with open(path, 'rb') as f:
                    data = f.read()
            except OSError:
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header('Content-Type', 'application/octet-stream')
            self.send_header('Content-Length', str(len(data)))
            self.end_headers()
            if head:
                return
            if 'close_after' in faults:
                self.wfile.write(data[:faults['close_after']])
                self.wfile.flush()
                self.close_connection = True
                return
            if 'stall' in faults:
                self.wfile.write(data[:len(data) // 2])
                self.wfile.flush()
                time.sleep(faults['stall'])
                self.close_connection = True
                return
            # In pieces, so that a client sees its progress move.
            for at in range(0, len(data), 65536):
                self.wfile.write(data[at:at + 65536])
                pace = faults.get('pace')
                if pace:
                    self.wfile.flush()
                    time.sleep(pace)

        def drip(self, pause):
            self.send_response(200)
            self.send_header('Content-Type', 'application/octet-stream')
            self.send_header('Connection', 'close')
            self.end_headers()
            self.close_connection = True
            end = time.monotonic() + 60
            try:
                while time.monotonic() < end:
                    self.wfile.write(b'd' * 1024)
                    self.wfile.flush()
                    time.sleep(pause)
            except OSError:
                pass

        def do_HEAD(self):
            self.answer(True)

        def do_GET(self):
            self.answer(False)

    class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
        daemon_threads = True

    server = Server(('127.0.0.1', 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))
    threading.Timer(args.max_seconds, lambda: os._exit(0)).start()
    port_file = os.path.join(args.state, 'port')
    with open(port_file + '.tmp', 'w') as f:
        f.write(str(server.server_address[1]))
    os.replace(port_file + '.tmp', port_file)
    server.serve_forever()


if __name__ == '__main__':
    sys.exit(main())
