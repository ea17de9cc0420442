"""A local HTTP server for the download tests: prints its port, then serves until killed.

/file/NAME      200, the body "payload of NAME" (hits are counted per path: /hits/PATH answers the count)
/slow           200 after 1.5 s
/missing        404
/reset          the connection is reset without an answer
/cut            announces 1000 bytes, sends 100, closes
/flaky          500 on the first request, 200 afterwards
/gif, /png      a small picture of that kind
/to-file        a redirect to a file:// address
"""
import socket
import struct
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

hits = {}
lock = threading.Lock()

PNG = b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + b"IHDR" + struct.pack(">II", 3, 2) + b"\x08\x06\x00\x00\x00" + b"\0" * 16
GIF = b"GIF89a" + struct.pack("<HH", 4, 5) + b"\0" * 16


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body, kind="application/octet-stream"):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path
        with lock:
            hits[path] = hits.get(path, 0) + 1
            count = hits[path]
        if path.startswith("/hits/"):
            with lock:
                n = hits.get(path[len("/hits"):], 0)
            self.answer(200, str(n).encode())
        elif path.startswith("/file/"):
            self.answer(200, ("payload of " + path[len("/file/"):]).encode())
        elif path == "/slow":
            time.sleep(1.5)
            self.answer(200, b"slow payload")
        elif path == "/missing":
            self.answer(404, b"not here")
        elif path == "/reset":
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.connection.close()
            self.close_connection = True
        elif path == "/cut":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"x" * 100)
            self.wfile.flush()
            self.close_connection = True
        elif path == "/flaky":
            if count == 1:
                self.answer(500, b"try again")
            else:
                self.answer(200, b"second time lucky")
        elif path == "/gif":
            self.answer(200, GIF, "image/gif")
        elif path == "/png":
            self.answer(200, PNG, "image/png")
        elif path == "/to-file":
            self.send_response(302)
            self.send_header("Location", "file:///etc/hostname")
            self.send_header("Content-Length", "0")
            self.end_headers()
        else:
            self.answer(404, b"unknown")


def main():
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
